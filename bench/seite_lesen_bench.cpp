// One refresh pre-pass call (mode 4: read and decode, no drawing) on a typical
// page file of 30 records: header, 24 rows, two X/26, X/27/0, X/28/0, M/29/0.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#ifdef _WIN32
#include <process.h>
// Lets the folder name below use one spelling on both platforms.
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "ablauf/programm.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "support/fake_oberflaeche.hpp"

namespace {

using namespace orvendo;

void BM_Vorladen(benchmark::State& state) {
    // The process id keeps parallel runs apart; with a shared folder, the clean-up at the end of
    // one run would delete the page file another is still reading.
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("orvendo_bench_vorladen_" + std::to_string(static_cast<long>(getpid())));
    std::filesystem::create_directories(ordner);
    bauer::kopf k;
    k.seitennummer = 0x123;
    k.s1 = 1;
    k.c13 = true;
    k.text = "ORVENDO  Fr 18.12.26  12:00:00";
    bauer::seitendatei d(k);
    for (int y = 1; y <= 24; ++y) d.zeile(y, "\x01Nachrichten \x02 aus aller Welt \x03Seite 123");
    d.x26(0, {bauer::tripel(41, 0x04, 0), bauer::tripel(3, 0x20, 0x41), bauer::tripel(42, 0x04, 0)});
    d.x26(1, {bauer::tripel(50, 0x04, 0), bauer::tripel(7, 0x2C, 0x5B)});
    d.links({0x124, 0x200, 0x300, 0x400, 0x8FF, 0x100});
    bauer::darstellung x;
    x.g0_code = 0x01;
    d.x28(0, bauer::darstellung_tripel(x));
    d.m29(0, bauer::darstellung_tripel(x));
    const auto datei = ordner / bauer::dateiname(0x123, 1, 0);
    bauer::datei_schreiben(datei, d);

    test::fake_oberflaeche ui;
    auto p = std::make_unique<programm>(ui);
    store::magazine_zuruecksetzen(p->caches.magazine);
    p->archiv.eintrag_datei[0] = datei.string();
    p->archiv.eintrag_tafel[0] = "123/01";
    // Counter 1 and interval 0 repeat the values that dateiname received for the file above.
    p->anzeige.unterseite_zaehler = 1;
    p->anzeige.rotation_intervall = 0;
    const int modus = 4;
    for (auto _ : state) {
        // Set again before each call, so that every iteration reads the same entry; the log is
        // emptied too, so entries do not pile up over the iterations.
        p->anzeige.aktueller_eintrag = 0;
        ui.protokoll.clear();
        ablauf::liste_mausklick(*p, static_cast<orvendo::modus>(modus));
        benchmark::DoNotOptimize(p->seite.zeilen[24][39]);
    }
    // Looks at the state after the last call, outside the timing. The 5 are the two X/26 packets,
    // X/27/0, X/28/0 and M/29/0, without the header and the 24 rows. On a mismatch the benchmark
    // reports an error instead of the time of a call that read nothing.
    if (p->anzeige.aktueller_eintrag != 0 || p->seite.pakete_anzahl != 5) state.SkipWithError("page not read");
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Vorladen);

}  // namespace

BENCHMARK_MAIN();
