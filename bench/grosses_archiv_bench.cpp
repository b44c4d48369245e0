// The archive at the scale users keep it: an archive made by archiv_erzeugen
// (100,000 or 1,000,000 page files in SERVICE/YYYY-MM-DD folders), its folder
// list naming every date folder, warm file cache. What the user-interface thread
// spends on one refresh sequence, on reading the index back, and on the watch
// tick that checks the folders.
//
//     build/bench/archiv_erzeugen /tmp/gross 100000
//     ORVENDO_GROSSES_ARCHIV=/tmp/gross build/bench/grosses_archiv_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "ablauf/auffrischen.hpp"
#include "ablauf/programm.hpp"
#include "archive/index_datei.hpp"
#include "archive/refresh.hpp"
#include "common/stille_oberflaeche.hpp"

namespace orvendo {
namespace {

namespace fs = std::filesystem;

struct grosses_archiv {
    fs::path ordner;
    std::string pfadliste;
};

const grosses_archiv* archiv() {
    static const grosses_archiv a = [] {
        grosses_archiv g;
        const char* ordner = std::getenv("ORVENDO_GROSSES_ARCHIV");
        if (!ordner || !*ordner) return g;
        g.ordner = ordner;
        std::ifstream f(g.ordner / "pfadliste.txt");
        std::getline(f, g.pfadliste);
        return g;
    }();
    return a.pfadliste.empty() ? nullptr : &a;
}

std::unique_ptr<programm> programm_fuer(oberflaeche& ui, const grosses_archiv& a, const fs::path& programm_ordner) {
    auto p = std::make_unique<programm>(ui);
    fs::create_directories(programm_ordner);
    p->archiv.programm_ordner = programm_ordner;
    p->archiv.pfadliste = a.pfadliste;
    return p;
}

bool ohne_archiv(benchmark::State& state) {
    if (archiv()) return false;
    state.SkipWithError("ORVENDO_GROSSES_ARCHIV names no folder made by archiv_erzeugen");
    return true;
}

// Start-up's and the watch's refresh: scan, index, TOP reader, the display driver
// over every listed entry (modes 1 and 4), page 100.
void BM_auffrischen(benchmark::State& state) {
    if (ohne_archiv(state)) return;
    stille_oberflaeche ui;
    auto p = programm_fuer(ui, *archiv(), archiv()->ordner / ".programm");
    ablauf::auffrischen(*p);  // warms the file cache
    for (auto _ : state) {
        ablauf::auffrischen(*p);
        benchmark::DoNotOptimize(p->archiv.eintrag_anzahl);
    }
    state.counters["eintraege"] = p->archiv.eintrag_anzahl;
    state.counters["dateien"] = static_cast<double>(p->archiv.dateien_gefunden);
}
BENCHMARK(BM_auffrischen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The scan alone (collect, index, TOP reader, list and tables), without the
// display driver's passes.
void BM_suchen_und_auflisten(benchmark::State& state) {
    if (ohne_archiv(state)) return;
    stille_oberflaeche ui;
    auto p = programm_fuer(ui, *archiv(), archiv()->ordner / ".programm");
    ablauf::auffrischen(*p);
    for (auto _ : state) {
        archive::suchen_und_auflisten(p->archiv, p->top, ui);
        benchmark::DoNotOptimize(p->archiv.eintrag_anzahl);
    }
}
BENCHMARK(BM_suchen_und_auflisten)->Unit(benchmark::kMillisecond)->Iterations(3);

// The refresh read on a worker: what the user-interface thread then spends on
// the first step of taking it over (list and tables), and on the longest of the
// later steps.
void BM_uebernahme(benchmark::State& state) {
    if (ohne_archiv(state)) return;
    stille_oberflaeche ui;
    auto p = programm_fuer(ui, *archiv(), archiv()->ordner / ".programm");
    ablauf::auffrischen(*p);
    double laengster = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ablauf::auffrischen_beginnen(*p, false, false);
        p->auffrisch.fund.wait();
        state.ResumeTiming();
        ablauf::auffrischen_weiter(*p);
        state.PauseTiming();
        for (;;) {
            const auto t = std::chrono::steady_clock::now();
            const bool fertig = ablauf::auffrischen_weiter(*p);
            laengster = std::max(laengster, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
            if (fertig) break;
        }
        state.ResumeTiming();
    }
    state.counters["laengster_spaeterer_schritt_ms"] = laengster;
}
BENCHMARK(BM_uebernahme)->Unit(benchmark::kMillisecond)->Iterations(3);

// The index file read back and checked against the folder list.
void BM_index_lesen(benchmark::State& state) {
    if (ohne_archiv(state)) return;
    stille_oberflaeche ui;
    auto p = programm_fuer(ui, *archiv(), archiv()->ordner / ".programm");
    ablauf::auffrischen(*p);
    std::size_t zeilen = 0;
    for (auto _ : state) {
        const auto z = archive::index_lesen(p->archiv);
        zeilen = z ? z->size() : 0;
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(BM_index_lesen)->Unit(benchmark::kMillisecond);

// One watch tick that checks the folders (every tenth), nothing changed: what the
// user-interface thread spends on it.
void BM_wacht_takt(benchmark::State& state) {
    if (ohne_archiv(state)) return;
    stille_oberflaeche ui;
    auto p = programm_fuer(ui, *archiv(), archiv()->ordner / ".programm");
    ablauf::auffrischen(*p);
    ablauf::tmr2_Timer(*p);  // the first tick takes its stamps
    for (auto _ : state) {
        state.PauseTiming();
        while ((p->wache.wacht_takte + 1) % 10 != 0) ablauf::tmr2_Timer(*p);
        state.ResumeTiming();
        ablauf::tmr2_Timer(*p);
    }
}
BENCHMARK(BM_wacht_takt)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace orvendo

BENCHMARK_MAIN();
