// The small pure pieces of the shell: key codes, window placement, page factor,
// folder list lines.
#include <gtest/gtest.h>

#include <QDir>

#include "settings/pfade_dialog.hpp"
#include "shell/fenster_platz.hpp"
#include "shell/seitenflaeche.hpp"
#include "shell/tasten_abbildung.hpp"

namespace orvendo::shell {
namespace {

// Each row gives a Qt key with its modifiers and the one code expected back; 0 stands for a key
// the shell leaves to the list. The keypad modifier changes the result for digits, so Key_7 with
// it gives 0x67 and Key_0 without it 0x30, while plus and minus give the same code from either
// place. Shift on a digit changes nothing.
TEST(virtuelle_taste, bildet_die_seitentasten_ab) {
    struct fall {
        const char* name;
        int taste;
        Qt::KeyboardModifiers umschalt;
        int code;
    };
    const fall faelle[] = {
        {"digit 0", Qt::Key_0, Qt::NoModifier, 0x30},
        {"digit 9", Qt::Key_9, Qt::NoModifier, 0x39},
        {"digit with shift", Qt::Key_5, Qt::ShiftModifier, 0x35},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 0x60},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 0x67},
        {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
        {"F1", Qt::Key_F1, Qt::NoModifier, 0x70},
        {"F4", Qt::Key_F4, Qt::NoModifier, 0x73},
        {"F5", Qt::Key_F5, Qt::NoModifier, 0x74},
        {"F6 stays with the list", Qt::Key_F6, Qt::NoModifier, 0},
        {"main keyboard plus", Qt::Key_Plus, Qt::NoModifier, 0x6B},
        {"main keyboard minus", Qt::Key_Minus, Qt::NoModifier, 0x6D},
        {"escape", Qt::Key_Escape, Qt::NoModifier, 0x1B},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, 0x08},
        {"arrow stays with the list", Qt::Key_Down, Qt::NoModifier, 0},
        {"letter stays with the list", Qt::Key_A, Qt::NoModifier, 0},
    };
    for (const fall& f : faelle) {
        // A failed EXPECT lets the loop go on, so the trace is what tells which row it was.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(virtuelle_taste(f.taste, f.umschalt), f.code);
    }
}

// The 800 x 600 window goes into the corner of the work area next to the taskbar. With the bar at
// the bottom that is x = 1920 - 800 = 1120 and y = 1040 - 600 = 440; with the bar on the left it
// is x = 60, the work area's own edge, and y = 1080 - 600 = 480. The second screen adds its
// offset: 1920 + 1280 - 800 = 2400.
TEST(fenster_platz, stellt_das_fenster_neben_die_taskleiste) {
    const QSize rahmen(800, 600);
    // No expected target contains 10 or 20, so a result that only echoed the current position
    // would fail in every row.
    const QPoint jetzt(10, 20);
    const QRect schirm(0, 0, 1920, 1080);
    struct fall {
        const char* name;
        // The side on which the work area falls short of the screen is where the taskbar lies; if
        // both are equal, the bottom right corner is expected.
        QRect arbeit, schirm;
        // Empty means that there is no target and the window is not to be moved.
        std::optional<QPoint> ziel;
    };
    const fall faelle[] = {
        {"taskbar at the bottom: bottom right corner", QRect(0, 0, 1920, 1040), schirm, QPoint(1120, 440)},
        {"taskbar on the left", QRect(60, 0, 1860, 1080), schirm, QPoint(60, 480)},
        {"taskbar at the top", QRect(0, 40, 1920, 1040), schirm, QPoint(1120, 40)},
        {"taskbar on the right", QRect(0, 0, 1860, 1080), schirm, QPoint(1060, 480)},
        {"no taskbar", schirm, schirm, QPoint(1120, 480)},
        {"second screen to the right", QRect(1920, 0, 1280, 984), QRect(1920, 0, 1280, 1024), QPoint(2400, 384)},
        {"unknown work area: stays", QRect(), schirm, std::nullopt},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(fenster_platz(rahmen, jetzt, f.arbeit, f.schirm), f.ziel);
    }
}

// The screen with the larger share of the window wins, then the frame is pushed inside it. From x
// = 1500, 420 pixels lie on the first screen and 380 on the second, so the first one takes it at
// 1920 - 800 = 1120. The minimum size in the last check beats the screen: the width stays 1100 on
// a screen 1024 wide, but the height may shrink to 768, as that is still above 700.
TEST(im_sichtbaren, haelt_das_fenster_ganz_auf_einem_schirm) {
    const QList<QRect> schirme = {QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    // Used when the frame touches no screen at all, as in the row at 9000, 9000.
    const QRect vorzug = schirme[0];
    struct fall {
        const char* name;
        QRect rahmen, ziel;
    };
    const fall faelle[] = {
        {"inside: stays", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        {"over the right edge: moved in", QRect(1500, 100, 800, 600), QRect(1120, 100, 800, 600)},
        {"mostly on the second screen: onto it", QRect(1800, 500, 800, 600), QRect(1920, 424, 800, 600)},
        {"above the top: moved down", QRect(100, -300, 800, 600), QRect(100, 0, 800, 600)},
        {"larger than the screen: made smaller", QRect(1950, 10, 1600, 1200), QRect(1920, 0, 1280, 1024)},
        {"off every screen: onto its own", QRect(9000, 9000, 800, 600), QRect(1120, 440, 800, 600)},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(im_sichtbaren(f.rahmen, schirme, vorzug), f.ziel);
    }
    // Never smaller than the window can be.
    EXPECT_EQ(im_sichtbaren(QRect(0, 0, 1600, 1200), {QRect(0, 0, 1024, 768)}, {}, QSize(1100, 700)),
              QRect(0, 0, 1100, 768));
}

// The factor is the smaller of width / 448 and height / 250, both cut to whole numbers, and at
// least 1 even where the page does not fit.
TEST(seiten_faktor, nimmt_den_groessten_ganzen_faktor_der_passt) {
    struct fall {
        int breite, hoehe, faktor;
    };
    // Two rows sit just below a step: 1343 is one short of 3 * 448 and 749 one short of 3 * 250,
    // so both stay at 2.
    const fall faelle[] = {{448, 250, 1}, {100, 100, 1}, {896, 500, 2}, {1343, 1000, 2},
                           {1344, 750, 3}, {2000, 749, 2}, {1800, 1000, 4}};
    for (const fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + "x" + std::to_string(f.hoehe));
        EXPECT_EQ(seiten_faktor(f.breite, f.hoehe), f.faktor);
    }
}

// At 4:3 the page is 448 * 1.0417 = 466.67 wide at factor 1. Factor 2 needs 933 pixels, so an area
// 920 wide drops back to 466 x 250. Fractions are cut, not rounded: filling a width of 1000 at 4:3
// gives a height of 535.7, expected as 535.
TEST(bild_groesse, fuellt_oder_stuft_mit_und_ohne_fernsehformat) {
    // The page area is 448 x 250 page pixels; 4:3 widens a page pixel by 4/3 * 250 / 320.
    const struct {
        const char* name;
        int breite, hoehe;
        bool fuellen, fernsehformat;
        QSize bild;
    } faelle[] = {
        {"steps: whole factor 2", 1000, 600, false, false, {896, 500}},
        {"steps: never below 1", 100, 100, false, false, {448, 250}},
        {"fill: the height limits", 1400, 500, true, false, {896, 500}},
        {"fill: the width limits, any fraction", 1000, 1000, true, false, {1000, 558}},
        {"steps at 4:3: whole rows, wider pixels", 1000, 600, false, true, {933, 500}},
        {"steps at 4:3: the wider page no longer fits twice", 920, 600, false, true, {466, 250}},
        {"fill at 4:3", 1000, 1000, true, true, {1000, 535}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(shell::bild_groesse(f.breite, f.hoehe, f.fuellen, f.fernsehformat), f.bild);
    }
}

// The semicolon ends an entry instead of standing between two. That is what keeps an empty list
// ("") apart from a list with one empty entry (";").
TEST(pfadliste, zeilen_hin_und_zurueck) {
    const QString s = QDir::separator();
    struct fall {
        const char* name;
        std::string liste;
        QStringList zeilen;
    };
    const fall faelle[] = {
        {"two folders", ("a" + s + ";b" + s + ";").toStdString(), {"a" + s, "b" + s}},
        {"empty list", "", {}},
        {"one empty entry: the working directory", ";", {""}},
        {"empty entry between two", ("a" + s + ";;b" + s + ";").toStdString(), {"a" + s, "", "b" + s}},
        {"umlauts", ("Tafeln Ä" + s + ";").toStdString(), {"Tafeln Ä" + s}},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Splitting hands the entries on as they are and adds no separator to them.
        EXPECT_EQ(settings::pfadliste_teilen(f.liste), f.zeilen);
        // Building must give back the very same text, or a list would change by being read and
        // stored again.
        EXPECT_EQ(settings::pfadliste_bauen(f.zeilen), f.liste);
    }
    // A list without its final terminator still gives every folder.
    EXPECT_EQ(settings::pfadliste_teilen("a;b"), (QStringList{"a", "b"}));
}

// A separator is added only where the path does not end in one already, so a root does not get a
// second.
TEST(pfad_als_zeile, haengt_einen_trenner_an) {
    const QString s = QDir::separator();
    struct fall {
        const char* name;
        QString gewaehlt, zeile;
    };
    // The paths go through toNativeSeparators so that the rows hold with either kind of slash.
    const fall faelle[] = {
        {"folder", QDir::toNativeSeparators("/daten/tafeln"), QDir::toNativeSeparators("/daten/tafeln") + s},
        {"root keeps one separator", s, s},
        {"drive root", "C:" + s, "C:" + s},
    };
    for (const fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(settings::pfad_als_zeile(f.gewaehlt), f.zeile);
    }
}

}  // namespace
}  // namespace orvendo::shell
