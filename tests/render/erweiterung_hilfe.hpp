#pragma once
// Pages through the display driver with test fonts whose glyphs tell their font
// apart: every glyph of code 0x21 and above is one full-width line in a row of its
// own per font, so a pixel check shows what was drawn, from which font, and where.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/schrift.hpp"
#include "render/zeichenflaeche.hpp"
#include "store/treiber_hilfe.hpp"

namespace orvendo::test {

using bauer::tripel;

// Glyph row of each test font.
inline constexpr int zeile_g0g1 = 0, zeile_diakritik = 1, zeile_g2 = 2, zeile_g3 = 3, zeile_g2_65 = 4,
                     zeile_kyrillisch = 5, zeile_marke = 6;

constexpr int zeile_adresse(int r) { return r == 24 ? 40 : 40 + r; }
constexpr int ap(int c, int r) { return tripel(zeile_adresse(r), 0x04, c); }

struct erweiterung_bild : treiber_test {
    void SetUp() override {
        treiber_test::SetUp();
        for (const char* name : {"KestrinLatinG0G1", "KestrinLatinDiac", "KestrinLatinG2", "KestrinG3", "KestrinNOSS"})
            for (const bool breit : {false, true})
                for (const int groesse : {9, 18}) schrift_legen(std::string(name) + (breit ? " breit" : ""), groesse);
    }

    void schrift_legen(const std::string& name, int groesse) {
        auto s = std::make_unique<render::schrift>();
        const bool breit = name.ends_with(" breit");
        s->breite = breit ? 16 : 8;
        s->hoehe = groesse == 18 ? 20 : 10;
        const int zeile = name.starts_with("KestrinCyrillic") ? zeile_kyrillisch
                          : name.starts_with("KestrinLatinDiac") ? zeile_diakritik
                          : name.starts_with("KestrinLatinG2") ? zeile_g2
                          : name.starts_with("KestrinG3")      ? zeile_g3
                                                               : zeile_g0g1;
        const std::uint16_t linie = breit ? 0xFFFF : 0xFF;
        for (int c = 0x21; c < 256; ++c) {
            s->vorhanden[static_cast<std::size_t>(c)] = true;
            int r = zeile;
            if (name.starts_with("KestrinLatinG2") && c >= 0x40 && c <= 0x4F) r = zeile_marke;
            if (name.starts_with("KestrinLatinG2") && c == 0x65) r = zeile_g2_65;
            s->zeilen[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = linie;
        }
        p->bild.schriften.geladen[render::schrift_dateiname(name, groesse)] = std::move(s);
    }

    // Pixel (dx, dy) of page cell (column, row); columns may be negative or above 39 for the panels.
    farbe punkt(int spalte, int zeile, int dx, int dy) const {
        const int x = seite_x0 + 8 * (p->seite.werte.panel_spalten + spalte) + dx;
        return render::pixel_lesen(p->bild, x, 10 * zeile + dy);
    }
    farbe pal(int index) const { return p->anzeige.palette[static_cast<std::size_t>(index)]; }
    // Row `glyph_zeile` of the cell shows a drawn line in palette colour `farbe`.
    bool linie(int spalte, int zeile, int glyph_zeile, int farbe = 7) const {
        for (int dx = 0; dx < 8; ++dx)
            if (punkt(spalte, zeile, dx, glyph_zeile) != pal(farbe)) return false;
        return true;
    }
};

}  // namespace orvendo::test
