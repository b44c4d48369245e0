#pragma once
// The walk of the character pass (compose/zeichenplan.hpp) over the rows of the level
// 1 page, in the order the page is shown, with the state a row keeps from cell to
// cell. A visitor sees every cell as it is resolved.
#include <algorithm>
#include <type_traits>

#include "compose/stufe1.hpp"
#include "compose/zeichencodes.hpp"
#include "compose/zelle_aufloesen.hpp"
#include "compose/zellmodell.hpp"

namespace orvendo::compose {

namespace zeichenplan_lauf {

// Whether a cell of columns 0..39 of row r of the plane meets the test; without an
// early exit, so that the compiler vectorizes it.
template <class T, class F>
bool in_zeile(const ebene<T>& e, int r, F test) {
    const T* p = e.werte.data() + r * ebene<T>::spalten;
    bool ja = false;
    for (int c = 0; c < 40; ++c) ja |= test(p[c]);
    return ja;
}

// Per row, reset at the row start.
struct zeilen_lauf {
    bool mosaik = false;           // mosaic mode, else alphanumeric
    bool halten = false;           // Hold Mosaics
    std::uint8_t gehalten = 0x20;  // the held mosaic
    bool gehalten_getrennt = false;  // ... drawn separated: it is shown so wherever it stands in
    int groesse = 0;               // size the level 1 codes set: groesse_nach
    int links_hintergrund = 0;     // background of the last cell that started a character
    bool breit_schrift = false;    // the previous cell is set in the wide font
    int subset = 0;                // national option subset in force
    bool oben_hoch = false;        // the row above, not itself covered, has double height
    bool unter_bedeckter = false;  // the row above is covered by the one above it
    zeilen_zustand zelle;
    // Carried from row to row, kept here while a row is walked.
    int blink_zaehler = 2;
    int blink_rest = 2;  // blink_zaehler % 3
    bool blink_gefunden = false, verdeckt_gefunden = false;
    bool letzte_breit = false, letzte_hoch = false;
};

// The size a level 1 size code leaves in force after its cell, from `groesse`: bit 0
// double height, bit 1 double width, as drawn (level 1.0 has no double width; rows 23
// and 24 no double height). Normal Size acts at its own cell.
constexpr int groesse_nach(std::uint8_t code, int zeile, int level, int groesse) {
    const bool breit_da = level != level_10;
    if (code == 0x0C) return 0;
    if (code == 0x0E) return breit_da ? 2 : 0;
    if (doppelhoch_wirkt(code, zeile)) return code == 0x0D || !breit_da ? 1 : 3;
    return groesse;
}

// The held mosaic is reset by a change of size, not by a size code that repeats the
// size in force.
inline void groesse_wechseln(zeilen_lauf& lauf, int groesse) {
    if (groesse == lauf.groesse) return;
    lauf.groesse = groesse;
    lauf.gehalten = 0x20;
    lauf.gehalten_getrennt = false;
}

// X26: the planes only enhancement passes write are read; without it they are taken
// at their reset values (zellebenen::ohne_erweiterung), the same rules folded.
template <class B, bool X26>
struct pass {
    B& besucher;
    zeichenplan& plan;
    const zellmodell& m;
    aufgeloeste_ebenen& eb;  // the planes the pass resolves
    const store::seitenspeicher& seite;
    seiten_rahmen rahmen;
    sonderseite art;
    bool hex_seite = false;
    int level = level_35;
    bool steuerzeichen = false;
    int g0_nos = 0, zweit_nos = -1;
    int letzte_doppelhoch_zeile = -1;  // last row with a Double Height or Double Size code
    int bedeckte_zeile = -1;           // last row left out as the lower half of the row above
    bool nur_blinkende = false;        // only the rows with flashing cells are drawn

    pass(B& b, zeichenplan& p, const zellmodell& m_, const store::seitenspeicher& s)
        : besucher(b), plan(p), m(m_), eb(p.ebenen), seite(s) {}

    // A Double Height or Double Size code makes the next row the lower half of its
    // row, also when no character follows the code (one in column 39, or one
    // cancelled by Normal Size at once): the row below is not drawn and shows the
    // backgrounds the cells of this row fill it with. Rows 23 and 24 have no double
    // height (doppelhoch_wirkt).
    void doppelhoch_code(int r) {
        letzte_doppelhoch_zeile = r;
        plan.zeile_belegt[static_cast<std::size_t>(r + 1)] = true;
    }

    bool unter_doppelhoch(int c, int r) const {
        return r > 0 && (m.doppelhoch(c, r - 1) == 1 || (X26 && m.doppelhoch_x26(c, r - 1) == 1));
    }

    // The row below a row with double height gets the backgrounds of the cells above
    // it, for the lower halves of the glyphs.
    void vorscan(int r) {
        if (in_zeile(m.doppelhoch, r, [](std::int8_t h) { return h == 1; })) {
            plan.vorscan_zeile = r;
            plan.zeilen_stand[static_cast<std::size_t>(r)].vorscan = r < 24;
        }
    }

    // A cell of row r lies under a double-height cell of the row above (r > 0).
    bool unter_doppelhoch_zeile(int r) const {
        auto hoch = [](std::int8_t h) { return h == 1; };
        return in_zeile(m.doppelhoch, r - 1, hoch) || (X26 && in_zeile(m.doppelhoch_x26, r - 1, hoch));
    }

    void zeile(int r);
    void stille_zeile(int r);
    bool blinkt(int r) const;
    void zelle(zeilen_lauf& lauf, int c, int r);
};

// A flash redraw draws nothing in a row without flashing cells: of such a row only
// what the rows after it and the enhancement pass read is resolved (the resolved
// planes, the rows double height covers, the flash counter, concealed text).
template <class B, bool X26>
void pass<B, X26>::stille_zeile(int r) {
    zeilen_zustand zustand;
    bool breit = false, hoch = false;
    const std::uint8_t* gespeichert = seite.zeilen[static_cast<std::size_t>(r)].data();
    aufloese_sicht<X26> sicht(m, eb);
    for (int c = 0; c < 40; ++c) {
        const aufgeloeste_zelle a = zelle_aufloesen(sicht, zustand, rahmen, gespeichert, c, r, breit);
        if (a.verdeckt_gefunden) plan.verdeckt_gefunden = true;
        if (!rahmen.roh) {
            breit = a.doppelbreit == 1 && level != level_10;
            hoch = a.doppelhoch == 1;
            if (hoch && r < 23) plan.zeile_belegt[static_cast<std::size_t>(r + 1)] = true;
            if (doppelhoch_wirkt(a.zeichen, r)) doppelhoch_code(r);
        }
        const std::uint8_t danach = gespeichert[c];
        if (danach <= 0x07 || (danach >= 0x10 && danach <= 0x17)) zustand.verdeckt = false;
    }
    if (!rahmen.roh) {
        plan.blink_zaehler = 2;  // a steady cell ends every run
        plan.letzte_breit = breit;
        plan.letzte_hoch = hoch;
    }
}

template <class B, bool X26>
bool pass<B, X26>::blinkt(int r) const {
    if (rahmen.roh) return false;
    return in_zeile(m.blinken, r, [](std::int8_t b) { return b > 0; });
}

template <class B, bool X26>
void pass<B, X26>::zeile(int r) {
    plan.zeilen_stand[static_cast<std::size_t>(r)].gelaufen = true;
    if (nur_blinkende && !blinkt(r)) {
        vorscan(r);
        plan.zeile_belegt[static_cast<std::size_t>(r)] = true;
        stille_zeile(r);
        return;
    }
    zeilen_lauf lauf;
    lauf.subset = g0_nos;
    lauf.blink_zaehler = plan.blink_zaehler;
    lauf.blink_rest = plan.blink_zaehler % 3;
    vorscan(r);
    plan.zeile_belegt[static_cast<std::size_t>(r)] = true;
    lauf.unter_bedeckter = r > 0 && plan.vorscan_zeile >= 0 && r - 1 == plan.vorscan_zeile + 1;
    if (r > 0 && r - 1 != bedeckte_zeile) lauf.oben_hoch = unter_doppelhoch_zeile(r);
    lauf.blink_gefunden = plan.blink_gefunden;
    lauf.verdeckt_gefunden = plan.verdeckt_gefunden;
    besucher.zeile_anfang(r);
    for (int c = 0; c < 40; ++c) zelle(lauf, c, r);
    besucher.zeile_ende(r);
    plan.blink_zaehler = lauf.blink_zaehler;
    plan.blink_gefunden = lauf.blink_gefunden;
    plan.verdeckt_gefunden = lauf.verdeckt_gefunden;
    if (!rahmen.roh) {
        plan.letzte_breit = lauf.letzte_breit;
        plan.letzte_hoch = lauf.letzte_hoch;
    }
}

// The cell is worked out in locals and stored at the end: the plan's cells and the
// model's planes are all bytes, and a byte stored into one could be any of the others.
template <class B, bool X26>
[[gnu::always_inline]] inline void pass<B, X26>::zelle(zeilen_lauf& lauf, int c, int r) {
    std::uint8_t glyphe = 0x20, national_glyphe = plan_zelle::kein_national;
    // The flags of the cell, each held as its bit of plan_zelle::bits and ORed
    // together at the end. As bools the compiler stores some to the stack byte by
    // byte and loads them back in pairs, which stalls the load until the stores are
    // done; a bit of its own keeps each flag a value of the bits' width.
    using flagge = std::uint16_t;
    using pz = plan_zelle;
    constexpr auto wenn = [](bool ja, flagge bit) { return ja ? bit : flagge{0}; };
    flagge zeichnen = 0, glyphe_zeigen = 0, rechte_haelfte = 0, breit = 0, hoch = 0;
    flagge zelle_breit = 0, verdeckt = 0, gehalten = 0, trennung = 0, unterstreichen = 0;
    flagge aktiv_darunter = 0, blink_davor = 0, untere_haelfte = 0;
    const std::uint8_t* gespeichert = seite.zeilen[static_cast<std::size_t>(r)].data();
    const bool roh = rahmen.roh;

    aufloese_sicht<X26> sicht(m, eb);
    const aufgeloeste_zelle a = zelle_aufloesen(sicht, lauf.zelle, rahmen, gespeichert, c, r, lauf.breit_schrift);
    if (a.verdeckt_gefunden) lauf.verdeckt_gefunden = true;
    std::uint8_t code = a.zeichen;
    verdeckt = wenn(a.verdeckt, pz::verdeckt_bit);
    rechte_haelfte = wenn(a.breit_lauf % 2 == 1, pz::rechte_haelfte_bit);
    int blink = 0;

    if (!roh) {
        // An active object's character run reaching down into the row below a
        // double-height row.
        aktiv_darunter = wenn(X26 && lauf.unter_bedeckter && m.aktiv_zeichen(c, r - 1), pz::aktiv_darunter_bit);

        blink = m.blinken(c, r);
        blink_davor = wenn(lauf.blink_gefunden, pz::blink_davor_bit);
        if (blink > 0) lauf.blink_gefunden = true;

        // Level 1.0 has no double width.
        breit = wenn(a.doppelbreit == 1 && level != level_10, pz::breit_bit);
        hoch = wenn(a.doppelhoch == 1, pz::hoch_bit);
        if (hoch && r < 23) plan.zeile_belegt[static_cast<std::size_t>(r + 1)] = true;
        if (doppelhoch_wirkt(a.zeichen, r)) doppelhoch_code(r);
        lauf.letzte_breit = breit != 0;
        lauf.letzte_hoch = hoch != 0;
        if (code == 0x1E) lauf.halten = true;
        if (gespeichert[c] == 0x0C) groesse_wechseln(lauf, 0);
    }

    // Tables and DRCS pages with non-decimal numbers keep all 8 bits of their bytes:
    // the code shown comes from the stored byte, before the mosaic mapping.
    if (hex_seite) code = sonderseite_code(code, r, c, art);

    // Separated mosaics: Separated Mosaics in force, or the X/26 underline (which
    // X/26 can also clear).
    auto getrennt_bei = [&](int unterstrich) { return unterstrich == 1 || (unterstrich != 0 && m.getrennt(c, r) == 1); };
    if (!roh) {
        if (lauf.mosaik) {
            if (code == 0x20) {
                lauf.gehalten = 0x20;
                lauf.gehalten_getrennt = false;
            } else if ((code >= 0x21 && code <= 0x3F) || (code >= 0x60 && code <= 0x7F)) {
                code = mosaik_code(code);
                lauf.gehalten = code;
                lauf.gehalten_getrennt = getrennt_bei(X26 ? m.unterstrich(c, r) : 2);
            }
        }
        lauf.blink_zaehler = blink_zaehler_weiter(lauf.blink_zaehler, blink);
        // The counter modulo 3 alongside, as the flash phases need it.
        lauf.blink_rest = blink > 16 ? (lauf.blink_rest == 2 ? 0 : lauf.blink_rest + 1) : 2;
    }

    // Cells under a double-height row and flashing cells under an enhancement
    // character are not drawn.
    zeichnen = wenn((blink == 0 || !X26 || m.zeichen_rang(c, r) == 0.0 || m.aktiv_zeichen(c, r)) &&
                        !(lauf.oben_hoch && unter_doppelhoch(c, r)),
                    pz::zeichnen_bit);
    if (zeichnen && blink > 0) plan.zeilen_stand[static_cast<std::size_t>(r)].blinkt = true;
    // The escape code switches the national subset for the rest of the row, drawn or
    // not; a held mosaic in its place keeps the subset.
    bool esc = code == 0x1B;
    if (zeichnen) {
        const int unterstrich = X26 ? m.unterstrich(c, r) : 2;
        const bool getrennt = getrennt_bei(unterstrich);
        const bool alpha = !lauf.mosaik || (code >= 0x40 && code <= 0x5F);
        unterstreichen = wenn(unterstrich == 1 && alpha, pz::unterstreichen_bit);
        const bool steuer_sichtbar = steuerzeichen && code < 0x20;
        trennung = wenn(lauf.mosaik && getrennt, pz::trennung_bit);
        // Spacing attributes show the held mosaic, in the form it was drawn in; Black
        // is one of them where it is a colour code, from level 1.5 on.
        const std::uint8_t erster_code = level >= level_15 ? 0x00 : 0x01;
        if (lauf.mosaik && lauf.halten && !steuerzeichen && code >= erster_code && code <= 0x1F && !rechte_haelfte) {
            code = lauf.gehalten;
            gehalten = pz::gehalten_bit;
            trennung = wenn(lauf.gehalten_getrennt, pz::trennung_bit);
            esc = false;
        }
        if (steuer_sichtbar) unterstreichen = 0;
        // A double-width cell has no room in column 39: it is drawn at normal width and
        // its own height, with what it holds.
        zelle_breit = wenn(breit && breit_moeglich(c), pz::zelle_breit_bit);
        glyphe_zeigen = wenn((code >= 0x20 || steuerzeichen) && !rechte_haelfte, pz::glyphe_zeigen_bit);
        glyphe = code;
        if (g0_nos != -1) {
            if (esc) lauf.subset = esc_umschalten(lauf.subset, g0_nos, zweit_nos);
            esc = false;
            const int national = noss_code(code, lauf.subset);
            if (national >= 0) national_glyphe = static_cast<std::uint8_t>(national);
        }
    } else {
        glyphe = code;
        untere_haelfte = wenn(unter_doppelhoch(c, r), pz::untere_haelfte_bit);
    }
    if (esc && g0_nos != -1) lauf.subset = esc_umschalten(lauf.subset, g0_nos, zweit_nos);

    // The stored codes that act from the next cell on, and the width the next cell's
    // double-width pairing reads.
    const std::uint8_t danach = gespeichert[c];
    if (danach <= 0x07) {
        lauf.mosaik = false;
        lauf.gehalten = 0x20;
        lauf.zelle.verdeckt = false;
    } else if (danach >= 0x10 && danach <= 0x17) {
        lauf.mosaik = true;
        lauf.zelle.verdeckt = false;
    } else if (danach == 0x1F) {
        lauf.halten = false;
    }
    if (!roh && danach >= 0x0C && danach <= 0x0F) groesse_wechseln(lauf, groesse_nach(danach, r, level, lauf.groesse));
    lauf.breit_schrift = breit != 0;
    // The right half of a double-width character is drawn with the character, in
    // its background; the code the covered cell holds acts on the cells after it.
    int hintergrund = a.hintergrund;
    if (rechte_haelfte)
        hintergrund = lauf.links_hintergrund;
    else
        lauf.links_hintergrund = a.hintergrund;
    plan_zelle& p = plan(c, r);
    p.glyphe = glyphe;
    p.national = national_glyphe;
    p.vordergrund = static_cast<std::int8_t>(a.vordergrund);
    p.hintergrund = static_cast<std::int8_t>(hintergrund);
    p.bits = static_cast<std::uint16_t>(zeichnen | glyphe_zeigen | rechte_haelfte | breit | hoch | zelle_breit |
                                        verdeckt | gehalten | trennung | unterstreichen | aktiv_darunter |
                                        blink_davor | untere_haelfte | wenn(blink > 0, pz::blinkt_bit) |
                                        lauf.blink_rest << 14);
    besucher.zelle(c, r, p);
}

inline bool unter_ait_seiten(const top_tafeln& top, const store::seitenspeicher& seite) {
    const auto& ait = top.top_ait_seiten;
    return std::find(ait.begin(), ait.end(), seite.kopf.tafel_nummer) != ait.end();
}

}  // namespace zeichenplan_lauf

// The character pass with a visitor that follows it: besucher.zeile_anfang(r) before
// the cells of a row, besucher.zelle(c, r, cell) as each is resolved, besucher.zeile_ende(r)
// after them; a full draw draws each cell the moment the pass has resolved it. The
// first argument says whether the planes only enhancement passes write are read
// (true_type) or taken at their reset values (false_type, for a model with
// ohne_erweiterung); the visitor is the one to know, when it reads planes too.
template <bool X26, class B>
void zeichen_laufen(std::bool_constant<X26>, const zellmodell& zellen, zeichenplan& plan,
                    const store::seitenspeicher& seite, const top_tafeln& top, int ttx_level, bool steuerzeichen,
                    bool voll, B& besucher) {
    using namespace zeichenplan_lauf;
    aufgeloeste_ebenen& eb = plan.ebenen;
    eb.hintergrund = zellen.hintergrund;
    eb.kasten = zellen.kasten;
    eb.verdeckt_x26 = zellen.verdeckt_x26;
    eb.doppelbreit_x26 = zellen.doppelbreit_x26;
    eb.unterstrich = zellen.unterstrich;
    eb.aktiv_zeichen = zellen.aktiv_zeichen;
    eb.zeichen_anfang = zellen.zeichen_anfang;
    eb.kopf_hintergrund = zellen.kopf_hintergrund;
    plan.zeilen_stand = {};
    plan.zeile_belegt = {};
    plan.vorscan_zeile = -1;
    plan.blink_zaehler = 2;
    plan.blink_gefunden = plan.verdeckt_gefunden = false;
    plan.letzte_breit = plan.letzte_hoch = false;
    plan.ttx_level = ttx_level;
    plan.steuerzeichen = steuerzeichen;

    pass<B, X26> p(besucher, plan, zellen, seite);
    p.rahmen.roh = rohe_seite(seite.art);
    p.rahmen.zeile24_leer = seite.art.fasttext_da && !seite.art.zeile24_zeigen;
    p.rahmen.schwarzersatz = seite.werte.schwarzersatz != 0;
    p.rahmen.hg_basis = seite.werte.hg_basis;
    p.rahmen.sonder = seite.kopf.eilmeldung || seite.kopf.untertitel;
    p.rahmen.top_tafel = top.top_btt_seite != "000";
    p.art.mot = seite.art.mot_seite;
    p.art.top = seite.art.top_seite;
    p.art.objekt = seite.art.objekt_seite;
    p.art.drcs_kennung = seite.art.drcs_kennung;
    p.art.ait = unter_ait_seiten(top, seite);
    p.art.btt = seite.kopf.tafel_nummer == top.top_btt_seite;
    p.art.einer = seite.kopf.seitennummer & 0x0F;
    p.hex_seite = seite.art.hex_seite;
    p.level = ttx_level;
    p.steuerzeichen = steuerzeichen;
    p.nur_blinkende = !voll;
    p.g0_nos = seite.bez.g0_nos;
    p.zweit_nos = seite.bez.zweit_nos;
    plan.roh = p.rahmen.roh;
    plan.zeile24_leer = p.rahmen.zeile24_leer;

    // Object definition pages show no rows of their own.
    if (!seite.art.objekt_seite) {
        const int von = std::max(seite.zeile_von, 0), bis = std::min(seite.zeile_bis, 24);
        for (int r = von; r <= bis; ++r) {
            // The row under a double-height row is covered; the next row of the page is
            // drawn in its place.
            if (plan.vorscan_zeile >= 0 && r == plan.vorscan_zeile + 1) {
                p.bedeckte_zeile = r;
                if (++r > bis) break;
            }
            if (r == p.letzte_doppelhoch_zeile + 1) {
                p.bedeckte_zeile = r;
                continue;
            }
            p.zeile(r);
        }
    }

    // Rows 1..24 no row of the page is drawn in (rows not transmitted among them)
    // keep their cells' backgrounds, resolved in the order of the cell resolution:
    // black gives way to the background base, then a transparent colour to the row
    // colour, so that the default row colour and the full screen colour cover every
    // row of the page.
    const bool schwarzersatz = seite.werte.schwarzersatz != 0;
    for (int r = 1; r <= 24; ++r) {
        if (plan.zeile_belegt[static_cast<std::size_t>(r)]) continue;
        const int zeilenfarbe = zellen.zeilenfarbe[static_cast<std::size_t>(r)];
        for (int c = 0; c < 40; ++c) {
            int h = eb.hintergrund(c, r);
            if (h == 0 && !schwarzersatz) h = seite.werte.hg_basis;
            h = farbe_ueber_kasten(h, zeilenfarbe, false, false);
            eb.hintergrund(c, r) = static_cast<std::int8_t>(h);
        }
    }
}

// The same, reading the enhancement planes only when the model may hold any.
template <class B>
void zeichen_laufen(const zellmodell& zellen, zeichenplan& plan, const store::seitenspeicher& seite,
                    const top_tafeln& top, int ttx_level, bool steuerzeichen, bool voll, B& besucher) {
    if (zellen.ohne_erweiterung)
        zeichen_laufen(std::false_type{}, zellen, plan, seite, top, ttx_level, steuerzeichen, voll, besucher);
    else
        zeichen_laufen(std::true_type{}, zellen, plan, seite, top, ttx_level, steuerzeichen, voll, besucher);
}

}  // namespace orvendo::compose
