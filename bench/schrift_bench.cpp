// Loading one Kestrin font file, as the renderer does on the first use of a font.
#include <benchmark/benchmark.h>

#include "render/schrift.hpp"

namespace {

void schrift_laden(benchmark::State& state, const char* datei) {
    const auto pfad = std::filesystem::path(ORVENDO_FONTS_DIR) / datei;
    for (auto _ : state) {
        auto s = orvendo::render::bdf_lesen(pfad);
        if (!s) state.SkipWithError("font file missing");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK_CAPTURE(schrift_laden, latin_9, "KestrinLatinG0G1-9.bdf");
BENCHMARK_CAPTURE(schrift_laden, latin_breit_18, "KestrinLatinG0G1_breit-18.bdf");

}  // namespace

BENCHMARK_MAIN();
