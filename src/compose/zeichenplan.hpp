#pragma once
// The character plane of the level 1 page: for every cell of rows 0..24, columns
// 0..39, the code it shows and from which set, its resolved colours and size, and
// how concealment, flashing and underline act on it. The character pass of
// composition fills it, walking the rows once in the order the page is shown, with
// the per-row state of level 1 (mosaic mode, Hold Mosaics, the escape switch between
// the national subsets, boxes, the end of conceal, double-width pairing, the rows
// double height covers). Drawing only picks the glyphs; a flash redraw draws the
// flashing cells from the same plane, so it shows what a full draw at its phase shows.
#include <array>
#include <cstdint>

#include "common/top_tafeln.hpp"
#include "common/typen.hpp"
#include "compose/ebene.hpp"
#include "compose/zeichen_satz.hpp"
#include "store/seitenspeicher.hpp"

namespace orvendo::compose {

struct zellmodell;

// The planes of the cell model the character pass resolves further: boxes from
// adjacent Start Box codes, the end of X/26 conceal at a level 1 colour code, the
// pairing of double-width cells, the backgrounds of rows no row of the page is drawn
// in, the header row's background. Copied from the model at the start of the pass, so
// the model stays as the attribute passes wrote it.
struct aufgeloeste_ebenen {
    ebene<std::int8_t> hintergrund{0}, kasten{0}, verdeckt_x26{2}, doppelbreit_x26{2}, unterstrich{2};
    ebene<bool> aktiv_zeichen{false}, zeichen_anfang{true};
    int kopf_hintergrund = 0;
};

// A cell as the text export sees it.
struct ebenen_zelle {
    zeichen_satz satz = zeichen_satz::leer;
    std::uint8_t code = 0x20;
    std::int8_t marke = -1;       // diacritical mark 0..15 of the Latin G2 set over the letter
    bool getrennt = false;        // separated mosaic
    bool verdeckt = false;        // concealed: visible only while concealed text is shown
    bool doppelhoch = false;      // the glyph reaches into the row below
    bool doppelbreit = false;     // the glyph covers the next cell too
    bool rechte_haelfte = false;  // right half of the double-width glyph on the left
    bool untere_haelfte = false;  // lower half of the double-height glyph above
    bool blinkt = false;
    std::int8_t vordergrund = 7, hintergrund = 0;  // palette indices
};

// The same from the G0G1 font code 0x80-0xBF of a mosaic glyph.
constexpr std::uint8_t mosaik_muster_aus_glyphe(int glyphen_code) {
    return mosaik_muster(glyphen_code < 0xA0 ? glyphen_code - 0x60 : glyphen_code - 0x40);
}
static_assert(mosaik_muster_aus_glyphe(0xBF) == 63 && mosaik_muster_aus_glyphe(0x81) == 1);

// The incremental and decremental flash rates count the cells of a run.
constexpr int blink_zaehler_weiter(int zaehler, int wert) { return wert > 16 ? zaehler + 1 : 2; }

// One cell of a row the page is drawn in. Eight bytes: every draw reads all of them,
// and what the draw can read from the model (level 1 colours, the flash value) it
// reads there.
struct plan_zelle {
    std::uint8_t glyphe = 0x20;             // G0G1 font code: block mosaics at 0x81-0xBF, held mosaic substituted
    std::uint8_t national = kein_national;  // national option glyph drawn over it
    std::int8_t vordergrund = 7, hintergrund = 0;  // resolved palette indices
    // The flags below, one bit each, and in the top two bits the incremental flash
    // counter after this cell, modulo 3.
    std::uint16_t bits = 2u << 14;

    // drawn at all (not covered, not under an enhancement character)
    static constexpr std::uint16_t zeichnen_bit = 1u << 0;
    // the glyph is drawn; else a space, or nothing in a right half
    static constexpr std::uint16_t glyphe_zeigen_bit = 1u << 1;
    // right half of a double-width character
    static constexpr std::uint16_t rechte_haelfte_bit = 1u << 2;
    // set in the wide font
    static constexpr std::uint16_t breit_bit = 1u << 3;
    // set in the tall font
    static constexpr std::uint16_t hoch_bit = 1u << 4;
    // drawn double width (not in column 39)
    static constexpr std::uint16_t zelle_breit_bit = 1u << 5;
    // concealed
    static constexpr std::uint16_t verdeckt_bit = 1u << 6;
    // the held mosaic stands in for a control code
    static constexpr std::uint16_t gehalten_bit = 1u << 7;
    // a separated or underlined mosaic: the separation mask may cut it
    static constexpr std::uint16_t trennung_bit = 1u << 8;
    static constexpr std::uint16_t unterstreichen_bit = 1u << 9;
    // an active object's run reaches down here under a covered row
    static constexpr std::uint16_t aktiv_darunter_bit = 1u << 10;
    // a flashing cell came before it in the walk
    static constexpr std::uint16_t blink_davor_bit = 1u << 11;
    // under a double-height cell of the row above
    static constexpr std::uint16_t untere_haelfte_bit = 1u << 12;
    // flashes (its flash value is the model's)
    static constexpr std::uint16_t blinkt_bit = 1u << 13;

    bool zeichnen() const { return (bits & zeichnen_bit) != 0; }
    bool glyphe_zeigen() const { return (bits & glyphe_zeigen_bit) != 0; }
    bool rechte_haelfte() const { return (bits & rechte_haelfte_bit) != 0; }
    bool breit() const { return (bits & breit_bit) != 0; }
    bool hoch() const { return (bits & hoch_bit) != 0; }
    bool zelle_breit() const { return (bits & zelle_breit_bit) != 0; }
    bool verdeckt() const { return (bits & verdeckt_bit) != 0; }
    bool gehalten() const { return (bits & gehalten_bit) != 0; }
    bool trennung() const { return (bits & trennung_bit) != 0; }
    bool unterstreichen() const { return (bits & unterstreichen_bit) != 0; }
    bool aktiv_darunter() const { return (bits & aktiv_darunter_bit) != 0; }
    bool blink_davor() const { return (bits & blink_davor_bit) != 0; }
    bool untere_haelfte() const { return (bits & untere_haelfte_bit) != 0; }
    bool blinkt() const { return (bits & blinkt_bit) != 0; }
    int blink_rest() const { return bits >> 14; }

    static constexpr std::uint8_t kein_national = 0xFF;

    // What the text export keeps of the cell; its colours are the drawn ones and are
    // the draw's (adaptive objects show level 1 colours until flashing cells are met).
    ebenen_zelle text() const {
        ebenen_zelle e;
        if (!zeichnen()) {
            e.untere_haelfte = untere_haelfte();
            return e;
        }
        e.blinkt = blinkt();
        if (!glyphe_zeigen()) {
            e.rechte_haelfte = rechte_haelfte();
            return e;
        }
        e.doppelhoch = hoch();
        e.doppelbreit = zelle_breit();
        e.verdeckt = verdeckt() && glyphe >= 0x20;
        e.code = glyphe;
        if (glyphe < 0x20) {
            e.satz = zeichen_satz::steuerzeichen;
        } else if (glyphe >= 0x80 && glyphe < 0xC0) {
            const std::uint8_t muster = mosaik_muster_aus_glyphe(glyphe);
            e.getrennt = trennung();
            if (muster != 0) {
                e.satz = zeichen_satz::mosaik;
                e.code = muster;
            }
        } else if (glyphe == 0x20) {
            e.satz = zeichen_satz::leer;
        } else if (national != kein_national) {
            e.satz = zeichen_satz::national;
            e.code = national;
        } else {
            e.satz = zeichen_satz::g0;
        }
        return e;
    }
};
static_assert(sizeof(plan_zelle) <= 6);

struct plan_zeile {
    bool gelaufen = false;  // the page is drawn in this row
    bool vorscan = false;   // it has double height: its cells fill the row below ahead
    bool blinkt = false;    // a cell drawn in it flashes (a flash redraw visits only these rows)
};

struct zeichenplan {
    static constexpr int spalten = 40, zeilen = 25;
    std::array<plan_zelle, spalten * zeilen> zellen;
    std::array<plan_zeile, zeilen> zeilen_stand{};
    aufgeloeste_ebenen ebenen;
    std::array<bool, 26> zeile_belegt{};  // drawn, or covered by a double-height row above
    int vorscan_zeile = -1;               // last row with double height; -1 none
    int blink_zaehler = 2;                // incremental flash counter after the rows
    bool blink_gefunden = false;          // a flashing cell was walked
    bool verdeckt_gefunden = false;       // the page has concealed text
    bool roh = false;                     // raw page: nothing interpreted
    bool steuerzeichen = false;           // built with control codes shown
    bool zeile24_leer = false;            // row 24 is shown as spaces
    int ttx_level = level_35;
    bool letzte_breit = false, letzte_hoch = false;  // font size of the last cell walked

    plan_zelle& operator()(int spalte, int zeile) { return zellen[static_cast<std::size_t>(zeile * spalten + spalte)]; }
    const plan_zelle& operator()(int spalte, int zeile) const {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
};

// The character pass, after the attribute passes (seite_komponieren): fills
// zellen.plan. The control code view decides which character a cell shows (a shown
// control code is no place for a held mosaic and keeps the escape switch). For a
// flash redraw (not voll) the cells of rows without flashing cells are left out:
// nothing is drawn there, and the rest of the plan is what a full draw reads.
void zeichen_aufloesen(zellmodell& zellen, const store::seitenspeicher& seite, const top_tafeln& top, int ttx_level,
                       bool steuerzeichen, bool voll = true);

}  // namespace orvendo::compose
