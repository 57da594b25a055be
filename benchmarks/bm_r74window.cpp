// A whole R74 window is built for every connection and every mode change of
// the device, and destroyed with it. This case builds one, lets its posted
// events run, and destroys it again.
// Run with its own settings folder:  XDG_CONFIG_HOME=$(mktemp -d) ./quorvix_bench --benchmark_filter=R74

#include "mainwindow/MainWindow_R74.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <memory>

static void BM_R74WindowBuildAndDestroy(benchmark::State& state)
{
    QSettings().setValue("Language", "English");
    QSettings().setValue("ScaleFactor", 1.5);
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow_R74>();
        QCoreApplication::processEvents();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_R74WindowBuildAndDestroy)->Unit(benchmark::kMillisecond);
