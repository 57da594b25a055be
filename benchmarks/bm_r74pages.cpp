// What the user waits for in the R74 window: the authentication reply up to
// the first page painted, and a page switch up to the new page painted (CPU
// time of the GUI thread; the window's building is bm_r74window's).

#include "mainwindow/MainWindow_R74.h"

#include "CallgrindSpan.h"
#include "PaintCounter.h"
#include "R74Reports.h"
#include "WaitUntil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Far longer than a page takes to paint on a loaded machine.
constexpr std::chrono::seconds kPaintBound(60);

void storeLook()
{
    QSettings().setValue("Language", "English");
    QSettings().setValue("ScaleFactor", 1.5);
    QSettings().setValue("AutoCheckForUpdates", false);
}

// Counts the paints of every page of a window's stack.
struct PagePaints
{
    PaintCounter counter;

    explicit PagePaints(MainWindow_R74& window)
    {
        auto* stack = window.findChild<QStackedWidget*>();
        for (int page = 0; page < stack->count(); ++page)
            stack->widget(page)->installEventFilter(&counter);
    }

    // Lets events run until a page has been painted since `before`.
    bool waitForPaint(long before)
    {
        return waitUntil([this, before] { return counter.paints != before; }, kPaintBound);
    }
};

void destroy(std::unique_ptr<MainWindow_R74>& window)
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The device's answer to "Auth" (range 0; for 2 the remembered page, range 1)
// handed to a built window that is authenticating, until its page is painted.
static void BM_R74AuthReplyToPageShown(benchmark::State& state)
{
    storeLook();
    QSettings().setValue("R74/PageID", int(state.range(1)));
    const QByteArray reply = r74reports::received(MainWindow_R74::AuthParameter, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow_R74>();
        PagePaints paints(*window);
        window->findChild<QTimer*>("mTimerAuth")->start();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        CALLGRIND_START_INSTRUMENTATION;
        r74reports::deliver(*window, reply);
        if (!paints.waitForPaint(0))
            state.SkipWithError("the page was never painted");
        CALLGRIND_STOP_INSTRUMENTATION;
        state.PauseTiming();
        destroy(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_R74AuthReplyToPageShown)
    ->ArgNames({ "auth", "page" })
    ->Args({ 1, 0 })
    ->Args({ 2, MainWindow_R74::PageLive })
    ->Args({ 2, MainWindow_R74::PageTyro })
    ->Args({ 3, 0 })
    ->Unit(benchmark::kMillisecond);

// A switch of a shown window to the page of range 0, until it is painted;
// between switches (not timed) the window goes back to another mode page.
static void BM_R74PageSwitch(benchmark::State& state)
{
    storeLook();
    const int target = int(state.range(0));
    const int other = target == MainWindow_R74::PageLive ? MainWindow_R74::PageProf : MainWindow_R74::PageLive;
    auto window = std::make_unique<MainWindow_R74>();
    PagePaints paints(*window);
    window->setPage(other);
    window->show();
    paints.waitForPaint(0);
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        long before = paints.counter.paints;
        window->setPage(target);
        if (!paints.waitForPaint(before))
            state.SkipWithError("the page was never painted");
        state.PauseTiming();
        before = paints.counter.paints;
        window->setPage(other);
        paints.waitForPaint(before);
        state.ResumeTiming();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    destroy(window);
}
BENCHMARK(BM_R74PageSwitch)->ArgName("page")->DenseRange(2, 5)->Unit(benchmark::kMillisecond);
// Under callgrind with --instr-atstart=no, which counts the switches only.
// The first round trip shows the page for the first time (its fonts fitted,
// its pictures decoded, its workspace loaded and its strips laid out); five
// less one give what four later round trips cost.
BENCHMARK(BM_R74PageSwitch)->ArgName("page")->DenseRange(2, 5)->Iterations(5);
BENCHMARK(BM_R74PageSwitch)->ArgName("page")->DenseRange(2, 5)->Iterations(1);
