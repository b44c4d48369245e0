// Glyph drawing: the glyph box in the background colour (opaque text), then the set
// bits of the glyph's row masks in the foreground colour, then the underline.
#include <array>
#include <bit>

#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

namespace {

// Italic leans the top of the glyph to the right: 3 pixels over the top rows of a
// 10-row box, none at the bottom row.
int kursiv_versatz(int gy, int hoehe) { return ((hoehe - 1 - gy) * 4) / hoehe; }

// Transparent, bold, italic or clipped glyphs, boxes of other widths, and every glyph
// when the framebuffer is to be written pixel by pixel.
#if defined(__GNUC__)
__attribute__((noinline))
#elif defined(_MSC_VER)
__declspec(noinline)
#endif
void glyphe_einzeln(zeichenflaeche& z, int x, int y, const schrift& s, std::uint8_t code) {
    const rechteck kasten = rechteck_beschneiden(z, {x, y, x + s.breite - 1, y + s.hoehe - 1});
    if (!z.transparent && !kasten.leer()) {
        for (int py = kasten.y1; py <= kasten.y2; ++py) {
            farbe* zeile = z.pixel.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(z.breite);
            for (int px = kasten.x1; px <= kasten.x2; ++px) zeile[px] = z.hintergrund;
        }
    }
    const farbe vg = z.vordergrund;
    if (s.vorhanden[code]) {
        // Bold and italic may reach a few pixels right of the box; clip to the buffer only.
        const rechteck flaeche = rechteck_beschneiden(z, {x, y, x + s.breite + 4, y + s.hoehe - 1});
        const auto& masken = s.zeilen[code];
        for (int gy = 0; gy < s.hoehe; ++gy) {
            const int py = y + gy;
            if (py < flaeche.y1 || py > flaeche.y2) continue;
            unsigned maske = masken[static_cast<std::size_t>(gy)];
            if (z.fett) maske |= maske << 1;
            const int x0 = x + (z.kursiv ? kursiv_versatz(gy, s.hoehe) : 0);
            farbe* zeile = z.pixel.data() + static_cast<std::size_t>(py) * static_cast<std::size_t>(z.breite);
            while (maske) {
                const int px = x0 + std::countr_zero(maske);
                maske &= maske - 1;
                if (px >= flaeche.x1 && px <= flaeche.x2) zeile[px] = vg;
            }
        }
    }
}

constexpr std::array<std::uint16_t, 20> keine_pixel{};

// Every glyph but the plain opaque one: the writer of its box where it is opaque and
// inside the buffer, else pixel by pixel; then the underline.
#if defined(__GNUC__)
__attribute__((noinline))
#elif defined(_MSC_VER)
__declspec(noinline)
#endif
void zeichen_allgemein(zeichenflaeche& z, int x, int y, const schrift& s, std::uint8_t code, bool innen) {
    if (z.schreiber && innen && !(z.transparent | z.fett | z.kursiv)) {
        const std::size_t schritt = static_cast<std::size_t>(z.breite);
        z.schreiber(z.pixel.data() + static_cast<std::size_t>(y) * schritt + static_cast<std::size_t>(x), schritt,
                    (s.vorhanden[code] ? s.zeilen[code] : keine_pixel).data(), z.vordergrund, z.hintergrund);
    } else {
        glyphe_einzeln(z, x, y, s, code);
    }
    if (z.unterstrichen) {
        const int dicke = s.hoehe >= 20 ? 2 : 1;
        rechteck_fuellen(z, x, y + s.hoehe - dicke, x + s.breite - 1, y + s.hoehe - 1);
    }
}

// What the writer was chosen for: glyph width | height << 8 | way << 16.
int schreiber_schluessel(const schrift& s, vektorweg w) { return s.breite | s.hoehe << 8 | static_cast<int>(w) << 16; }

// The first glyph after an owed fill, a change of font size or way, or without font.
#if defined(__GNUC__)
__attribute__((noinline))
#elif defined(_MSC_VER)
__declspec(noinline)
#endif
void zeichen_erstmals(zeichenflaeche& z, int x, int y, std::uint8_t code) {
    offenes_schreiben(z);
    if (!z.aktuelle_schrift) z.aktuelle_schrift = schrift_suchen(z, z.schrift_name, z.schrift_groesse);
    const schrift& s = *z.aktuelle_schrift;
    if (const int fuer = schreiber_schluessel(s, z.weg); fuer != z.schreiber_fuer) {
        z.schreiber = glyphen_schreiber_fuer(s.breite, s.hoehe, z.weg);
        z.schreiber_fuer = fuer;
    }
    const bool innen = x >= 0 && y >= 0 && x + s.breite <= z.breite && y + s.hoehe <= z.hoehe;
    zeichen_allgemein(z, x, y, s, code, innen);
}

}  // namespace

void zeichen_zeichnen(zeichenflaeche& z, int x, int y, std::uint8_t code) {
    const schrift* s = z.aktuelle_schrift;
    if (z.offen.offen || !s || schreiber_schluessel(*s, z.weg) != z.schreiber_fuer) [[unlikely]]
        return zeichen_erstmals(z, x, y, code);
    const bool innen = x >= 0 && y >= 0 && x + s->breite <= z.breite && y + s->hoehe <= z.hoehe;
    if (z.schreiber && innen && !(z.transparent | z.fett | z.kursiv | z.unterstrichen)) {
        // Opaque, plain, wholly inside the buffer: whole rows at once, and nothing after.
        const std::size_t schritt = static_cast<std::size_t>(z.breite);
        return z.schreiber(z.pixel.data() + static_cast<std::size_t>(y) * schritt + static_cast<std::size_t>(x),
                           schritt, (s->vorhanden[code] ? s->zeilen[code] : keine_pixel).data(), z.vordergrund,
                           z.hintergrund);
    }
    zeichen_allgemein(z, x, y, *s, code, innen);
}

void text_zeichnen(zeichenflaeche& z, int x, int y, std::string_view text) {
    for (const char c : text) {
        zeichen_zeichnen(z, x, y, static_cast<std::uint8_t>(c));
        x += z.aktuelle_schrift->breite;
    }
}

}  // namespace orvendo::render
