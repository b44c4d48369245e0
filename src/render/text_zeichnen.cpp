// Glyph drawing: the glyph box in the background colour (opaque text), then the set
// bits of the glyph's row masks in the foreground colour, then the underline.
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "render/zeichenflaeche.hpp"

namespace orvendo::render {

namespace {

// Italic leans the top of the glyph to the right: 3 pixels over the top rows of a
// 10-row box, none at the bottom row.
int kursiv_versatz(int gy, int hoehe) { return ((hoehe - 1 - gy) * 4) / hoehe; }

// Each byte of a glyph row mask as eight all-ones or all-zeros lanes, so that an
// opaque glyph row is eight selects between foreground and background.
using lanes = std::array<std::uint32_t, 8>;
constexpr std::array<lanes, 256> lanen_tafel = [] {
    std::array<lanes, 256> t{};
    for (int m = 0; m < 256; ++m)
        for (int x = 0; x < 8; ++x) t[static_cast<std::size_t>(m)][static_cast<std::size_t>(x)] = (m >> x) & 1 ? 0xFFFFFFFFu : 0u;
    return t;
}();

#if defined(__SSE2__) || defined(_M_X64)
// hg ^ (lane & (vg ^ hg)) is vg where the lane is all ones and hg where it is zero.
inline void acht_pixel(farbe* ziel, unsigned maske, __m128i differenz, __m128i hg) {
    const lanes& l = lanen_tafel[maske & 0xFFu];
    const __m128i l0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l.data()));
    const __m128i l1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l.data() + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_xor_si128(_mm_and_si128(l0, differenz), hg));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + 4), _mm_xor_si128(_mm_and_si128(l1, differenz), hg));
}
inline void acht_leer(farbe* ziel, __m128i hg) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), hg);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + 4), hg);
}
struct pixel_farben {
    __m128i differenz, hg;
    pixel_farben(farbe vg, farbe h)
        : differenz(_mm_set1_epi32(static_cast<int>(vg ^ h))), hg(_mm_set1_epi32(static_cast<int>(h))) {}
};
inline void acht_pixel(farbe* ziel, unsigned maske, const pixel_farben& f) { acht_pixel(ziel, maske, f.differenz, f.hg); }
inline void acht_leer(farbe* ziel, const pixel_farben& f) { acht_leer(ziel, f.hg); }
#else
struct pixel_farben {
    farbe vg, hg;
};
inline void acht_pixel(farbe* ziel, unsigned maske, const pixel_farben& f) {
    const lanes& l = lanen_tafel[maske & 0xFFu];
    for (std::size_t x = 0; x < 8; ++x) ziel[x] = (l[x] & f.vg) | (~l[x] & f.hg);
}
inline void acht_leer(farbe* ziel, const pixel_farben& f) {
    for (std::size_t x = 0; x < 8; ++x) ziel[x] = f.hg;
}
#endif

// A glyph without set pixels (the space, the control codes drawn as spaces) is its
// box in the background colour. All 20 rows are tested, also those below a 10-row
// box: a stray bit there only costs the shortcut, never changes the picture.
bool glyphe_leer(const std::array<std::uint16_t, 20>& masken) {
    std::array<std::uint64_t, 5> woerter;
    static_assert(sizeof woerter == sizeof masken);
    std::memcpy(woerter.data(), masken.data(), sizeof woerter);
    return (woerter[0] | woerter[1] | woerter[2] | woerter[3] | woerter[4]) == 0;
}

// Opaque, plain, wholly inside the buffer: row by row, eight pixels at a time.
void glyphe_schnell(zeichenflaeche& z, int x, int y, const schrift& s, std::uint8_t code) {
    static constexpr std::array<std::uint16_t, 20> leer{};
    const auto& masken = s.vorhanden[code] ? s.zeilen[code] : leer;
    const pixel_farben f{z.vordergrund, z.hintergrund};
    const std::size_t schritt = static_cast<std::size_t>(z.breite);
    farbe* zeile = z.pixel.data() + static_cast<std::size_t>(y) * schritt + static_cast<std::size_t>(x);
    if (glyphe_leer(masken)) {
        for (int gy = 0; gy < s.hoehe; ++gy, zeile += schritt) {
            acht_leer(zeile, f);
            if (s.breite == 16) acht_leer(zeile + 8, f);
        }
    } else if (s.breite == 8) {
        for (int gy = 0; gy < s.hoehe; ++gy, zeile += schritt) acht_pixel(zeile, masken[static_cast<std::size_t>(gy)], f);
    } else {
        for (int gy = 0; gy < s.hoehe; ++gy, zeile += schritt) {
            const unsigned maske = masken[static_cast<std::size_t>(gy)];
            acht_pixel(zeile, maske, f);
            acht_pixel(zeile + 8, maske >> 8, f);
        }
    }
}

// Transparent, bold, italic or clipped glyphs, and boxes of other widths: pixel by pixel.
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

}  // namespace

void zeichen_zeichnen(zeichenflaeche& z, int x, int y, std::uint8_t code) {
    if (!z.aktuelle_schrift) z.aktuelle_schrift = schrift_suchen(z, z.schrift_name, z.schrift_groesse);
    const schrift& s = *z.aktuelle_schrift;
    const bool innen = x >= 0 && y >= 0 && x + s.breite <= z.breite && y + s.hoehe <= z.hoehe;
    if (innen && !z.transparent && !z.fett && !z.kursiv && (s.breite == 8 || s.breite == 16))
        glyphe_schnell(z, x, y, s, code);
    else
        glyphe_einzeln(z, x, y, s, code);
    if (z.unterstrichen) {
        const int dicke = s.hoehe >= 20 ? 2 : 1;
        rechteck_fuellen(z, x, y + s.hoehe - dicke, x + s.breite - 1, y + s.hoehe - 1);
    }
}

void text_zeichnen(zeichenflaeche& z, int x, int y, std::string_view text) {
    for (const char c : text) {
        zeichen_zeichnen(z, x, y, static_cast<std::uint8_t>(c));
        x += z.aktuelle_schrift->breite;
    }
}

}  // namespace orvendo::render
