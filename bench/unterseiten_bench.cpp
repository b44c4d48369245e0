// The subpage step of the window (the arrow keys and buttons beside the page): the
// search for the next existing subpage and the redraw it asks for, over a folder as
// the importer writes it. Page 150 has files for subpages 1, 2, 5 and 9 only, named
// with the dwell digits of the importer ("P15001_ovd08.htt"); the folder holds a few
// thousand other page files besides.
//   unterseite_schritt/vor, /zurueck   one step forward or back, round the ends, with
//                                      the redraw of the subpage found;
//   unterseite_schritt_ordner_neu      the same forward step after a file of another
//                                      page was added to the folder (the folder's
//                                      names must be read again).
// The folder's time stamp is set an hour back after it was written, as in an archive
// that is looked at later.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "ablauf/auffrischen.hpp"
#include "ablauf/bedienung.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "ablauf/programm.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "support/fake_oberflaeche.hpp"

namespace {

using namespace orvendo;
namespace fs = std::filesystem;

constexpr int andere_seiten = 3000;

bauer::seitendatei seite(int nummer, int unterseite) {
    bauer::kopf k;
    k.seitennummer = nummer;
    k.s1 = unterseite % 10;
    k.s2 = unterseite / 10;
    k.text = "ORVENDO  Fr 18.12.  12:00:00";
    bauer::seitendatei d(k);
    for (int y = 1; y <= 23; ++y) d.zeile(y, "\x03Unterseite " + std::to_string(unterseite) + " Zeile " + std::to_string(y));
    return d;
}

struct archiv {
    test::fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    fs::path ordner = fs::temp_directory_path() / ("orvendo_bench_unterseiten_" + std::to_string(static_cast<long>(getpid())));

    archiv() {
        fs::remove_all(ordner);
        fs::create_directories(ordner / "programm");
        for (int u : {1, 2, 5, 9}) bauer::datei_schreiben(ordner / bauer::dateiname(0x150, u, 8, "_ovd"), seite(0x150, u));
        // Other pages: 200-999 decimal numbers over magazines 2-8, four subpages each.
        for (int i = 0; i < andere_seiten; ++i) {
            const int dezimal = 200 + (i / 4) % 700;
            const int nummer = bauer::seite(dezimal / 100, dezimal / 10 % 10, dezimal % 10);
            bauer::datei_schreiben(ordner / bauer::dateiname(nummer, i % 4 + 1, 8, "_ovd"), seite(nummer, i % 4 + 1));
        }
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        store::magazine_zuruecksetzen(p->caches.magazine);
        p->archiv.programm_ordner = ordner / "programm";
        p->archiv.pfadliste = (ordner / "").string() + ";";
        ui.auswahl_anzahl = 0;  // the scan's mode-1 calls end before drawing
        ablauf::suchlauf(*p);
        ui.auswahl_anzahl = 1;
        p->anzeige.ttx_level = level_35;
        p->anzeige.aktueller_eintrag = p->archiv.tafel_eintrag[0x150];
        ablauf::liste_mausklick(*p, modus::klick);
        // An archive folder written an hour ago, not one still being written.
        std::error_code f;
        fs::last_write_time(ordner, fs::file_time_type::clock::now() - std::chrono::hours(1), f);
    }
    ~archiv() { fs::remove_all(ordner); }
};

void schritte(benchmark::State& state, int richtung, bool ordner_neu) {
    archiv a;
    auto& p = *a.p;
    if (p.archiv.tafel_eintrag[0x150] == kein_eintrag || p.anzeige.angezeigter_eintrag != p.archiv.tafel_eintrag[0x150]) {
        state.SkipWithError("page 150 not shown");
        return;
    }
    int neu = 0;
    for (auto _ : state) {
        if (ordner_neu) {
            state.PauseTiming();
            bauer::datei_schreiben(a.ordner / bauer::dateiname(0x999, neu++ % 100, 0, "_neu"), seite(0x999, 0));
            state.ResumeTiming();
        }
        ablauf::unterseite_schritt(p, richtung);
        benchmark::DoNotOptimize(p.bild.pixel.data());
    }
    // 1, 2, 5, 9 and round again: every step lands on one of them
    const int u = p.anzeige.unterseite_zaehler;
    if (u != 1 && u != 2 && u != 5 && u != 9) state.SkipWithError("the step landed on no subpage file");
}

void BM_unterseite_vor(benchmark::State& state) { schritte(state, +1, false); }
void BM_unterseite_zurueck(benchmark::State& state) { schritte(state, -1, false); }
void BM_unterseite_ordner_neu(benchmark::State& state) { schritte(state, +1, true); }

BENCHMARK(BM_unterseite_vor)->Name("unterseite_schritt/vor");
BENCHMARK(BM_unterseite_zurueck)->Name("unterseite_schritt/zurueck");
BENCHMARK(BM_unterseite_ordner_neu)->Name("unterseite_schritt_ordner_neu");

}  // namespace

BENCHMARK_MAIN();
