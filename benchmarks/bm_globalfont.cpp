// The fitting searches run on every resize of every strip.

#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"

#include <benchmark/benchmark.h>

static void BM_FitPointSizeInRect(benchmark::State& state)
{
    GlobalFont& font = GlobalFont::instance();
    font.load(applicationFontPaths());
    const QRect rect(0, 0, int(state.range(0)), int(state.range(0)) / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(font.getSuitablePointSizeInRect(font.getFont(), "Loopback", rect));
}
BENCHMARK(BM_FitPointSizeInRect)->Arg(60)->Arg(240);
