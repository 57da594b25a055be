// The fitting searches run on every resize of every strip.

#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "connector/DeviceConnectorViewS1M1.h"

#include <QCoreApplication>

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

// The start window's view as the connector shows it first (font, language,
// then its size and the show), in a process that has fitted nothing yet: run
// it in its own process, once, --benchmark_filter=ConnectorViewFirstShow.
static void BM_ConnectorViewFirstShow(benchmark::State& state)
{
    GlobalFont& font = GlobalFont::instance();
    font.load(applicationFontPaths());
    for (auto _ : state) {
        DeviceConnectorViewS1M1 view;
        view.setFont(font.getFont());
        view.setLanguage("English");
        view.resize(510, 360);
        view.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ConnectorViewFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);
