/*
 * Fills a table of 256 glyphs for each font and prints every table as BDF text in four cuts.
 * Characters go through one lookup that tries the drawings, then the source font, and records a
 * message when both fail; mosaics come from geometry. Building goes on after a missing glyph, so
 * one run reports them together. The tables hold 8 x 10 glyphs throughout, and doubling happens
 * while the text is printed. The diacritic font starts as a copy of the first font built, so that
 * one must come first.
 */
#include "schriften.hpp"

#include <cstdio>

#include "mosaik.hpp"
#include "render/schrift.hpp"
#include "render/zeichensaetze.hpp"

namespace orvendo::schriftbau {

using render::g0_saetze;
using render::g2_saetze;
using render::kein_zeichen;
using render::nationale_zeichen;
using render::zeichensatz;

namespace {

// Holds references, so the source, the drawings and the message list must outlive it.
struct bauer {
    quellschrift& quelle;
    const zeichnungen& bilder;
    std::vector<std::string>& fehler;

    std::optional<glyphe> zeichnung(std::string_view schluessel) const {
        if (auto it = bilder.find(schluessel); it != bilder.end()) return it->second;
        return std::nullopt;
    }

    // A drawing of ours wins over the source font.
    std::optional<glyphe> text(char32_t c) {
        // An empty glyph is not the same as none: the code still gets a blank character in the BDF
        // text, and no message.
        if (c == kein_zeichen || c == U' ') return glyphe{};
        if (auto g = zeichnung(unicode_schluessel(c))) return g;
        if (auto g = quellglyphe(quelle, c)) return g;
        fehler.push_back("no glyph for " + unicode_schluessel(c));
        return std::nullopt;
    }

    // Mark k (1-15) as it sits over a capital of the diacritic font: marks above
    // start at the top row, marks below end at the bottom row.
    std::optional<glyphe> marke(int k) {
        // The index is the low digit of the mark's code in column 4 of a G2 set: 0x48 takes entry
        // 8, the diaeresis.
        static constexpr char32_t marken[16] = {0,      0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307,
                                                0x0308, 0x0323, 0x030A, 0x0327, 0x0332, 0x030B, 0x0328, 0x030C};
        if (k == 0) return glyphe{};
        auto g = text(marken[k]);
        // A glyph without ink must leave here, because the two row searches below stop at nothing
        // but a set row.
        if (!g || g->leer()) return g;
        int oben = 0, unten = 9;
        while (!g->zeilen[static_cast<std::size_t>(oben)]) ++oben;
        while (!g->zeilen[static_cast<std::size_t>(unten)]) --unten;
        // Dot below, cedilla, low line and ogonek. If the ink of one ends in row 8, it moves by 9
        // - 8 = 1 row; a mark above that starts in row 2 moves by -2.
        const bool darunter = k == 9 || k == 11 || k == 12 || k == 14;
        return verschieben(*g, darunter ? 9 - unten : -oben);
    }

    // A capital shaped to leave room for a mark above: the body of one of the
    // source font's own precomposed capitals with a one-row mark (diaeresis, dot
    // above, macron), which stands in rows 2-7 under the mark in row 0; a letter
    // without one is shortened by a row.
    std::optional<glyphe> diakritik_basis(char c) {
        // Indexed by letter from A. Several candidates are tried in order, and an empty entry
        // leads straight to the shortening below.
        static constexpr std::u32string_view mit_marke[26] = {
            U"ÄĀ", U"\u1E02", U"Ċ", U"\u1E0A", U"ËĖĒ", U"\u1E1E", U"Ġ", U"\u1E26\u1E22", U"ÏĪİ",
            U"", U"", U"", U"\u1E40", U"\u1E44", U"ÖŌ", U"\u1E56", U"", U"\u1E58", U"\u1E60",
            U"\u1E6A", U"ÜŪ", U"", U"\u1E84\u1E86", U"\u1E8C\u1E8A", U"Ÿ\u1E8E", U"Ż"};
        // The dotless forms keep the letter's own dot from meeting the mark.
        if (c == 'i') return text(U'ı');
        if (c == 'j') return text(0x0237);
        auto basis = text(static_cast<char32_t>(c));
        // Small letters stay as they are, and a missing letter has already been reported by
        // text().
        if (c < 'A' || c > 'Z' || !basis) return basis;
        for (char32_t m : mit_marke[c - 'A']) {
            // Asks the source font directly: a missing candidate is no error, and a drawing of the
            // precomposed letter is not considered here.
            auto g = quellglyphe(quelle, m);
            // Ink in row 0, a blank row 1 and ink in row 2 show a one-row mark clear of the body,
            // so blanking row 0 leaves the bare letter.
            if (g && g->zeilen[0] && !g->zeilen[1] && g->zeilen[2]) {
                g->zeilen[0] = 0;
                return g;
            }
        }
        // Drop the first row (from the top) that repeats the one below it, else
        // the middle row.
        glyphe g = *basis;
        // Row 4 goes when no two neighbours among rows 1 to 7 are equal.
        int weg = 4;
        for (int y = 1; y < 7; ++y)
            if (g.zeilen[static_cast<std::size_t>(y)] == g.zeilen[static_cast<std::size_t>(y + 1)]) {
                weg = y;
                break;
            }
        // Rows above the dropped one move down by one, and those below keep their place. With rows
        // 3 and 4 equal, row 3 takes row 2, row 2 takes row 1, and a letter that began in row 1
        // now begins in row 2 on the same baseline.
        for (int y = weg; y > 0; --y) g.zeilen[static_cast<std::size_t>(y)] = g.zeilen[static_cast<std::size_t>(y - 1)];
        g.zeilen[0] = g.zeilen[1] = 0;
        return g;
    }
};

std::string glyphname(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "uni%04X", static_cast<unsigned>(c));
    return text;
}

// Two capital hex digits: "steuer-" and 27 give "steuer-1B", which must match the key in the
// drawings exactly.
std::string codename(const char* vorsilbe, int code) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%02X", vorsilbe, static_cast<unsigned>(code));
    return text;
}

// A code without a character is named after the code, since a name made from kein_zeichen would
// repeat within the font.
void text_setzen(bauer& b, bauschrift& s, int code, char32_t c) {
    s.glyphen[static_cast<std::size_t>(code)] = b.text(c);
    s.runden[static_cast<std::size_t>(code)] = true;
    s.glyphnamen[static_cast<std::size_t>(code)] = (c == kein_zeichen) ? codename("leer", code) : glyphname(c);
}

void mosaik_setzen(bauschrift& s, int code, const glyphe& g, const char* vorsilbe) {
    s.glyphen[static_cast<std::size_t>(code)] = g;
    s.runden[static_cast<std::size_t>(code)] = false;
    s.glyphnamen[static_cast<std::size_t>(code)] = codename(vorsilbe, code);
}

bauschrift g0g1_schrift(bauer& b, const zeichensatz& satz) {
    bauschrift s;
    s.name = "Kestrin" + std::string(satz.name) + "G0G1";
    for (int code = 0; code < 0x20; ++code) {
        const std::string schluessel = codename("steuer-", code);
        // A missing symbol is reported and its code stays empty; the other codes are still filled.
        s.glyphen[static_cast<std::size_t>(code)] = b.zeichnung(schluessel);
        if (!s.glyphen[static_cast<std::size_t>(code)]) b.fehler.push_back("no drawing " + schluessel);
        // The attribute symbols are pictures: rounding would bend their frames and arrows.
        s.runden[static_cast<std::size_t>(code)] = false;
        s.glyphnamen[static_cast<std::size_t>(code)] = codename("steuer", code);
    }
    for (int code = 0x20; code < 0x80; ++code) text_setzen(b, s, code, satz.zeichen[static_cast<std::size_t>(code - 0x20)]);
    // Font codes 0x80-0x9F hold mosaic codes 0x20-0x3F, and 0xA0-0xBF hold 0x60-0x7F: 0xA5 - 0x40
    // = 0x65. The two ranges differ in bit 6, the bottom right sixel.
    for (int code = 0x80; code < 0xA0; ++code) mosaik_setzen(s, code, block_mosaik(code - 0x60), "mosaik");
    for (int code = 0xA0; code < 0xC0; ++code) mosaik_setzen(s, code, block_mosaik(code - 0x40), "mosaik");
    mosaik_setzen(s, 0xC0, trennmaske(), "maske");
    return s;
}

bauschrift g2_schrift(bauer& b, const zeichensatz& satz) {
    bauschrift s;
    s.name = "Kestrin" + std::string(satz.name) + "G2";
    for (int code = 0x20; code < 0x80; ++code) text_setzen(b, s, code, satz.zeichen[static_cast<std::size_t>(code - 0x20)]);
    // Replaces just the glyphs of 0x41-0x4F by the shifted marks; the names and the rounding set
    // by text_setzen stay.
    if (satz.zeichen[0x40 - 0x20] == kein_zeichen)  // a G2 set with the marks in column 4
        for (int k = 1; k < 16; ++k) s.glyphen[static_cast<std::size_t>(0x40 + k)] = b.marke(k);
    return s;
}

}  // namespace

bau_ergebnis schriften_bauen(quellschrift& quelle, const zeichnungen& bilder) {
    bau_ergebnis e;
    bauer b{quelle, bilder, e.fehler};
    for (const auto& satz : g0_saetze) e.schriften.push_back(g0g1_schrift(b, satz));

    bauschrift noss;
    noss.name = "KestrinNOSS";
    // The set is the high digit and the position the low one: set 2, position 5 is code 0x25.
    // Codes ending in D, E or F stay empty.
    for (int n = 0; n < 16; ++n)
        for (int k = 0; k < 13; ++k) text_setzen(b, noss, 16 * n + k, nationale_zeichen[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
    e.schriften.push_back(noss);

    for (const auto& satz : g2_saetze) {
        e.schriften.push_back(g2_schrift(b, satz));
        if (satz.name == "Latin") {
            // The euro sign, drawn in place of the ECU sign 0x56 of the G2 sets.
            auto& latin = e.schriften.back();
            // Overwrites the glyph, name and rounding that g2_schrift gave this code. The
            // reference into the vector must not be used after the next push_back.
            text_setzen(b, latin, 0x65, U'€');
        }
    }

    bauschrift g3;
    g3.name = "KestrinG3";
    for (int code = 0x20; code < 0x80; ++code) {
        auto g = g3_zeichen(code);
        const std::string schluessel = codename("g3-", code);
        // A drawing is looked up just for codes the geometry leaves open, so it cannot replace a
        // computed glyph.
        if (!g) g = b.zeichnung(schluessel);
        if (g)
            mosaik_setzen(g3, code, *g, "g3_");
        else
            e.fehler.push_back("no drawing " + schluessel);
    }
    e.schriften.push_back(g3);

    bauschrift diak = e.schriften.front();  // KestrinLatinG0G1
    diak.name = "KestrinLatinDiac";
    for (int code = 0; code < 256; ++code)
        if (code < 0x20 || code >= 0x80) {
            // Codes 0x20-0x7F survive from the copy, so digits and punctuation match the first
            // font; control symbols, mosaics and the mask go.
            diak.glyphen[static_cast<std::size_t>(code)].reset();
            diak.glyphnamen[static_cast<std::size_t>(code)].clear();
        }
    // The range from 'A' to 'z' also spans six signs between the alphabets, which the test leaves
    // as copied.
    for (char c = 'A'; c <= 'z'; ++c)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            diak.glyphen[static_cast<std::size_t>(c)] = b.diakritik_basis(c);
            diak.glyphnamen[static_cast<std::size_t>(c)] = codename("diak", c);
        }
    e.schriften.push_back(diak);
    return e;
}

// Size 18 gives cells of 20 rows; other sizes get 10.
std::string bdf_text(const bauschrift& s, bool breit, int groesse) {
    const int breite = breit ? 16 : 8, hoehe = groesse == 18 ? 20 : 10;
    const int unten = hoehe / 5;  // the baseline sits 2 (4) rows above the bottom
    const std::string name = s.name + (breit ? " breit" : "");
    int anzahl = 0;
    // CHARS must equal the number of STARTCHAR records, so this counts by the same condition that
    // the loop below uses to skip codes.
    for (const auto& g : s.glyphen) anzahl += g.has_value();
    std::string t;
    char zeile[160];
    // A line longer than the buffer would be cut and lose its line break, so formats and names
    // must fit in 159 characters.
    auto schreiben = [&](const char* format, auto... werte) {
        std::snprintf(zeile, sizeof zeile, format, werte...);
        t += zeile;
    };
    std::string xlfd = s.name + (breit ? "Breit" : "");
    t += "STARTFONT 2.1\n";
    t += "COMMENT Made by orvendo-fontgen from misc-fixed 6x10 and the drawings in fonts/zeichnungen.\n";
    // Point size and average width are in tenths: the wide cut of size 18 gets 20-180 and C-160.
    // The family here takes "Breit" without a space, unlike FAMILY_NAME.
    schreiben("FONT -Orvendo-%s-Medium-R-Normal--%d-%d-75-75-C-%d-FontSpecific-0\n", xlfd.c_str(), hoehe, groesse * 10,
              breite * 10);
    schreiben("SIZE %d 75 75\n", groesse);
    schreiben("FONTBOUNDINGBOX %d %d 0 %d\n", breite, hoehe, -unten);
    t += "STARTPROPERTIES 5\n";
    schreiben("FAMILY_NAME \"%s\"\n", name.c_str());
    schreiben("PIXEL_SIZE %d\n", hoehe);
    schreiben("FONT_ASCENT %d\n", hoehe - unten);
    schreiben("FONT_DESCENT %d\n", unten);
    t += "DEFAULT_CHAR 32\n";
    t += "ENDPROPERTIES\n";
    schreiben("CHARS %d\n", anzahl);
    for (int code = 0; code < 256; ++code) {
        const auto& roh = s.glyphen[static_cast<std::size_t>(code)];
        if (!roh) continue;
        glyphe g = *roh;
        // Rounding applies to the height doubling alone; at size 9 the flag has no effect.
        if (groesse == 18) g = doppelt_hoch(g, s.runden[static_cast<std::size_t>(code)]);
        if (breit) g = doppelt_breit(g);
        const std::string& gn = s.glyphnamen[static_cast<std::size_t>(code)];
        schreiben("STARTCHAR %s\n", gn.empty() ? codename("c", code).c_str() : gn.c_str());
        schreiben("ENCODING %d\n", code);
        // The width in thousandths of the cell height: 8 * 1000 / 10 = 800 for the normal cut of
        // size 9.
        schreiben("SWIDTH %d 0\n", breite * 1000 / hoehe);
        schreiben("DWIDTH %d 0\n", breite);
        schreiben("BBX %d %d 0 %d\n", breite, hoehe, -unten);
        t += "BITMAP\n";
        for (int y = 0; y < hoehe; ++y) {
            // The leftmost pixel is the highest bit: x = 0 sets 0x80 in a normal row and 0x8000 in
            // a wide one, so the two or four hex digits need no padding.
            unsigned bits = 0;
            for (int x = 0; x < breite; ++x)
                if (g.punkt(x, y)) bits |= 1u << (breite - 1 - x);
            schreiben(breit ? "%04X\n" : "%02X\n", bits);
        }
        t += "ENDCHAR\n";
    }
    t += "ENDFONT\n";
    return t;
}

std::vector<bdf_datei> alle_schnitte(const std::vector<bauschrift>& schriften) {
    std::vector<bdf_datei> d;
    for (const auto& s : schriften)
        for (int groesse : {9, 18})
            for (bool breit : {false, true})
                d.push_back({render::schrift_dateiname(s.name + (breit ? " breit" : ""), groesse), bdf_text(s, breit, groesse)});
    return d;
}

}  // namespace orvendo::schriftbau
