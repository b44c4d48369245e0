// The complete refresh sequence (scan, index file, TOP reading, the display
// driver over every entry in modes 1 and 4, page 100 in mode 2) over generated
// archives of 500 to 4,000 page files, with a warm file cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ablauf/auffrischen.hpp"
#include "ablauf/programm.hpp"
#include "support/fake_oberflaeche.hpp"
#include "support/top_bauer.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orvendo {
namespace {

namespace fs = std::filesystem;

// An archive as a receiver writes it: decimal pages with up to four subpages and
// 23 rows of text and colours each, a TOP page table with title tables, and one
// magazine organisation page per magazine.
fs::path archiv_bauen(int dateien) {
    fs::path ordner = fs::temp_directory_path() / ("orvendo_bench_" + std::to_string(dateien)
#ifndef _WIN32
                                                   + "_" + std::to_string(::getpid())
#endif
                                                  );
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    std::map<int, int> typen;
    int geschrieben = 0;
    auto schreiben = [&](const bauer::seitendatei& d, int sub) {
        bauer::datei_schreiben(ordner / bauer::dateiname(d.kopfdaten().seitennummer, sub, 0), d);
        ++geschrieben;
    };
    schreiben(test::btt_datei(0x1F0, typen, {0x1F1, 0x1F2}), 0);
    schreiben(test::ait_datei(0x1F1, {{0x100, "Start"}, {0x200, "Nachrichten"}, {0x300, "Sport"}}), 0);
    schreiben(test::ait_datei(0x1F2, {{0x400, "Wetter"}, {0x500, "Boerse"}}), 0);
    for (int m = 1; m <= 8 && geschrieben < dateien; ++m) {
        bauer::kopf k;
        k.seitennummer = bauer::seite(m, 15, 14);
        schreiben(bauer::seitendatei(k), 0);
    }
    for (int i = 0; geschrieben < dateien; ++i) {
        const int dezimal = 100 + (i / 4) % 800;
        const int seite = bauer::seite(dezimal / 100, dezimal / 10 % 10, dezimal % 10);
        const int sub = i % 4 + 1 + 4 * (i / 3200);
        bauer::kopf k;
        k.seitennummer = seite;
        k.s1 = sub % 10;
        k.s2 = sub / 10;
        k.text = "ORVENDO  " + std::to_string(dezimal) + "  Fr 18.12.  12:00:00";
        bauer::seitendatei d(k);
        for (int y = 1; y <= 23; ++y)
            d.zeile(y, std::string(1, static_cast<char>(1 + y % 7)) + "Zeile " + std::to_string(y) +
                           " \x1d\x07 Text der Seite " + std::to_string(dezimal));
        schreiben(d, sub);
    }
    return ordner;
}

void auffrischen_messen(benchmark::State& state, bool zeichnen) {
    const int dateien = static_cast<int>(state.range(0));
    const fs::path ordner = archiv_bauen(dateien);
    test::fake_oberflaeche ui;
    // with no list entry selected the mode-1 calls end before composing and drawing
    ui.auswahl_anzahl = zeichnen ? 1 : 0;
    auto p = std::make_unique<programm>(ui);
    p->archiv.programm_ordner = ordner / "programm";
    fs::create_directories(p->archiv.programm_ordner);
    p->archiv.pfadliste = (ordner / "").string() + ";";
    ablauf::auffrischen(*p);  // warms the file cache and allocates the caches
    for (auto _ : state) {
        ablauf::auffrischen(*p);
        benchmark::DoNotOptimize(p->archiv.eintrag_anzahl);
    }
    state.counters["dateien"] = p->archiv.eintrag_anzahl;
    state.counters["pro_datei"] = benchmark::Counter(static_cast<double>(dateien),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
    state.SetComplexityN(dateien);
    fs::remove_all(ordner);
}
void BM_auffrischen(benchmark::State& state) { auffrischen_messen(state, true); }
// The archive's own share: scan, index, TOP reading and the reading passes of the driver.
void BM_auffrischen_ohne_zeichnen(benchmark::State& state) { auffrischen_messen(state, false); }

BENCHMARK(BM_auffrischen)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_auffrischen_ohne_zeichnen)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace orvendo

BENCHMARK_MAIN();
