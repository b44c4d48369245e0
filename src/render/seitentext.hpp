#pragma once
// The text of the page on screen: the character plane read as Unicode, one cell at a
// time, and the forms made from it: plain UTF-8 text (export and clipboard), one
// self-contained HTML file, and the search text of the catalogue (mosaics left out).
//
//   const render::seitentext t = render::seitentext_lesen(p.zeichen_ebene);
//   std::string txt = render::als_text(t, {.verdecktes_zeigen = !p.anzeige.verdecken});
//   std::string html = render::als_html(t, p.anzeige.palette, {...});
//   std::string such = render::als_suchtext(t);
#include <array>
#include <cstdint>
#include <string>

#include "common/typen.hpp"
#include "render/zeichenebene.hpp"

namespace orvendo::render {

enum class text_art : std::uint8_t {
    leer,         // background only
    text,         // a character with a Unicode form (letters, digits, signs, G2)
    mosaik,       // a G1 block mosaic; muster holds its six cells
    grafik,       // a G3 smooth mosaic or line drawing with a Unicode form: written, never searched
    drcs,         // a downloaded character: no Unicode form
    unabbildbar,  // a glyph without a Unicode form (visible control codes, gaps in a set)
};

struct text_zelle {
    text_art art = text_art::leer;
    char32_t zeichen = U' ';    // the character; U+FFFD for DRCS and unmappable cells
    char32_t marke = 0;         // a combining diacritical mark after it, 0 for none
    std::uint8_t muster = 0;    // mosaics: bit 0 top left, 1 top right, 2, 3 middle, 4, 5 bottom
    bool getrennt = false;      // separated mosaic
    bool verdeckt = false;      // concealed text
    bool doppelhoch = false, doppelbreit = false;
    bool untere_haelfte = false;   // the lower half of the double-height character above
    bool rechte_haelfte = false;   // the right half of the double-width character to the left
    bool blinkt = false;
    int vordergrund = 7, hintergrund = 0;  // palette indices
};

struct seitentext {
    static constexpr int spalten = zeichenebene::spalten, zeilen = zeichenebene::zeilen;
    std::array<text_zelle, spalten * zeilen> zellen{};
    const text_zelle& operator()(int spalte, int zeile) const {
        return zellen[static_cast<std::size_t>(zeile * spalten + spalte)];
    }
    text_zelle& operator()(int spalte, int zeile) { return zellen[static_cast<std::size_t>(zeile * spalten + spalte)]; }
};

seitentext seitentext_lesen(const zeichenebene& ebene);

// The Unicode form of a block mosaic: the sextants of Symbols for Legacy Computing
// (U+1FB00-U+1FB3B), with the half and full blocks and the space where Unicode
// already had them.
char32_t sextant(std::uint8_t muster);
// A separated block mosaic: the separated sextants of the Symbols for Legacy
// Computing Supplement (Unicode 16, U+1CE51-U+1CE8F, no gaps); the space for none.
char32_t getrennter_sextant(std::uint8_t muster);

// A G3 character (0x20-0x7F): the smooth mosaics as the block diagonals, triangles
// and eighth bars of Symbols for Legacy Computing, the line drawing as box drawing
// (U+2500, with the light diagonals of U+1FBA0), discs and arrows; U+FFFD outside
// the set.
char32_t g3_zeichen(int code);

struct text_optionen {
    bool verdecktes_zeigen = true;  // as on screen: concealed text shown unless hidden
    // Separated mosaics as separated sextants (Unicode 16); false writes them as
    // contiguous ones, for fonts without the newer characters.
    bool getrennte_sextanten = true;
};

// 25 lines of UTF-8, each ended by "\n", trailing spaces dropped. Mosaics as
// sextants, separated ones as separated sextants unless asked otherwise, G3
// characters by their Unicode forms, DRCS and unmappable cells as U+FFFD,
// double-height text once (its lower row is blank), the right half of a
// double-width character left out.
std::string als_text(const seitentext& t, const text_optionen& o = {});

// The page as one HTML file with its colours and mosaics: the text can be selected
// and read aloud, the mosaics are drawn and hidden from screen readers. The page
// stands in a border of the screen's width in the colour rand (0x00BBGGRR), so
// that it has the proportions of the picture.
std::string als_html(const seitentext& t, const std::array<farbe, palette_groesse>& palette,
                     const text_optionen& o = {}, const std::string& titel = "", farbe rand = 0);

// The words of the page for searching: text only (mosaics, DRCS and unmappable
// cells become spaces), concealed text included, runs of spaces folded into one,
// lines joined by "\n", empty lines left out.
std::string als_suchtext(const seitentext& t);

// A code point as UTF-8.
void utf8_anhaengen(std::string& s, char32_t c);

}  // namespace orvendo::render
