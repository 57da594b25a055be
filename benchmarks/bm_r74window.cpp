// A whole R74 window is built for every connection and every mode change of
// the device, and destroyed with it. This case builds one, lets its posted
// events run, and destroys it again.
// BM_R74WindowHeap reports the heap (malloc's bytes in use) a built and shown
// window holds once settled as below: most of the program's resident memory
// once connected; with it the widgets that carry a style sheet of their own
// (each costs memory and a polish of its own) and the bytes of the pictures
// kept for icons.
// BM_R74PageResident reports the process's resident memory (VmRSS) once a
// window is built and shown on the mode page of its argument and has
// settled (its first paint done and the whole pictures decoded for it
// released, as they are when the event loop turns again), and what the
// window added to it. Earlier cases of the same run stay in the figure: for
// the program's own, run one page alone
// (--benchmark_filter='BM_R74PageResident/page:3$'); the real program's is
// benchmarks/pages.sh's.
// Run with its own settings folder:  XDG_CONFIG_HOME=$(mktemp -d) ./quorvix_bench --benchmark_filter=R74

#include "mainwindow/MainWindow_R74.h"
#include "widgets/display/PictureCache.h"

#include "CallgrindSpan.h"
#include "PaintCounter.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Far longer than a window takes to show and settle on a loaded machine.
constexpr std::chrono::seconds kSettleBound(60);

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return double(std::atol(line.c_str() + 6)) / 1024.0;
    }
    return -1;
}

// Shows the window and lets the event loop run until it has been painted
// and the whole pictures its paint decoded are released again.
bool showSettled(QWidget& window)
{
    PaintCounter paints;
    window.installEventFilter(&paints);
    window.show();
    const auto settled = [&paints] { return paints.paints > 0 && !PictureCache::instance().holdsWholePictures(); };
    const bool done = waitUntil(settled, kSettleBound);
    window.removeEventFilter(&paints);
    return done;
}

} // namespace

static void BM_R74WindowBuildAndDestroy(benchmark::State& state)
{
    QSettings().setValue("Language", "English");
    QSettings().setValue("ScaleFactor", 1.5);
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        auto window = std::make_unique<MainWindow_R74>();
        QCoreApplication::processEvents();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}
BENCHMARK(BM_R74WindowBuildAndDestroy)->Unit(benchmark::kMillisecond);

static void BM_R74WindowHeap(benchmark::State& state)
{
    QSettings().setValue("Language", "English");
    QSettings().setValue("ScaleFactor", 1.5);
    double held = 0;
    int ownSheets = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto window = std::make_unique<MainWindow_R74>();
        if (!showSettled(*window))
            state.SkipWithError("the window never settled after its first paint");
        held = double(mallinfo2().uordblks) - double(before);
        const QList<QWidget*> widgets = QApplication::allWidgets();
        ownSheets = int(std::count_if(widgets.begin(), widgets.end(),
            [](const QWidget* widget) { return !widget->styleSheet().isEmpty(); }));
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["heap_MB"] = held / 1e6;
    state.counters["own_sheets"] = ownSheets;
    state.counters["pictures_MB"] = double(PictureCache::instance().bytes()) / 1e6;
}
BENCHMARK(BM_R74WindowHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

static void BM_R74PageResident(benchmark::State& state)
{
    QSettings().setValue("Language", "English");
    QSettings().setValue("ScaleFactor", 1.5);
    QSettings().setValue("AutoCheckForUpdates", false);
    double resident = 0;
    double added = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        auto window = std::make_unique<MainWindow_R74>();
        window->setPage(int(state.range(0)));
        if (!showSettled(*window))
            state.SkipWithError("the window never settled after its first paint");
        resident = residentMiB();
        added = resident - before;
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["rss_MiB"] = resident;
    state.counters["window_MiB"] = added;
}
BENCHMARK(BM_R74PageResident)->ArgName("page")->DenseRange(2, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
// Under callgrind with --instr-atstart=no, which counts the builds only.
BENCHMARK(BM_R74WindowBuildAndDestroy)->Iterations(3);
