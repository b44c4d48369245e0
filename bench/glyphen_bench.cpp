// The drawing primitives under the cell loop, with the Kestrin fonts: a page of
// opaque glyphs (40 x 24 cells of varied codes and colours) at each cell size, and
// the erase fill of the page canvas, for each way of writing pixel rows this
// processor runs (0 pixel by pixel, 1 SSE2, 2 AVX2, 3 AVX-512).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "render/glyphen.hpp"
#include "render/zeichenflaeche.hpp"

namespace {

using namespace orvendo;
using namespace orvendo::render;

bool weg_waehlen(benchmark::State& state, zeichenflaeche& z) {
    const auto w = static_cast<vektorweg>(state.range(0));
    if (!vektorweg_verfuegbar(w)) {
        state.SkipWithError("this processor lacks the vector unit");
        return false;
    }
    z.weg = w;
    return true;
}

// Arguments: the way, then 0 normal, 1 double height, 2 double width, 3 double size.
void glyphenseite(benchmark::State& state) {
    auto z = std::make_unique<zeichenflaeche>();
    z->schriften.ordner = ORVENDO_FONTS_DIR;
    if (!weg_waehlen(state, *z)) return;
    const bool breit = state.range(1) & 2, hoch = state.range(1) & 1;
    schrift_setzen(*z, g0g1_schriftname("Latin", breit), hoch ? groesse_doppelt : groesse_einfach);
    const int schritt_x = breit ? 16 : 8, schritt_y = hoch ? 20 : 10;
    for (auto _ : state) {
        int code = 0x20;
        for (int y = 0; y + schritt_y <= 240; y += schritt_y)
            for (int x = seite_x0; x + schritt_x <= seite_x0 + 320; x += schritt_x) {
                vordergrund_setzen(*z, static_cast<farbe>(0x00FFFF ^ (code << 4)));
                hintergrund_setzen(*z, static_cast<farbe>(code & 7));
                zeichen_zeichnen(*z, x, y, static_cast<std::uint8_t>(code));
                // Text, spaces and mosaics in the mix of a page.
                code = code >= 0xBF ? 0x20 : code + 7;
            }
        benchmark::DoNotOptimize(z->pixel.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (240 / schritt_y) * (320 / schritt_x));
}
BENCHMARK(glyphenseite)->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}});

void seitengrund_fuellen(benchmark::State& state) {
    auto z = std::make_unique<zeichenflaeche>();
    if (!weg_waehlen(state, *z)) return;
    vordergrund_setzen(*z, 0x123456);
    for (auto _ : state) {
        rechteck_fuellen(*z, seite_x0, seite_y0, seite_x1, seite_y1);
        benchmark::DoNotOptimize(z->pixel.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(seitengrund_fuellen)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
