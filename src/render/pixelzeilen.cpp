// The ways of writing pixel rows. SSE2 is part of every x86-64 processor; the AVX2
// and AVX-512 ways are compiled for their units function by function and chosen at
// run time, so the program still runs on processors without them. They stay out of
// Windows builds, where the compiler does not keep the stack aligned for 32-byte
// vectors.
#include "render/pixelzeilen.hpp"

#include <array>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ORVENDO_SSE2 1
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
#include <immintrin.h>
#define ORVENDO_AVX 1
#define ORVENDO_AVX2_FN __attribute__((target("avx2")))
#define ORVENDO_AVX512_FN __attribute__((target("avx2,avx512f,avx512vl")))
#endif

namespace orvendo::render {

namespace {

// A glyph without set pixels (the space, the control codes drawn as spaces) is its
// box in the background colour.
bool masken_leer(const std::uint16_t* masken, int hoehe) {
    std::uint16_t oder = 0;
    for (int y = 0; y < hoehe; ++y) oder |= masken[y];
    return oder == 0;
}

// ---- pixel by pixel -----------------------------------------------------------------

void fuellen_einzeln(farbe* p, std::size_t schritt, int n, int zeilen, farbe f) {
    for (int y = 0; y < zeilen; ++y, p += schritt)
        for (int x = 0; x < n; ++x) p[x] = f;
}

void glyphe_einzeln(farbe* p, std::size_t schritt, const std::uint16_t* masken, int hoehe, bool breit, farbe vg,
                    farbe hg) {
    const int b = breit ? 16 : 8;
    for (int y = 0; y < hoehe; ++y, p += schritt)
        for (int x = 0; x < b; ++x) p[x] = (masken[y] >> x) & 1 ? vg : hg;
}

#ifdef ORVENDO_SSE2
// ---- SSE2 -------------------------------------------------------------------------

void fuellen_sse2(farbe* p, std::size_t schritt, int n, int zeilen, farbe f) {
    const __m128i v = _mm_set1_epi32(static_cast<int>(f));
    for (int y = 0; y < zeilen; ++y, p += schritt) {
        int x = 0;
        for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), v);
        for (; x < n; ++x) p[x] = f;
    }
}

// Each byte of a row mask as eight all-ones or all-zeros lanes, so that an opaque
// glyph row is eight selects between foreground and background.
using lanen = std::array<std::uint32_t, 8>;
alignas(64) constexpr std::array<lanen, 256> lanen_tafel = [] {
    std::array<lanen, 256> t{};
    for (std::size_t m = 0; m < 256; ++m)
        for (std::size_t x = 0; x < 8; ++x) t[m][x] = (m >> x) & 1 ? 0xFFFFFFFFu : 0u;
    return t;
}();

// hg ^ (lane & (vg ^ hg)) is vg where the lane is all ones and hg where it is zero.
inline void acht_sse2(farbe* ziel, unsigned maske, __m128i differenz, __m128i h) {
    const lanen& l = lanen_tafel[maske & 0xFFu];
    const __m128i l0 = _mm_load_si128(reinterpret_cast<const __m128i*>(l.data()));
    const __m128i l1 = _mm_load_si128(reinterpret_cast<const __m128i*>(l.data() + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_xor_si128(_mm_and_si128(l0, differenz), h));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + 4), _mm_xor_si128(_mm_and_si128(l1, differenz), h));
}

template <bool breit, int hoehe>
void glyphe_sse2(farbe* p, std::size_t schritt, const std::uint16_t* masken, farbe vg, farbe hg) {
    const __m128i d = _mm_set1_epi32(static_cast<int>(vg ^ hg)), h = _mm_set1_epi32(static_cast<int>(hg));
    for (int y = 0; y < hoehe; ++y, p += schritt) {
        acht_sse2(p, masken[y], d, h);
        if constexpr (breit) acht_sse2(p + 8, static_cast<unsigned>(masken[y]) >> 8, d, h);
    }
}
#endif

#ifdef ORVENDO_AVX
// ---- AVX2 -------------------------------------------------------------------------

ORVENDO_AVX2_FN void fuellen_avx2(farbe* p, std::size_t schritt, int n, int zeilen, farbe f) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(f));
    const __m128i v4 = _mm256_castsi256_si128(v);
    for (int y = 0; y < zeilen; ++y, p += schritt) {
        int x = 0;
        for (; x + 32 <= n; x += 32) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 8), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 16), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 24), v);
        }
        for (; x + 8 <= n; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), v);
        if (x + 4 <= n) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), v4);
            x += 4;
        }
        for (; x < n; ++x) p[x] = f;
    }
}

// Lane x of the row takes bit x (and bit 8 + x for the right half of a wide glyph).
template <bool breit, int hoehe>
ORVENDO_AVX2_FN void glyphe_avx2(farbe* p, std::size_t schritt, const std::uint16_t* masken, farbe vg, farbe hg) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(vg)), h = _mm256_set1_epi32(static_cast<int>(hg));
    const __m256i links = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    const __m256i rechts = _mm256_slli_epi32(links, 8);
    for (int y = 0; y < hoehe; ++y, p += schritt) {
        const __m256i m = _mm256_set1_epi32(masken[y]);
        const __m256i wahl = _mm256_cmpeq_epi32(_mm256_and_si256(m, links), links);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_blendv_epi8(h, v, wahl));
        if constexpr (breit) {
            const __m256i wahl2 = _mm256_cmpeq_epi32(_mm256_and_si256(m, rechts), rechts);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8), _mm256_blendv_epi8(h, v, wahl2));
        }
    }
}

// ---- AVX-512 (on 256-bit vectors) ---------------------------------------------------

ORVENDO_AVX512_FN void fuellen_avx512(farbe* p, std::size_t schritt, int n, int zeilen, farbe f) {
    const __m256i v = _mm256_set1_epi32(static_cast<int>(f));
    const int ganz = n & ~7;
    const __mmask8 rest = static_cast<__mmask8>((1u << (n & 7)) - 1u);
    const int viertel = n & ~31;
    for (int y = 0; y < zeilen; ++y, p += schritt) {
        int x = 0;
        for (; x < viertel; x += 32) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 8), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 16), v);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x + 24), v);
        }
        for (; x < ganz; x += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + x), v);
        if (rest) _mm256_mask_storeu_epi32(p + ganz, rest, v);
    }
}

template <bool breit, int hoehe>
ORVENDO_AVX512_FN void glyphe_avx512(farbe* p, std::size_t schritt, const std::uint16_t* masken, farbe vg, farbe hg) {
    __m256i v = _mm256_set1_epi32(static_cast<int>(vg)), h = _mm256_set1_epi32(static_cast<int>(hg));
    // Kept in vector registers: the compiler would otherwise broadcast the foreground
    // from a general register anew in every row, which costs more than the blend.
    __asm__("" : "+v"(v), "+v"(h));
    for (int y = 0; y < hoehe; ++y, p += schritt) {
        const unsigned m = masken[y];
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_mask_blend_epi32(static_cast<__mmask8>(m), h, v));
        if constexpr (breit)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8),
                                _mm256_mask_blend_epi32(static_cast<__mmask8>(m >> 8), h, v));
    }
}
#endif

vektorweg erkennen() {
#ifdef ORVENDO_AVX
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl"))
        return vektorweg::avx512;
    if (__builtin_cpu_supports("avx2")) return vektorweg::avx2;
#endif
#ifdef ORVENDO_SSE2
    return vektorweg::sse2;
#else
    return vektorweg::einzeln;
#endif
}

}  // namespace

vektorweg vektorweg_bester() {
    static const vektorweg bester = erkennen();
    return bester;
}

bool vektorweg_verfuegbar(vektorweg w) { return static_cast<int>(w) <= static_cast<int>(vektorweg_bester()); }

void zeilen_fuellen(farbe* p, std::size_t schritt, int n, int zeilen, farbe f, vektorweg w) {
    switch (w) {
#ifdef ORVENDO_AVX
        case vektorweg::avx512: return fuellen_avx512(p, schritt, n, zeilen, f);
        case vektorweg::avx2: return fuellen_avx2(p, schritt, n, zeilen, f);
#endif
#ifdef ORVENDO_SSE2
        case vektorweg::sse2: return fuellen_sse2(p, schritt, n, zeilen, f);
#endif
        default: return fuellen_einzeln(p, schritt, n, zeilen, f);
    }
}

namespace {

#ifdef ORVENDO_SSE2
// Blank glyphs are frequent and cost the table look-ups of every row.
template <bool breit, int hoehe>
void glyphe_sse2_oder_leer(farbe* p, std::size_t schritt, const std::uint16_t* masken, farbe vg, farbe hg) {
    if (masken_leer(masken, hoehe)) return fuellen_sse2(p, schritt, breit ? 16 : 8, hoehe, hg);
    glyphe_sse2<breit, hoehe>(p, schritt, masken, vg, hg);
}
#endif

// The glyph boxes of the Kestrin fonts are 10 and 20 rows high; their row loops
// are unrolled.
template <bool breit, int hoehe>
glyphen_schreiber schreiber_mit(vektorweg w) {
    switch (w) {
#ifdef ORVENDO_AVX
        case vektorweg::avx512: return glyphe_avx512<breit, hoehe>;
        case vektorweg::avx2: return glyphe_avx2<breit, hoehe>;
#endif
#ifdef ORVENDO_SSE2
        case vektorweg::sse2: return glyphe_sse2_oder_leer<breit, hoehe>;
#endif
        default: return nullptr;
    }
}

}  // namespace

glyphen_schreiber glyphen_schreiber_fuer(int breite, int hoehe, vektorweg w) {
    if (breite == 8 && hoehe == 10) return schreiber_mit<false, 10>(w);
    if (breite == 8 && hoehe == 20) return schreiber_mit<false, 20>(w);
    if (breite == 16 && hoehe == 10) return schreiber_mit<true, 10>(w);
    if (breite == 16 && hoehe == 20) return schreiber_mit<true, 20>(w);
    return nullptr;
}

void glyphe_deckend(farbe* p, std::size_t schritt, const std::uint16_t* masken, int hoehe, bool breit, farbe vg,
                    farbe hg, vektorweg w) {
    if (const glyphen_schreiber f = glyphen_schreiber_fuer(breit ? 16 : 8, hoehe, w)) return f(p, schritt, masken, vg, hg);
    glyphe_einzeln(p, schritt, masken, hoehe, breit, vg, hg);
}

}  // namespace orvendo::render
