#pragma once
// Fonts made in memory whose glyphs can be read back from the pixels: row 0 of
// glyph c holds the bits of c, the bottom row a mark in column 7 (and 15 in the
// wide cut), glyph 0xBF is a full block and the separation mask 0xC0 is row 4 plus
// column 3. A test reads back which code was drawn in which colours.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ablauf/programm.hpp"
#include "render/glyphen.hpp"

namespace orvendo::test {

inline render::schrift testschrift(bool breit, bool hoch) {
    render::schrift s;
    s.breite = breit ? 16 : 8;
    s.hoehe = hoch ? 20 : 10;
    const std::uint16_t voll = breit ? 0xFFFF : 0xFF;
    for (int c = 0; c < 256; ++c) {
        auto& g = s.zeilen[static_cast<std::size_t>(c)];
        s.vorhanden[static_cast<std::size_t>(c)] = true;
        g[0] = static_cast<std::uint16_t>(c);
        if (c != 0x20) g[static_cast<std::size_t>(s.hoehe - 1)] = static_cast<std::uint16_t>(breit ? 0x8080 : 0x80);
        if (c == 0xBF)
            for (int y = 0; y < s.hoehe; ++y) g[static_cast<std::size_t>(y)] = voll;
        if (c == 0xC0) {
            for (int y = 0; y < s.hoehe; ++y) g[static_cast<std::size_t>(y)] = 1 << 3;
            g[4] = voll;
        }
    }
    return s;
}

inline void testschriften_laden(render::zeichenflaeche& z, const std::string& familie = "Latin") {
    for (const bool breit : {false, true})
        for (const int groesse : {render::groesse_einfach, render::groesse_doppelt})
            for (const auto& name : {render::g0g1_schriftname(familie, breit), render::noss_schriftname(breit)})
                z.schriften.geladen[render::schrift_dateiname(name, groesse)] =
                    std::make_unique<render::schrift>(testschrift(breit, groesse == render::groesse_doppelt));
}

// What a cell shows, read back through the test font.
struct zellbild {
    int code = 0;      // bits of glyph row 0 that differ from the background
    farbe vg = 0, hg = 0;
};

inline zellbild zelle_lesen(const programm& p, int spalte, int zeile) {
    const int x = seite_x0 + 8 * (p.seite.werte.panel_spalten + spalte), y = 10 * zeile;
    zellbild b;
    b.hg = render::pixel_lesen(p.bild, x + 1, y + 5);
    b.vg = b.hg;
    for (int i = 7; i >= 0; --i) {
        const farbe f = render::pixel_lesen(p.bild, x + i, y);
        if (f != b.hg) {
            b.code |= 1 << i;
            b.vg = f;
        }
    }
    return b;
}

}  // namespace orvendo::test
