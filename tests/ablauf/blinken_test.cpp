// The flash timer's redraw of a page that has not changed since the last display
// draws from the page store and the cell model that display left, without reading
// and composing the file again; a change of anything it depends on makes it read
// the file again.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ablauf/auffrischen.hpp"
#include "ablauf/bedienung.hpp"
#include "musterseiten.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {
namespace {

namespace fs = std::filesystem;
using bauer::dateiname;
using bauer::seitendatei;
using bauer::tripel;
using std::chrono::system_clock;

// A page file counts as settled when its last change lies more than a moment before
// the read; for a clock an hour ahead every file written here is.
system_clock::time_point eine_stunde_spaeter() { return system_clock::now() + std::chrono::hours(1); }

constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }

// Level 1 flash and conceal, FastText links.
seitendatei blinkseite(int seitennummer, const char* text = "Blinkt", int unterseite = 0) {
    auto k = kopf_fuer(seitennummer);
    k.s1 = unterseite % 10;
    k.s2 = unterseite / 10;
    seitendatei d(k);
    d.zeile(1, std::string("\x03\x08") + text + "\x09steht")
        .zeile(3, std::string("\x06") + "Antwort: \x18geheim\x07 sichtbar")
        .links({0x201, 0x202, 0x203, 0x204, 0x8FF, 0x100});
    return d;
}

// Enhancements: a screen and a row colour, a side panel, a remapped colour table and
// a flashing enhancement character.
seitendatei erweiterte_blinkseite() {
    seitendatei d(kopf_fuer(0x150));
    d.zeile(1, "Erweiterungen").zeile(5, "\x02gruen\x08 blinkt").zeile(6, "bis Zeile 6");
    d.x26(0, {tripel(zeile_adresse(0), 0x00, 0x13), tripel(zeile_adresse(8), 0x01, 0x12),
              tripel(zeile_adresse(5), 0x04, 10), tripel(10, 0x07, 1), tripel(10, 0x0F, 0x23)});
    bauer::darstellung x28;
    x28.panel_links = true;
    x28.panel_spalten = 8;
    x28.farben[0] = 0xF00;
    x28.umbelegung = 2;
    d.x28(0, bauer::darstellung_tripel(x28));
    return d;
}

// A remapped colour table: the header row's background as composed is not the one
// the draw resolves and writes back into the cell model. The flashing row has no
// black background.
seitendatei umbelegte_blinkseite() {
    seitendatei d(kopf_fuer(0x170));
    d.zeile(1, "schwarz hinterlegt").zeile(3, std::string("\x1d\x08") + "Blinkt auf Weiss");
    bauer::darstellung x28;
    x28.umbelegung = 2;
    d.x28(0, bauer::darstellung_tripel(x28));
    return d;
}

// What a flash tick leaves on screen and in the program state.
struct nach_dem_tick {
    std::vector<farbe> bild;
    std::vector<unsigned char> zeichen;  // the character plane, byte for byte
    int blink_phase = 0, verdeckt = 0, kopf_hintergrund = 0, angezeigt = 0;
    std::array<int, 5> links{};
    bool blink_aktiv = false, lbl1_sichtbar = false;
    int bilder = 0;
    std::string angezeigte_datei;
    bool operator==(const nach_dem_tick&) const = default;
};

nach_dem_tick festhalten(const programm& p, const fake_oberflaeche& ui) {
    using zelle = render::zeichenebene::zellfeld::value_type;
    static_assert(std::has_unique_object_representations_v<zelle>);
    nach_dem_tick t;
    t.bild = p.bild.pixel;
    t.zeichen.resize(sizeof p.zeichen_ebene.zellen());
    std::memcpy(t.zeichen.data(), p.zeichen_ebene.zellen().data(), t.zeichen.size());
    const auto& a = p.anzeige;
    t.blink_phase = a.blink_phase;
    t.verdeckt = a.verdeckt_anzeiger;
    t.kopf_hintergrund = p.zellen.kopf_hintergrund;
    t.angezeigt = a.angezeigter_eintrag;
    t.links = {a.link_rot, a.link_gruen, a.link_gelb, a.link_blau, a.link_index};
    t.blink_aktiv = a.blink_aktiv;
    t.lbl1_sichtbar = ui.lbl1.sichtbar;
    t.bilder = ui.bild_gezeigt;
    t.angezeigte_datei = a.angezeigte_datei;
    return t;
}

struct Blinken : treiber_test {
    void SetUp() override {
        treiber_test::SetUp();
        p->weltzeit = eine_stunde_spaeter;
        p->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    }
    std::uint64_t gelesen() const { return p->letzte_lesung.gelesene_dateien; }
    // The page files one flash tick reads.
    std::uint64_t tick_liest() {
        const auto vorher = gelesen();
        ablauf::tmr1_Timer(*p);
        return gelesen() - vorher;
    }
};

// Every sample page at every level, six flash ticks: the program that keeps what the
// display read shows what one that reads the file on every tick shows. The other
// program's clock stands before the files were written, so that none of them ever
// counts as settled there.
TEST_F(Blinken, TicksFromTheKeptPageShowWhatReadingTheFileShows) {
    fake_oberflaeche ui_lesend;
    auto lesend = std::make_unique<programm>(ui_lesend);
    lesend->weltzeit = [] { return system_clock::time_point{}; };
    lesend->uhr = p->uhr;
    lesend->bild.schriften.ordner = ORVENDO_FONTS_DIR;
    store::magazine_zuruecksetzen(lesend->caches.magazine);

    auto seiten = muster::alle_musterseiten();
    seiten.push_back({"blinken, verdeckt, Links", blinkseite(0x160)});
    seiten.push_back({"Erweiterungen", erweiterte_blinkseite()});
    seiten.push_back({"umbelegt, blinkt auf Weiss", umbelegte_blinkseite()});
    int blinkende = 0;
    for (const auto& m : seiten)
        for (const int level : {level_10, level_15, level_25, level_35})
            for (const bool steuerzeichen : {false, true}) {
                SCOPED_TRACE(m.name + " level " + std::to_string(level) + (steuerzeichen ? " control codes" : ""));
                // Named for the subpage in its header, which the flash ticks' file names
                // are built from.
                const auto& k = m.datei.kopfdaten();
                const int e = eintrag(m.datei, dateiname(k.seitennummer, 10 * k.s2 + k.s1, level));
                lesend->archiv.eintrag_datei = p->archiv.eintrag_datei;
                lesend->archiv.eintrag_tafel = p->archiv.eintrag_tafel;
                lesend->archiv.eintrag_anzahl = p->archiv.eintrag_anzahl;
                for (programm* q : {p.get(), lesend.get()}) {
                    q->anzeige.ttx_level = level;
                    q->anzeige.steuerzeichen = steuerzeichen;
                    q->anzeige.aktueller_eintrag = e;
                    ablauf::liste_mausklick(*q, modus::klick);
                }
                ASSERT_TRUE(festhalten(*p, ui) == festhalten(*lesend, ui_lesend));
                if (!p->anzeige.blink_aktiv) continue;
                ++blinkende;
                for (int tick = 0; tick < 6; ++tick) {
                    SCOPED_TRACE("tick " + std::to_string(tick));
                    const auto gelesen_lesend = lesend->letzte_lesung.gelesene_dateien;
                    const int bilder = ui.bild_gezeigt;
                    EXPECT_EQ(tick_liest(), 0u);
                    EXPECT_EQ(ui.bild_gezeigt, bilder + 1);
                    ablauf::tmr1_Timer(*lesend);
                    EXPECT_EQ(lesend->letzte_lesung.gelesene_dateien, gelesen_lesend + 1);
                    EXPECT_TRUE(festhalten(*p, ui) == festhalten(*lesend, ui_lesend));
                }
            }
    EXPECT_GE(blinkende, 5 * 4 * 2);
}

// Each step between two ticks that changes what the tick reads or composes from,
// without a display of its own, makes the tick read the file again.
TEST_F(Blinken, WhatTheTickDependsOnMakesItReadAgain) {
    struct fall {
        const char* name;
        void (*schritt)(programm& p, int anderer);
        std::uint64_t liest;
    } faelle[] = {
        {"nothing", [](programm&, int) {}, 0},
        {"the clock redraws the header row", [](programm& p, int) { ablauf::tmr2_Timer(p); }, 0},
        {"another level", [](programm& p, int) { p.anzeige.ttx_level = level_15; }, 1},
        {"control codes shown", [](programm& p, int) { p.anzeige.steuerzeichen = true; }, 1},
        {"concealed text hidden", [](programm& p, int) { p.anzeige.verdecken = true; }, 1},
        {"a new decode asked for", [](programm& p, int) { p.anzeige.dekodierter_eintrag = kein_eintrag; }, 1},
        {"the rotation counter steps to subpage 2",
         [](programm& p, int) {
             p.anzeige.unterseite_zaehler = 2;
             p.anzeige.rotation_intervall = 20;
         },
         1},
        // The refresh pre-pass reads every entry into the page store, this one last.
        {"the refresh pre-pass reads another page",
         [](programm& p, int anderer) {
             p.anzeige.aktueller_eintrag = anderer;
             ablauf::liste_mausklick(p, modus::vorladen);
             p.anzeige.aktueller_eintrag = p.letzte_lesung.eintrag;
         },
         1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        p = std::make_unique<programm>(ui);
        SetUp();
        const int e = eintrag(blinkseite(0x123, "Unterseite 1", 1), dateiname(0x123, 1, 20));
        bauer::datei_schreiben(ordner / dateiname(0x123, 2, 20), blinkseite(0x123, "Unterseite 2", 2));
        const int anderer = eintrag(blinkseite(0x456));
        p->anzeige.ttx_level = level_35;
        zeigen(e, 1);
        ASSERT_TRUE(p->anzeige.blink_aktiv);
        ASSERT_EQ(tick_liest(), 0u);
        f.schritt(*p, anderer);
        EXPECT_EQ(tick_liest(), f.liest);
        EXPECT_EQ(p->seite.kopf.tafel_nummer, "123");
        EXPECT_EQ(p->seite.zeilen[1][13], p->anzeige.unterseite_zaehler == 2 ? '2' : '1');
        EXPECT_EQ(tick_liest(), 0u);  // read once, the page is kept again
    }
}

// Whatever changes the file on disk makes the next tick read it again, however
// little of it shows in the file's times and size; a file that is gone ends the tick
// as a display without it ends.
TEST_F(Blinken, AFileChangedOnDiskIsReadAgain) {
    struct fall {
        const char* name;
        void (*aendern)(const fs::path& datei, const fs::path& ordner);
        bool gezeigt;
    } faelle[] = {
        {"rewritten with a later write time",
         [](const fs::path& d, const fs::path&) {
             const auto zeit = fs::last_write_time(d);
             bauer::datei_schreiben(d, blinkseite(0x100, "Anders"));
             fs::last_write_time(d, zeit + std::chrono::seconds(10));
         },
         true},
#ifndef _WIN32  // Windows keeps no status-change time and no file number in a file's stat data
        {"rewritten with the same write time",
         [](const fs::path& d, const fs::path&) {
             const auto zeit = fs::last_write_time(d);
             bauer::datei_schreiben(d, blinkseite(0x100, "Anders"));
             fs::last_write_time(d, zeit);
         },
         true},
        {"replaced by another file of the same size and write time",
         [](const fs::path& d, const fs::path& o) {
             const auto neu = o / "neu.htt";
             bauer::datei_schreiben(neu, blinkseite(0x100, "Anders"));
             fs::last_write_time(neu, fs::last_write_time(d));
             fs::rename(neu, d);
         },
         true},
#endif
        {"removed", [](const fs::path& d, const fs::path&) { fs::remove(d); }, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string name = dateiname(0x100, 0, 0);
        const int e = eintrag(blinkseite(0x100), name);
        zeigen(e, 1);
        ASSERT_EQ(tick_liest(), 0u);
        ASSERT_EQ(p->seite.zeilen[1][2], 'B');
        f.aendern(ordner / name, ordner);
        const int bilder = ui.bild_gezeigt;
        EXPECT_EQ(tick_liest(), f.gezeigt ? 1u : 0u);
        EXPECT_EQ(ui.bild_gezeigt, bilder + (f.gezeigt ? 1 : 0));
        if (f.gezeigt) {
            EXPECT_EQ(p->seite.zeilen[1][2], 'A');
            EXPECT_EQ(tick_liest(), 0u);
        }
    }
}

// A file whose last change lies only a moment before its read may change again
// within the same tick of the file system's clock without showing it; it is read
// again on every tick until a read comes well after its last change.
TEST_F(Blinken, AFileChangedJustBeforeItsReadIsReadAgain) {
    struct fall {
        const char* name;
        std::chrono::seconds uhr_voraus;  // the clock against the moment the file was written
        std::uint64_t liest;
    } faelle[] = {
        {"changed after the read began", std::chrono::seconds(-60), 1},
        {"changed a second before the read", std::chrono::seconds(1), 1},
        {"changed long before the read", std::chrono::seconds(3600), 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto voraus = f.uhr_voraus;
        p->weltzeit = [voraus] { return system_clock::now() + voraus; };
        zeigen(eintrag(blinkseite(0x100)), 1);
        EXPECT_EQ(tick_liest(), f.liest);
        EXPECT_EQ(tick_liest(), f.liest);
    }
}

// A refresh between two ticks: the ticks after it show what reading the file shows.
TEST_F(Blinken, TicksAfterARefreshShowWhatReadingShows) {
    bauer::datei_schreiben(ordner / dateiname(0x100, 0, 0), blinkseite(0x100));
    bauer::datei_schreiben(ordner / dateiname(0x150, 0, 0), erweiterte_blinkseite());
    fake_oberflaeche ui_lesend;
    auto lesend = std::make_unique<programm>(ui_lesend);
    lesend->weltzeit = [] { return system_clock::time_point{}; };
    int n = 0;
    for (programm* q : {p.get(), lesend.get()}) {
        const fs::path index = ordner / ("index" + std::to_string(n++));
        fs::create_directories(index);
        q->uhr = p->uhr;
        q->bild.schriften.ordner = ORVENDO_FONTS_DIR;
        store::magazine_zuruecksetzen(q->caches.magazine);
        q->archiv.programm_ordner = index;
        q->archiv.pfadliste = (ordner / "").string() + ";";
        ablauf::auffrischen(*q);
    }
    ASSERT_EQ(p->seite.kopf.tafel_nummer, "100");
    ASSERT_TRUE(p->anzeige.blink_aktiv);
    for (int runde = 0; runde < 2; ++runde) {
        SCOPED_TRACE(runde);
        EXPECT_EQ(tick_liest(), 0u);
        ablauf::tmr1_Timer(*lesend);
        EXPECT_TRUE(festhalten(*p, ui) == festhalten(*lesend, ui_lesend));
        ablauf::auffrischen(*p);
        ablauf::auffrischen(*lesend);
    }
}

}  // namespace
}  // namespace orvendo::test
