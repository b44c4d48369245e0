#pragma once
// Colours, sizes and the conceal state of one cell, resolved by the character pass.
// Walks a row in column order and keeps a little state per row.
#include <array>
#include <cstdint>
#include <utility>

#include "common/typen.hpp"
#include "compose/zellmodell.hpp"

namespace orvendo::compose {

// What the page says about every cell of it.
struct seiten_rahmen {
    bool roh = false;            // raw page: no attributes, normal size, conceal untouched
    bool zeile24_leer = false;   // X/27/0 present with its row-24 bit clear
    bool schwarzersatz = false;  // black background colour substitution
    int hg_basis = 0;            // palette base of the background CLUT
    bool sonder = false;         // newsflash or subtitle page
    bool top_tafel = false;      // a TOP page table has been read; row 24 is built from it
};

// The planes as the character pass reads them, resolving into its plane: the model and the
// resolved planes each by one reference, so that a cell's planes are read at fixed
// offsets from two addresses. Without X26 the planes only enhancement passes write
// are known to hold their reset values (zellebenen::ohne_erweiterung): the resolution
// takes those values and does not read the planes.
template <bool X26 = true>
struct aufloese_sicht {
    using i8 = std::int8_t;
    static constexpr bool x26 = X26;
    const zellmodell& m;
    aufgeloeste_ebenen& a;
    int& kopf_hintergrund;
    const std::array<i8, 25>& zeilenfarbe;
    aufloese_sicht(const zellmodell& m_, aufgeloeste_ebenen& a_)
        : m(m_), a(a_), kopf_hintergrund(a_.kopf_hintergrund), zeilenfarbe(m_.zeilenfarbe) {}

    i8 vordergrund(int c, int r) const { return m.vordergrund(c, r); }
    i8 hintergrund(int c, int r) const { return m.hintergrund(c, r); }
    i8 vg_stufe1(int c, int r) const { return m.vg_stufe1(c, r); }
    i8 hg_stufe1(int c, int r) const { return m.hg_stufe1(c, r); }
    bool passiv_zeichen(int c, int r) const { return m.passiv_zeichen(c, r); }
    bool invers(int c, int r) const { return m.invers(c, r); }
    i8 verdeckt(int c, int r) const { return m.verdeckt(c, r); }
    i8 doppelbreit(int c, int r) const { return m.doppelbreit(c, r); }
    i8 doppelhoch(int c, int r) const { return m.doppelhoch(c, r); }
    i8 doppelhoch_x26(int c, int r) const { return m.doppelhoch_x26(c, r); }
    float zeichen_rang(int c, int r) const { return m.zeichen_rang(c, r); }
    bool aktiv_zeichen(int c, int r) const { return a.aktiv_zeichen(c, r); }
    i8& kasten(int c, int r) { return a.kasten(c, r); }
    i8& verdeckt_x26(int c, int r) { return a.verdeckt_x26(c, r); }
    i8& doppelbreit_x26(int c, int r) { return a.doppelbreit_x26(c, r); }
    bool& zeichen_anfang(int c, int r) { return a.zeichen_anfang(c, r); }
};

// Reset at every row start.
struct zeilen_zustand {
    int kasten_zaehler = 0;  // adjacent Start Box codes
    bool verdeckt = false;   // concealment in force
    int breit_lauf = 0;      // cells in a row drawn with the wide font
};

struct aufgeloeste_zelle {
    std::uint8_t zeichen = 0x20;
    int vordergrund = 7, hintergrund = 0;  // palette indices
    int doppelbreit = 0, doppelhoch = 0;   // 0, 1 or 2; only 1 means double
    bool verdeckt = false;
    bool verdeckt_gefunden = false;        // this cell makes the page one with concealed text
    int breit_lauf = 0;                    // even: the cell starts a character
};


// The transparency and boxing rule for one colour of a cell in row r.
constexpr int farbe_ueber_kasten(int x, int zeilenfarbe, bool umrahmt, bool sonder) {
    if (sonder && !umrahmt) return farbe_aussen;
    if (x != farbe_transparent) return x;
    if (zeilenfarbe == farbe_transparent) return farbe_aussen;
    return umrahmt == sonder ? zeilenfarbe : farbe_aussen;
}

// The colours a cell shows, from the two of its planes: inverse swaps them; a black
// background (index 0) gives way to `ersatz` on pages without black background colour
// substitution (the background base in the page, the row colour in a side panel);
// then the boxing rule takes both (farben_umrahmen). The cell loop and the
// enhancement characters resolve their colours alike; row 24 built from a TOP table
// takes its level 1 colours between the two steps.
struct zellfarben {
    int vordergrund = 7, hintergrund = 0;
};

constexpr zellfarben farben_tauschen(int vg, int hg, bool invers, bool schwarz_ersetzen, int ersatz) {
    zellfarben f{invers ? hg : vg, invers ? vg : hg};
    if (schwarz_ersetzen && f.hintergrund == 0) f.hintergrund = ersatz;
    return f;
}

constexpr zellfarben farben_umrahmen(zellfarben f, int zeilenfarbe, bool umrahmt, bool sonder) {
    return {farbe_ueber_kasten(f.vordergrund, zeilenfarbe, umrahmt, sonder),
            farbe_ueber_kasten(f.hintergrund, zeilenfarbe, umrahmt, sonder)};
}

// A double-width character needs the column after it: column 39 has none (nor have
// the side-panel columns after it), and draws at normal width.
constexpr bool breit_moeglich(int spalte) { return spalte <= 38; }

// Whether the resolution reads the planes only enhancement passes write through Z (a
// view that knows them to be at their reset values says so); the cell model does.
template <class Z>
constexpr bool x26_lesen() {
    if constexpr (requires { Z::x26; })
        return Z::x26;
    else
        return true;
}

// zeile: the stored row bytes; vorher_breit: the previous cell of the row was drawn
// with the wide font. Z is the cell model, or a view of it whose resolved planes,
// written here, are the character pass's own. Defined here so that the pass can
// inline it (once per cell). Without the enhancement planes the level 1 pass has
// given every cell of the rows walked rank 0 (stufe1_aufbauen).
template <class Z>
inline aufgeloeste_zelle zelle_aufloesen(Z& zellen, zeilen_zustand& zustand, const seiten_rahmen& seite,
                                         const std::uint8_t* zeile, int c, int r, bool vorher_breit) {
    aufgeloeste_zelle z;
    z.zeichen = zeile[c];
    if (r == 24 && seite.zeile24_leer) z.zeichen = 0x20;

    // Two adjacent Start Box codes open the box at the second; a third starts over.
    int& k = zustand.kasten_zaehler;
    if (z.zeichen == 0x0B && ++k == 3) k = 0;
    if (k == 2) zellen.kasten(c, r) = 1;
    if (z.zeichen == 0x0A) k = 0;
    if (k == 1 && z.zeichen != 0x0A && z.zeichen != 0x0B) k = 0;

    constexpr bool x26 = x26_lesen<Z>();
    const bool passiv = x26 && zellen.passiv_zeichen(c, r), invers = x26 && zellen.invers(c, r);
    const int vg = passiv ? zellen.vg_stufe1(c, r) : zellen.vordergrund(c, r);
    const int hg = passiv ? zellen.hg_stufe1(c, r) : zellen.hintergrund(c, r);
    zellfarben f = farben_tauschen(vg, hg, invers, !seite.schwarzersatz, seite.hg_basis);
    if (!seite.schwarzersatz && (invers ? vg : hg) == 0) zellen.kopf_hintergrund = seite.hg_basis;
    if (r == 24 && seite.top_tafel) {
        f.vordergrund = zellen.vg_stufe1(c, r);
        if (zellen.hg_stufe1(c, r) > 0) f.hintergrund = zellen.hg_stufe1(c, r);
    }
    f = farben_umrahmen(f, zellen.zeilenfarbe[static_cast<std::size_t>(r)], zellen.kasten(c, r) == 1, seite.sonder);
    z.vordergrund = f.vordergrund;
    z.hintergrund = f.hintergrund;

    if (seite.roh) {
        z.verdeckt = zustand.verdeckt;
        return z;
    }

    // Conceal: level 1 from the Conceal code to the next colour code; X/26 conceal
    // is lifted by a level 1 colour code for the rest of the row.
    const int verdeckt1 = zellen.verdeckt(c, r);
    int verdeckt26 = x26 ? zellen.verdeckt_x26(c, r) : 2;
    if (verdeckt1 == 1 || verdeckt26 == 1) {
        zustand.verdeckt = true;
        z.verdeckt_gefunden = true;
    }
    if (verdeckt1 == 0 && verdeckt26 == 1) {
        for (int cc = c; cc < 40; ++cc) zellen.verdeckt_x26(cc, r) = 2;
        verdeckt26 = 2;
        zustand.verdeckt = false;
    }
    if (verdeckt26 == 0) zustand.verdeckt = false;
    z.verdeckt = zustand.verdeckt;

    // Double width: the cell after a wide one is its right half, and so on in pairs.
    zustand.breit_lauf = vorher_breit ? zustand.breit_lauf + 1 : 0;
    if (vorher_breit) zellen.zeichen_anfang(c, r) = zustand.breit_lauf % 2 == 0;
    z.breit_lauf = zustand.breit_lauf;

    int w = zellen.doppelbreit(c, r), h = zellen.doppelhoch(c, r);
    const double rang = x26 ? zellen.zeichen_rang(c, r) : 0.0;
    if (x26 && zellen.aktiv_zeichen(c, r)) {
        if (w == 2) w = zellen.doppelbreit_x26(c, r);
        if (h == 2) h = zellen.doppelhoch_x26(c, r);
    }
    if (rang == 1.5 && zellen.doppelbreit_x26(c, r) == 1)
        zellen.doppelbreit_x26(c < 39 ? c + 1 : c, r) = 0;
    if (rang == 0.0) {
        if (w != 1) w = x26 ? zellen.doppelbreit_x26(c, r) : 2;
        if (h != 1) h = x26 ? zellen.doppelhoch_x26(c, r) : 2;
    }
    z.doppelbreit = w;
    z.doppelhoch = h;
    return z;
}

}  // namespace orvendo::compose
