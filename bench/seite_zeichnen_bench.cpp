// A typical level 1 page (text in colours, mosaics, a double-height title, a
// flashing line) through the display driver with the Kestrin fonts: the full
// display of mode 2, reading the file included; the flash redraw of mode 3, from
// the page the display read and with the file read again; and the draw and the
// composition alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ablauf/programm.hpp"
#include "compose/komposition.hpp"
#include "compose/zellmodell.hpp"
#include "musterseiten.hpp"
#include "render/seite_zeichnen.hpp"
#include "store/dauerspeicher.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "support/fake_oberflaeche.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo {
namespace {

namespace fs = std::filesystem;

struct typische_anzeige {
    // Declared before p because p is constructed from it; members are destroyed in reverse order,
    // so it also outlives p.
    test::fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    fs::path ordner;

    typische_anzeige() {
        ordner = fs::temp_directory_path() / ("orvendo_bench_zeichnen"
#ifndef _WIN32
                                              + std::to_string(::getpid())
#endif
                                             );
        fs::create_directories(ordner);
        const auto d = muster::typische_seite();
        // The subpage in the name comes from the page's own header, so the two agree if the sample
        // page changes.
        const auto datei = ordner / bauer::dateiname(0x100, d.kopfdaten().s1, 0);
        bauer::datei_schreiben(datei, d);
        p->archiv.eintrag_datei[0] = datei.string();
        p->archiv.eintrag_tafel[0] = "100/01";
        p->archiv.eintrag_anzahl = 1;
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        p->anzeige.ttx_level = level_15;
        store::magazine_zuruecksetzen(p->caches.magazine);
        // Has to come last, as it needs the file, the entry, the font folder and the level set
        // above. It also loads the fonts on first use and fills the page and its cells, so the
        // benchmarks start warm.
        zeigen(1);
    }
    ~typische_anzeige() {
        // The overload with an error code does not throw on a failed delete; an exception leaving
        // a destructor would end the program.
        std::error_code f;
        fs::remove_all(ordner, f);
    }
    void zeigen(int modus) {
        // Selects entry 0 again before each call, so that repeated calls show the same page.
        p->anzeige.aktueller_eintrag = 0;
        ablauf::liste_mausklick(*p, static_cast<orvendo::modus>(modus));
    }
};

void BM_volle_anzeige(benchmark::State& state) {
    typische_anzeige a;
    for (auto _ : state) {
        a.zeigen(2);
        benchmark::DoNotOptimize(a.p->bild.pixel.data());
    }
    // Guards the choice of sample page: without flashing text, BM_blinken, which uses the same
    // page, would have nothing to redraw.
    if (a.p->anzeige.blink_aktiv != true) state.SkipWithError("the page did not flash");
}
BENCHMARK(BM_volle_anzeige);

// The page file was written long before it is shown: the flash redraws draw from
// the page the display read and composed.
void BM_blinken(benchmark::State& state) {
    typische_anzeige a;
    a.p->weltzeit = [] { return std::chrono::system_clock::now() + std::chrono::hours(1); };
    a.zeigen(2);
    for (auto _ : state) {
        a.zeigen(3);
        benchmark::DoNotOptimize(a.p->bild.pixel.data());
    }
    if (a.p->letzte_lesung.gelesene_dateien != 2) state.SkipWithError("a flash redraw read the page file");
}
BENCHMARK(BM_blinken);

// The page file was written just before every read (the clock stands before it):
// each flash redraw reads, decodes and composes the page again.
void BM_blinken_mit_lesen(benchmark::State& state) {
    typische_anzeige a;
    a.p->weltzeit = [] { return std::chrono::system_clock::time_point{}; };
    a.zeigen(2);
    for (auto _ : state) {
        a.zeigen(3);
        benchmark::DoNotOptimize(a.p->bild.pixel.data());
    }
}
BENCHMARK(BM_blinken_mit_lesen);

void BM_nur_zeichnen(benchmark::State& state) {
    typische_anzeige a;
    for (auto _ : state) {
        // Gives each draw the same starting value, read by darstellung_von in the call below.
        a.p->anzeige.blink_aktiv = false;
        // Draws from the page and cells the constructor left behind, so neither file reading nor
        // the driver is in the time.
        render::seite_zeichnen(a.p->bild, a.p->lauf, a.p->zeichen_ebene,
                               {a.p->seite, a.p->zellen, a.p->caches, a.p->top, render::darstellung_von(a.p->anzeige)},
                               true);
        benchmark::DoNotOptimize(a.p->bild.pixel.data());
    }
}
BENCHMARK(BM_nur_zeichnen);

void BM_nur_komponieren(benchmark::State& state) {
    typische_anzeige a;
    for (auto _ : state) {
        compose::seite_komponieren(a.p->zellen, a.p->seite, a.p->anzeige.ttx_level, a.p->anzeige.blink_aktiv);
        // The result here is the cell colours, not pixels, so the cells are what must be kept from
        // being optimised away.
        benchmark::DoNotOptimize(a.p->zellen.vordergrund.werte.data());
    }
}
BENCHMARK(BM_nur_komponieren);

void BM_nur_zeichen_aufloesen(benchmark::State& state) {
    typische_anzeige a;
    for (auto _ : state) {
        compose::zeichen_aufloesen(a.p->zellen, a.p->seite, a.p->top, a.p->anzeige.ttx_level,
                                   a.p->anzeige.steuerzeichen);
        benchmark::DoNotOptimize(a.p->zellen.plan.zellen.data());
    }
}
BENCHMARK(BM_nur_zeichen_aufloesen);

// The reset of the cell model and page store before each page file is read.
void BM_zellen_zuruecksetzen(benchmark::State& state) {
    typische_anzeige a;
    for (auto _ : state) {
        compose::zellen_zuruecksetzen(a.p->zellen, a.p->seite);
        benchmark::DoNotOptimize(a.p->zellen.vordergrund.werte.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_zellen_zuruecksetzen);

}  // namespace
}  // namespace orvendo

BENCHMARK_MAIN();
