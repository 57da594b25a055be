// The fitting searches run on every resize of every strip.

#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"

#include <benchmark/benchmark.h>

// A box asked for again: the remembered fit.
static void BM_FitPointSizeInRect(benchmark::State& state)
{
    GlobalFont& font = GlobalFont::instance();
    font.load(applicationFontPaths());
    const QRect rect(0, 0, int(state.range(0)), int(state.range(0)) / 3);
    for (auto _ : state)
        benchmark::DoNotOptimize(font.getSuitablePointSizeInRect(font.getFont(), "Loopback", rect));
}
BENCHMARK(BM_FitPointSizeInRect)->Arg(60)->Arg(240);

// A box never asked for before (more different widths than the fits kept)
// for a text fitted before, as while a window is resized: the search over
// lengths already measured.
static void BM_FitPointSizeInRectFirstTime(benchmark::State& state)
{
    GlobalFont& font = GlobalFont::instance();
    font.load(applicationFontPaths());
    const int base = int(state.range(0));
    int step = 0;
    for (auto _ : state) {
        const QRect rect(0, 0, base + step % 5000, base / 3);
        ++step;
        benchmark::DoNotOptimize(font.getSuitablePointSizeInRect(font.getFont(), "Loopback", rect));
    }
}
BENCHMARK(BM_FitPointSizeInRectFirstTime)->Arg(60)->Arg(240);

// A text never fitted before: every length the search needs is measured
// (making the text is counted too).
static void BM_FitPointSizeInRectNewText(benchmark::State& state)
{
    GlobalFont& font = GlobalFont::instance();
    font.load(applicationFontPaths());
    const QRect rect(0, 0, int(state.range(0)), int(state.range(0)) / 3);
    int step = 0;
    for (auto _ : state) {
        const QString text = QStringLiteral("Loopback %1").arg(step++);
        benchmark::DoNotOptimize(font.getSuitablePointSizeInRect(font.getFont(), text, rect));
    }
}
BENCHMARK(BM_FitPointSizeInRectNewText)->Arg(60)->Arg(240);
