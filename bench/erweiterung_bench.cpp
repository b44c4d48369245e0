// Display of an enhancement-heavy level 3.5 page: all 16 X/26 packets filled, active,
// adaptive and passive objects, side panels and CLUT colours from X/28, flashing text.
// Full display (mode 2) and flash redraw (mode 3) through the display driver.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "ablauf/programm.hpp"
#include "seitenbauer/seitenbauer.hpp"
#include "ablauf/liste_mausklick.hpp"
#include "support/fake_oberflaeche.hpp"

namespace {

using namespace orvendo;
using bauer::tripel;

constexpr int zeile(int r) { return r == 24 ? 40 : 40 + r; }
// A local object invocation: the pointer's two high bits sit in the address, above
// the source bits that say "local".
constexpr int aufruf(int typ, int d) { return tripel(40 + (d * 16 >> 7), 0x10 + typ, d * 16 & 0x7F); }
constexpr int definition(int typ) { return tripel(40, 0x14 + typ, 0); }
constexpr int ende = tripel(63, 0x1F, 0);

// Page 150 with every enhancement the passes know.
bauer::seitendatei schwere_seite() {
    bauer::kopf k;
    k.seitennummer = 0x150;
    k.text = "Orvendo 150  Mo 01.01.  12:00:00";
    bauer::seitendatei d(k);
    for (int r = 1; r <= 23; ++r) {
        std::string text = "\x03Zeile " + std::to_string(r) + " \x08\x02blinkt\x09\x06 und \x1D\x04steht ";
        text += r % 4 == 0 ? "\x0D\x07Doppelt hoch" : "\x11\x7F\x2C\x23\x7F\x06 Mosaik";
        d.zeile(r, text);
    }
    bauer::darstellung x28;
    x28.panel_links = x28.panel_rechts = true;
    x28.panel_spalten = 8;
    for (int i = 0; i < 16; ++i) x28.farben[static_cast<std::size_t>(i)] = 0x137 * (i + 1) & 0xFFF;
    x28.zeilenfarbe = 17;
    d.x28(0, bauer::darstellung_tripel(x28));

    // X/26/0-10: the page's own enhancements, one row each, a mix of every mode.
    for (int p = 0; p <= 10; ++p) {
        const int r = 1 + 2 * p;
        std::array<int, 13> t{};
        t[0] = p == 0 ? tripel(40, 0x00, 0x11) : tripel(zeile(r), 0x01, 0x12 + p % 6);
        t[1] = tripel(zeile(r), 0x04, 2);
        t[2] = tripel(2, 0x0F, 0x41 + p);             // G2
        t[3] = tripel(3, 0x12, 'a' + p);              // G0 with a mark
        t[4] = tripel(4, 0x02, 0x30 + p);             // G3
        t[5] = tripel(5, 0x00, 0x09 + p % 7);         // foreground
        t[6] = tripel(5, 0x09, 'A' + p);              // G0
        // Flash and font styles act to the row end: every third row flashes, in every rate,
        // and every third row has a style over two rows.
        t[7] = p % 3 == 2 ? tripel(36, 0x07, 0x01 + 4 * (p % 6)) : tripel(6, 0x09, 'a' + p);
        t[8] = tripel(6, 0x01, 0x7F - p);             // G1 mosaic
        t[9] = p % 3 == 1 ? tripel(26, 0x0E, 0x10 | (p % 8)) : tripel(7, 0x0F, 0x30 + p);
        t[10] = tripel(8, 0x0C, 0x20);                // underline
        t[11] = tripel(8, 0x18, 0x18 + p);            // G0 with cedilla
        t[12] = tripel(9, 0x03, 0x1A);                // background
        d.x26(p, t);
    }
    // X/26/11: the object invocations, the side panels reached by origin offsets.
    d.x26(11, {tripel(zeile(4), 0x04, 20), aufruf(1, 12), tripel(zeile(8), 0x04, 20), aufruf(2, 13),
               tripel(zeile(12), 0x04, 20), aufruf(3, 14), tripel(zeile(16), 0x04, 0),
               tripel(zeile(0) + 1, 0x10, 60), aufruf(1, 15), ende});
    // X/26/12-15: an active, an adaptive, a passive and a side-panel object.
    d.x26(12, {definition(1), tripel(0, 0x00, 0x01), tripel(0, 0x0F, 0x48), tripel(1, 0x09, 'O'),
               tripel(2, 0x0C, 0x41), tripel(2, 0x09, 'B'), tripel(zeile(1), 0x04, 0), tripel(3, 0x01, 0x3F),
               tripel(4, 0x03, 0x22), tripel(5, 0x0B, 0x40), tripel(6, 0x07, 0x09), tripel(7, 0x09, 'J'), ende});
    d.x26(13, {definition(2), tripel(0, 0x03, 0x04), tripel(0, 0x09, 'D'), tripel(1, 0x00, 0x06),
               tripel(1, 0x0F, 0x42), tripel(2, 0x0E, 0x02), tripel(2, 0x09, 'E'), tripel(zeile(1), 0x04, 0),
               tripel(3, 0x07, 0x15), tripel(3, 0x09, 'F'), tripel(8, 0x04, 0), tripel(8, 0x09, 'G'), ende});
    d.x26(14, {definition(3), tripel(0, 0x00, 0x03), tripel(0, 0x03, 0x01), tripel(0, 0x09, 'P'),
               tripel(1, 0x0C, 0x01), tripel(1, 0x09, 'Q'), tripel(2, 0x07, 0x02), tripel(2, 0x09, 'R'),
               tripel(3, 0x0E, 0x04), tripel(3, 0x09, 'S'), tripel(4, 0x13, 'u'), tripel(5, 0x02, 0x50), ende});
    d.x26(15, {definition(1), tripel(0, 0x00, 0x07), tripel(0, 0x09, 'L'), tripel(1, 0x09, 'i'),
               tripel(2, 0x09, 'n'), tripel(3, 0x09, 'k'), tripel(4, 0x09, 's'), tripel(zeile(2), 0x04, 0),
               tripel(0, 0x0F, 0x23), tripel(1, 0x0F, 0x24), tripel(2, 0x0F, 0x25), tripel(3, 0x0F, 0x26), ende});
    return d;
}

struct umgebung {
    test::fake_oberflaeche ui;
    std::unique_ptr<programm> p = std::make_unique<programm>(ui);
    std::filesystem::path ordner = std::filesystem::temp_directory_path() / "orvendo_erweiterung_bench";

    umgebung() {
        std::filesystem::create_directories(ordner);
        const auto d = schwere_seite();
        const auto datei = ordner / bauer::dateiname(0x150, 0, 0);
        bauer::datei_schreiben(datei, d);
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        p->archiv.eintrag_anzahl = 1;
        p->archiv.eintrag_datei[0] = datei.string();
        p->archiv.eintrag_tafel[0] = "150/01";
        p->anzeige.ttx_level = level_35;
        zeigen(1);
    }
    ~umgebung() { std::filesystem::remove_all(ordner); }
    void zeigen(int modus) {
        p->anzeige.aktueller_eintrag = 0;
        p->anzeige.unterseite_zaehler = 0;
        ablauf::liste_mausklick(*p, static_cast<orvendo::modus>(modus));
    }
};

void volle_anzeige(benchmark::State& state) {
    umgebung u;
    for (auto _ : state) {
        u.zeigen(2);
        benchmark::DoNotOptimize(u.p->bild.pixel.data());
    }
}
BENCHMARK(volle_anzeige)->Unit(benchmark::kMicrosecond);

void blink_neuzeichnen(benchmark::State& state) {
    umgebung u;
    u.zeigen(2);
    for (auto _ : state) {
        u.zeigen(3);
        benchmark::DoNotOptimize(u.p->bild.pixel.data());
    }
    state.counters["blinkt"] = u.p->anzeige.blink_aktiv ? 1 : 0;
}
BENCHMARK(blink_neuzeichnen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
