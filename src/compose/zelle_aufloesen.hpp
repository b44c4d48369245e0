#pragma once
// Colours, sizes and the conceal state of one cell, resolved at the moment it is
// drawn. Walks a row in column order and keeps a little state per row.
#include <cstdint>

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

// zeile: the stored row bytes; vorher_breit: the previous cell of the row was drawn
// with the wide font.
aufgeloeste_zelle zelle_aufloesen(zellmodell& zellen, zeilen_zustand& zustand,
                                  const seiten_rahmen& seite, const std::uint8_t* zeile,
                                  int spalte, int r, bool vorher_breit);

// The transparency and boxing rule for one colour of a cell in row r.
constexpr int farbe_ueber_kasten(int x, int zeilenfarbe, bool umrahmt, bool sonder) {
    if (sonder && !umrahmt) return farbe_aussen;
    if (x != farbe_transparent) return x;
    if (zeilenfarbe == farbe_transparent) return farbe_aussen;
    return umrahmt == sonder ? zeilenfarbe : farbe_aussen;
}

}  // namespace orvendo::compose
