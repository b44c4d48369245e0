#include "render/seitentext.hpp"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "render/zeichensaetze.hpp"

namespace orvendo::render {

namespace {

// The Unicode replacement character, shown for content that has no code point of its own.
constexpr char32_t ersatz = U'\uFFFD';

// An unknown family name falls back to the first set, so the caller gets a valid reference in
// every case; the table must not be empty.
const zeichensatz& satz_suchen(const auto& saetze, std::string_view familie) {
    for (const auto& s : saetze)
        if (s.name == familie) return s;
    return saetze[0];  // Latin
}

// The tables start at 0x20, so code 0x41 reads entry 33. Codes outside 0x20-0x7F yield
// kein_zeichen, which zeichen_setzen turns into a blank.
char32_t aus_satz(const zeichensatz& s, int code) {
    if (code < 0x20 || code > 0x7F) return kein_zeichen;
    return s.zeichen[static_cast<std::size_t>(code - 0x20)];
}

// A character of a set, or a blank where the set leaves its position empty.
void zeichen_setzen(text_zelle& t, char32_t c) {
    if (c == kein_zeichen || c == U' ') {
        t.art = text_art::leer;
        t.zeichen = U' ';
    } else {
        t.art = text_art::text;
        t.zeichen = c;
    }
}

// The G3 set, 0x20-0x7F. Columns 2-3 and 6-7 are the smooth mosaics: the block
// diagonals between points of the sixel grid run in the set's own order through
// U+1FB3C-U+1FB67, except the four corner-to-corner triangles, which Unicode had
// before (U+25E2-U+25E5); then the quarter and three-quarter triangles, the eighth
// bars, the halftone and the full block. Columns 4-5 are the line drawing: light
// lines with the broad bar as heavy ones, the arcs as the light diagonals of
// U+1FBA0-U+1FBA7, discs, ring and arrows; 0x5F is blank.
constexpr std::array<char32_t, 96> g3_tabelle{
    // 0x20
    U'\U0001FB3C', U'\U0001FB3D', U'\U0001FB3E', U'\U0001FB3F', U'\U0001FB40', U'\u25E3', U'\U0001FB41', U'\U0001FB42',
    U'\U0001FB43', U'\U0001FB44', U'\U0001FB45', U'\U0001FB46', U'\U0001FB68', U'\U0001FB69', U'\U0001FB70', U'\u2592',
    // 0x30
    U'\U0001FB47', U'\U0001FB48', U'\U0001FB49', U'\U0001FB4A', U'\U0001FB4B', U'\u25E2', U'\U0001FB4C', U'\U0001FB4D',
    U'\U0001FB4E', U'\U0001FB4F', U'\U0001FB50', U'\U0001FB51', U'\U0001FB6A', U'\U0001FB6B', U'\U0001FB75', U'\u2588',
    // 0x40
    U'\u2537', U'\u252F', U'\u251D', U'\u2525', U'\U0001FBA4', U'\U0001FBA5', U'\U0001FBA6', U'\U0001FBA7',
    U'\U0001FBA0', U'\U0001FBA1', U'\U0001FBA2', U'\U0001FBA3', U'\u253F', U'\u2022', U'\u25CF', U'\u25CB',
    // 0x50
    U'\u2502', U'\u2500', U'\u250C', U'\u2510', U'\u2514', U'\u2518', U'\u251C', U'\u2524',
    U'\u252C', U'\u2534', U'\u253C', U'\u2B62', U'\u2B60', U'\u2B61', U'\u2B63', U' ',
    // 0x60
    U'\U0001FB52', U'\U0001FB53', U'\U0001FB54', U'\U0001FB55', U'\U0001FB56', U'\u25E5', U'\U0001FB57', U'\U0001FB58',
    U'\U0001FB59', U'\U0001FB5A', U'\U0001FB5B', U'\U0001FB5C', U'\U0001FB6C', U'\U0001FB6D', U'\U0001FB71', U'\U0001FB72',
    // 0x70
    U'\U0001FB5D', U'\U0001FB5E', U'\U0001FB5F', U'\U0001FB60', U'\U0001FB61', U'\u25E4', U'\U0001FB62', U'\U0001FB63',
    U'\U0001FB64', U'\U0001FB65', U'\U0001FB66', U'\U0001FB67', U'\U0001FB6E', U'\U0001FB6F', U'\U0001FB73', U'\U0001FB74',
};

void unabbildbar(text_zelle& t, text_art art) {
    t.art = art;
    t.zeichen = ersatz;
}

text_zelle zelle_lesen(const ebenen_zelle& e, const zeichenebene& ebene) {
    text_zelle t;
    t.getrennt = e.getrennt;
    t.verdeckt = e.verdeckt;
    t.doppelhoch = e.doppelhoch;
    t.doppelbreit = e.doppelbreit;
    t.untere_haelfte = e.untere_haelfte;
    t.rechte_haelfte = e.rechte_haelfte;
    t.blinkt = e.blinkt;
    t.vordergrund = e.vordergrund;
    t.hintergrund = e.hintergrund;
    switch (e.satz) {
        case zeichen_satz::leer:
            break;
        case zeichen_satz::g0:
            zeichen_setzen(t, aus_satz(satz_suchen(g0_saetze, ebene.g0_familie), e.code));
            break;
        case zeichen_satz::latein: {
            zeichen_setzen(t, aus_satz(g0_saetze[0], e.code));
            const char32_t marke = e.marke >= 0 && e.marke <= 15 ? aus_satz(g2_saetze[0], 0x40 + e.marke) : kein_zeichen;
            if (t.art == text_art::text && marke != kein_zeichen) t.marke = marke;
            break;
        }
        case zeichen_satz::national: {
            const int n = e.code / 16, k = e.code % 16;
            if (k < 13) zeichen_setzen(t, nationale_zeichen[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
            else unabbildbar(t, text_art::unabbildbar);
            break;
        }
        case zeichen_satz::mosaik:
            t.art = text_art::mosaik;
            t.muster = static_cast<std::uint8_t>(e.code & 0x3F);
            t.zeichen = sextant(t.muster);
            break;
        case zeichen_satz::g2: {
            const std::string& familie = ebene.g2_familie;
            // The euro sign takes the place of 0x56 in three of the G2 sets.
            if (e.code == 0x56 && (familie == "Latin" || familie == "Cyrillic" || familie == "Greek"))
                zeichen_setzen(t, U'€');
            else
                zeichen_setzen(t, aus_satz(satz_suchen(g2_saetze, familie), e.code));
            break;
        }
        case zeichen_satz::g3: {
            const char32_t c = g3_zeichen(e.code);
            if (c == ersatz) {
                unabbildbar(t, text_art::unabbildbar);
            } else if (c != U' ') {
                t.art = text_art::grafik;
                t.zeichen = c;
            }
            break;
        }
        case zeichen_satz::steuerzeichen:
            unabbildbar(t, text_art::unabbildbar);
            break;
        case zeichen_satz::drcs:
            unabbildbar(t, text_art::drcs);
            break;
    }
    return t;
}

// What a cell shows as text: its character and mark, or a space while its content
// is hidden or belongs to the character above.
bool sichtbar(const text_zelle& z, const text_optionen& o) {
    return z.art != text_art::leer && !z.untere_haelfte && (o.verdecktes_zeigen || !z.verdeckt);
}

void zelle_anhaengen(std::string& s, const text_zelle& z, const text_optionen& o) {
    if (z.art == text_art::mosaik && z.getrennt && o.getrennte_sextanten) {
        utf8_anhaengen(s, getrennter_sextant(z.muster));
        return;
    }
    utf8_anhaengen(s, z.zeichen);
    if (z.marke != 0) utf8_anhaengen(s, z.marke);
}

void rechts_kuerzen(std::string& s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

std::string farbe_css(farbe f) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(f & 0xFF),
                  static_cast<unsigned>((f >> 8) & 0xFF), static_cast<unsigned>((f >> 16) & 0xFF));
    return text;
}

std::string farbe_css(const std::array<farbe, palette_groesse>& palette, int index) {
    return farbe_css(palette[static_cast<std::size_t>(std::clamp(index, 0, palette_groesse - 1))]);
}

void html_zeichen(std::string& s, char32_t c) {
    switch (c) {
        case U'&': s += "&amp;"; break;
        case U'<': s += "&lt;"; break;
        case U'>': s += "&gt;"; break;
        case U'"': s += "&quot;"; break;
        default: utf8_anhaengen(s, c);
    }
}

// The six cells of a mosaic as background layers in the foreground colour.
std::string mosaik_regel(int muster) {
    static constexpr const char* orte[6] = {"0 0", "100% 0", "0 50%", "100% 50%", "0 100%", "100% 100%"};
    std::string bilder, lagen;
    for (int i = 0; i < 6; ++i) {
        if (!(muster >> i & 1)) continue;
        // Images and positions are parallel lists that CSS pairs by index, so both get their comma
        // at the same point. Pattern 5, bits 0 and 2, yields two gradients at "0 0" and "0 50%".
        // Pattern 0 would give empty lists, so callers start at 1.
        if (!bilder.empty()) {
            bilder += ',';
            lagen += ',';
        }
        bilder += "linear-gradient(var(--f),var(--f))";
        lagen += orte[i];
    }
    return ".m" + std::to_string(muster) + "{background-image:" + bilder + ";background-position:" + lagen + "}\n";
}

}  // namespace

char32_t sextant(std::uint8_t muster) {
    muster &= 0x3F;
    if (muster == 0) return U' ';
    if (muster == 63) return U'\u2588';  // full block
    if (muster == 21) return U'\u258C';  // left half block: the three left cells
    if (muster == 42) return U'\u2590';  // right half block
    // Sextant-n names the cells set (1 top left ... 6 bottom right); the two halves
    // above are left out of the run.
    const int index = muster - 1 - (muster > 21 ? 1 : 0) - (muster > 42 ? 1 : 0);
    return static_cast<char32_t>(0x1FB00 + index);
}

char32_t getrennter_sextant(std::uint8_t muster) {
    muster &= 0x3F;
    return muster == 0 ? U' ' : static_cast<char32_t>(0x1CE50 + muster);
}

char32_t g3_zeichen(int code) {
    if (code < 0x20 || code > 0x7F) return ersatz;
    return g3_tabelle[static_cast<std::size_t>(code - 0x20)];
}

seitentext seitentext_lesen(const zeichenebene& ebene) {
    seitentext t;
    for (int r = 0; r < seitentext::zeilen; ++r)
        for (int c = 0; c < seitentext::spalten; ++c) t(c, r) = zelle_lesen(ebene(c, r), ebene);
    return t;
}

std::string als_text(const seitentext& t, const text_optionen& o) {
    std::string s;
    for (int r = 0; r < seitentext::zeilen; ++r) {
        std::string zeile;
        for (int c = 0; c < seitentext::spalten; ++c) {
            const text_zelle& z = t(c, r);
            if (z.rechte_haelfte) continue;
            if (sichtbar(z, o))
                zelle_anhaengen(zeile, z, o);
            else
                zeile += ' ';
        }
        rechts_kuerzen(zeile);
        s += zeile;
        s += '\n';
    }
    return s;
}

std::string als_suchtext(const seitentext& t) {
    std::string s;
    for (int r = 0; r < seitentext::zeilen; ++r) {
        std::string zeile;
        for (int c = 0; c < seitentext::spalten; ++c) {
            const text_zelle& z = t(c, r);
            if (z.rechte_haelfte) continue;
            if (z.art == text_art::text && !z.untere_haelfte) {
                zelle_anhaengen(zeile, z, {});
            } else if (!zeile.empty() && zeile.back() != ' ') {
                zeile += ' ';
            }
        }
        rechts_kuerzen(zeile);
        if (zeile.empty()) continue;
        if (!s.empty()) s += '\n';
        s += zeile;
    }
    return s;
}

std::string als_html(const seitentext& t, const std::array<farbe, palette_groesse>& palette,
                     const text_optionen& o, const std::string& titel, farbe rand) {
    std::array<bool, 64> muster_da{};
    for (const text_zelle& z : t.zellen)
        if (z.art == text_art::mosaik && sichtbar(z, o)) muster_da[z.muster] = true;

    // A cell is --b wide and 1.25 times that high, as the 8 x 10 pixels of a cell
    // on screen, and the page has the 8 columns of the screen's border on either
    // side: the page keeps the picture's proportions in whatever monospace font the
    // browser takes. The glyphs keep theirs; the letter spacing fills the cell.
    // Rows are blocks of inline blocks with no white space between any of them: in
    // preformatted text a line break between two rows would be a line of its own.
    std::string s =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    for (const char c : titel) html_zeichen(s, static_cast<unsigned char>(c) < 0x80 ? static_cast<char32_t>(c) : U'?');
    s += "</title>\n<style>\n"
         "body{background:#202020;margin:1em}\n"
         ".seite{display:inline-block;font-family:monospace;font-size:20px;--b:1.5ch;--h:calc(var(--b)*1.25);"
         "line-height:var(--h);white-space:pre;unicode-bidi:bidi-override;direction:ltr;"
         "padding:0 calc(var(--b)*8);background:" + farbe_css(rand) + "}\n"
         // Cells of whole pixels where the browser can round: mosaics of neighbouring
         // cells then meet without a hairline between them.
         "@supports (width:round(1.5ch,1px)){.seite{--b:round(1.5ch,1px)}}\n"
         ".z{display:block;height:var(--h)}\n"
         ".c,.r{display:inline-block;height:var(--h);vertical-align:top}\n"
         ".c{width:var(--b);text-align:center}\n"
         // A run of plain cells: each glyph followed by the rest of its cell, half of
         // that before the first one so that the glyphs stand in the middle.
         ".r{letter-spacing:calc(var(--b) - 1ch);padding-left:calc((var(--b) - 1ch)/2);"
         "margin-right:calc((1ch - var(--b))/2)}\n"
         ".w{width:calc(var(--b)*2)}\n"
         ".h{transform:scaleY(2);transform-origin:top;position:relative}\n"
         ".w>span{display:inline-block;width:var(--b);transform:scaleX(2);transform-origin:left}\n"
         // The blocks overlap a little: laid edge to edge, rounding leaves hairlines.
         ".m{color:transparent;background-repeat:no-repeat;background-size:51% 34.5%}\n"
         // Separated mosaics: smaller blocks, so the background shows between them.
         ".g{background-size:40% 26%}\n";
    for (int m = 1; m < 64; ++m)
        if (muster_da[static_cast<std::size_t>(m)]) s += mosaik_regel(m);
    s += "</style>\n</head>\n<body>\n<div class=\"seite\">";

    for (int r = 0; r < seitentext::zeilen; ++r) {
        s += "<div class=\"z\">";
        // Every row is 40 cells: a double-width cell takes the right half beside it
        // (none at the last column), any other right half is a blank of its own.
        auto breit_an = [&](int spalte) {
            return spalte + 1 < seitentext::spalten && t(spalte + 1, r).rechte_haelfte;
        };
        int c = 0;
        while (c < seitentext::spalten) {
            const text_zelle& z = t(c, r);
            const bool zeigen = sichtbar(z, o) && !z.rechte_haelfte;
            const std::string vg = farbe_css(palette, z.vordergrund), hg = farbe_css(palette, z.hintergrund);
            const bool mosaik = zeigen && z.art == text_art::mosaik;
            const bool breit = zeigen && z.doppelbreit && breit_an(c);
            if (mosaik || (zeigen && (z.doppelhoch || breit))) {
                s += "<span class=\"c";
                if (breit) s += " w";
                if (z.doppelhoch) s += " h";
                if (mosaik)
                    s += std::string(" m m") + std::to_string(z.muster) + (z.getrennt ? " g" : "") +
                         "\" aria-hidden=\"true\" style=\"--f:" + vg;
                else s += "\" style=\"color:" + vg;
                s += ";background-color:" + hg + "\">";
                if (breit && !mosaik) s += "<span>";
                html_zeichen(s, z.zeichen);
                if (z.marke != 0 && !mosaik) utf8_anhaengen(s, z.marke);
                if (breit && !mosaik) s += "</span>";
                s += "</span>";
                c += breit ? 2 : 1;
                continue;
            }
            // A run of cells of plain size in one colour pair.
            s += "<span class=\"r\" style=\"color:" + vg + ";background-color:" + hg + "\">";
            while (c < seitentext::spalten) {
                const text_zelle& n = t(c, r);
                const bool n_zeigen = sichtbar(n, o) && !n.rechte_haelfte;
                if (n.vordergrund != z.vordergrund || n.hintergrund != z.hintergrund ||
                    (n_zeigen && (n.art == text_art::mosaik || n.doppelhoch || (n.doppelbreit && breit_an(c)))))
                    break;
                if (n_zeigen) {
                    html_zeichen(s, n.zeichen);
                    if (n.marke != 0) utf8_anhaengen(s, n.marke);
                } else {
                    s += ' ';
                }
                ++c;
            }
            s += "</span>";
        }
        s += "</div>";
    }
    s += "</div>\n</body>\n</html>\n";
    return s;
}

// The lead byte tells the length and each following byte carries six bits: U+20AC becomes E2 82
// AC, and the sextants from U+1FB00 on take four bytes, starting F0 9F AC 80. c must be a valid
// code point, as nothing is checked here.
void utf8_anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace orvendo::render
