// A mode page shows up to about forty meters, each fed by device level reports
// at 50 Hz. These cases run such a page (forty meters alone, or the main
// window on one of its mode pages) for a second of wall time per iteration and
// report the process's CPU time as a share of one core.
// Offscreen by default; under Xvfb: xvfb-run ./quorvix_bench -platform xcb

#include "editors/CompressorS1M1.h"
#include "editors/EqualizerWindowCore.h"
#include "mainwindow/MainWindow_R74.h"
#include "widgets/display/LevelMeter.h"
#include "widgets/display/MeterClock.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"
#include "widgets/display/VolumeMeterS1M8.h"

#include "CallgrindSpan.h"
#include "PaintCounter.h"
#include "R74Reports.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

enum class Feed { Music, Constant, None, Idle };

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// After half a second to settle, runs the event loop for a second of wall time
// per iteration and reports the process's CPU time as a share of one core,
// with the paints and the rate of `fed` (counted by the caller's feed).
void measure(benchmark::State& state, const PaintCounter& counter, const long& fed, const char* fedName)
{
    runEventLoopFor(500);
    double cpu = 0;
    double wall = 0;
    const long paintsBefore = counter.paints;
    const long fedBefore = fed;
    for (auto _ : state) {
        const double cpuStart = processCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        runEventLoopFor(1000);
        cpu += processCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    state.counters["core_percent"] = 100.0 * cpu / wall;
    state.counters["paints_per_s"] = double(counter.paints - paintsBefore) / wall;
    state.counters[fedName] = double(fed - fedBefore) / wall;
}

// Runs `feedRound` every `intervalMs` while measuring as above (not at all when
// `feeding` is false); a round returns how many of `fedName` it fed.
void measureWhileFeeding(benchmark::State& state, const PaintCounter& counter, int intervalMs, bool feeding,
    const std::function<long()>& feedRound, const char* fedName)
{
    long fed = 0;
    QTimer rounds;
    rounds.setInterval(intervalMs);
    rounds.setTimerType(Qt::PreciseTimer);
    QObject::connect(&rounds, &QTimer::timeout, [&] { fed += feedRound(); });
    if (feeding)
        rounds.start();
    measure(state, counter, fed, fedName);
}

// Forty meters as the strips of a page hold them: ten mono meters with a
// number, ten origin/gained pairs, and ten stereo meters.
struct MeterPage
{
    QWidget window;
    std::vector<std::function<void(int)>> feeds;
    PaintCounter counter;

    MeterPage()
    {
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < 10; ++i) {
            auto* mono = new VolumeMeterS1M1;
            auto* origin = new VolumeMeterS1M4;
            auto* mirrored = new VolumeMeterS1M5;
            auto* stereo = new VolumeMeterS1M8;
            int column = 0;
            for (QWidget* meter : std::initializer_list<QWidget*> { mono, origin, mirrored, stereo }) {
                meter->setFixedSize(36, 280);
                meter->installEventFilter(&counter);
                grid->addWidget(meter, i / 5, (i % 5) * 4 + column++);
            }
            feeds.push_back([mono](int level) { mono->setVolume(level); });
            feeds.push_back([origin](int level) { origin->setVolume(level, -6); });
            feeds.push_back([mirrored](int level) { mirrored->setVolume(level, 3); });
            feeds.push_back([stereo](int level) {
                stereo->setVolumeLeft(level);
                stereo->setVolumeRight(level - 30);
            });
        }
        window.show();
    }
};

void runPage(benchmark::State& state, Feed feed)
{
    MeterPage page;
    std::mt19937 random(74);
    std::uniform_int_distribution<int> jitter(-60, 60);
    std::vector<int> levels(page.feeds.size(), -250);
    const auto feedRound = [&]() -> long {
        if (feed == Feed::Idle)
            return 0;
        for (size_t i = 0; i < page.feeds.size(); ++i) {
            if (feed == Feed::Music)
                levels[i] = std::clamp(levels[i] + jitter(random), -600, -10);
            page.feeds[i](levels[i]);
        }
        return long(page.feeds.size());
    };
    // Meter feeds per second: forty meters at the report rate (50 Hz) gives 2k.
    measureWhileFeeding(state, page.counter, 20, feed != Feed::None, feedRound, "feeds_per_s");
}

void BM_FortyMetersMusicAt50Hz(benchmark::State& state)
{
    runPage(state, Feed::Music);
}

void BM_FortyMetersConstantAt50Hz(benchmark::State& state)
{
    runPage(state, Feed::Constant);
}

void BM_FortyMetersNoInput(benchmark::State& state)
{
    runPage(state, Feed::None);
}

// The same page and 50 Hz report timer with nothing fed to the meters: the
// part of the figures above that is not the meters'.
void BM_FortyMetersReportTimerOnly(benchmark::State& state)
{
    runPage(state, Feed::Idle);
}

// One frame of the forty meters, stepped rather than timed: a round of music
// levels (the same seeded rounds every run), each meter's frame of the clock,
// and the window's repaint. Its CPU time per frame, times fifty, is the
// meters' share of BM_FortyMetersMusicAt50Hz without the timers' wake-ups;
// run it under callgrind to count instructions.
void BM_FortyMetersFrame(benchmark::State& state)
{
    MeterPage page;
    QCoreApplication::processEvents();
    const QList<LevelMeter*> meters = page.window.findChildren<LevelMeter*>();
    std::mt19937 random(74);
    std::uniform_int_distribution<int> jitter(-60, 60);
    std::vector<int> levels(page.feeds.size(), -250);
    for (auto _ : state) {
        for (size_t i = 0; i < page.feeds.size(); ++i) {
            levels[i] = std::clamp(levels[i] + jitter(random), -600, -10);
            page.feeds[i](levels[i]);
        }
        for (LevelMeter* meter : meters)
            meter->in_mTimerMeter_timeout();
        // Posted events only: the clock's own timer would add frames.
        QCoreApplication::sendPostedEvents();
    }
    state.counters["paints_per_frame"] = benchmark::Counter(double(page.counter.paints), benchmark::Counter::kAvgIterations);
}

// One meter repainted for a rise of 1 dB and a fall tick of 1 dB, through the
// whole repaint path of a shown window.
template <class Meter>
void BM_MeterStep(benchmark::State& state)
{
    Meter meter;
    meter.resize(36, 280);
    meter.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        meter.setVolume(-290, 0);
        QCoreApplication::processEvents();
        meter.setVolume(-300, 0);
        meter.in_mTimerMeter_timeout();
        QCoreApplication::processEvents();
    }
}

// setVolume with one argument for the meters that take no gain.
template <class Base>
struct WithoutGain : Base
{
    void setVolume(int level, int) { Base::setVolume(level); }
};

} // namespace

BENCHMARK(BM_FortyMetersMusicAt50Hz)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyMetersConstantAt50Hz)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyMetersNoInput)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyMetersReportTimerOnly)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FortyMetersFrame)->Unit(benchmark::kMicrosecond);
// Under callgrind, each alone: the difference is a hundred frames.
BENCHMARK(BM_FortyMetersFrame)->Iterations(10);
BENCHMARK(BM_FortyMetersFrame)->Iterations(110);
BENCHMARK_TEMPLATE(BM_MeterStep, WithoutGain<VolumeMeterS1M1>)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_MeterStep, VolumeMeterS1M4)->Unit(benchmark::kMicrosecond);

namespace {

enum class Levels { Moving, Resting, None };

// A channel's level at a moment, moving as the simulated R74's levels do: a
// slow sine, each channel in its own phase.
int movingLevel(double seconds, int channel)
{
    const double phase = 2.0 * M_PI * 0.4 * seconds + 0.7 * channel;
    return int(std::lround(-300.0 + 200.0 * std::sin(phase)));
}
enum class Dialogs { Closed, OneEqualizerOpen };

// Every level the device reports, as reports to a shown main window on the
// mode page of range 0, a round every range(1) ms: moving as the simulated
// R74's levels do (a slow sine, each channel in its own phase) or resting at
// one level. Paints are those of every widget of the window.
void runWindowMeters(benchmark::State& state, Levels levels, Dialogs dialogs = Dialogs::Closed)
{
    QSettings().setValue("AutoCheckForUpdates", false);
    MainWindow_R74 window;
    window.setPage(int(state.range(0)));
    window.show();
    const QList<EqualizerWindowCore*> equalizers = window.findChildren<EqualizerWindowCore*>();
    if (dialogs == Dialogs::OneEqualizerOpen && !equalizers.isEmpty())
        equalizers.first()->show();
    PaintCounter counter;
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    const int intervalMs = std::max(1, int(state.range(1)));
    long round = 0;
    const auto feedRound = [&]() -> long {
        const double seconds = double(++round) * intervalMs / 1000.0;
        int channel = 0;
        for (int id : r74reports::kLevelIds) {
            const int level = levels == Levels::Moving ? movingLevel(seconds, channel++) : -200;
            r74reports::deliver(window, r74reports::received(id, level));
        }
        return long(std::size(r74reports::kLevelIds));
    };
    measureWhileFeeding(state, counter, intervalMs, levels != Levels::None, feedRound, "reports_per_s");
}

void BM_WindowMetersMoving(benchmark::State& state)
{
    runWindowMeters(state, Levels::Moving);
}

void BM_WindowMetersResting(benchmark::State& state)
{
    runWindowMeters(state, Levels::Resting);
}

// The same with the window's first equaliser window open over the page, its
// own meters moving with the levels: what an open dialog adds.
void BM_WindowMetersMovingEqualizerOpen(benchmark::State& state)
{
    runWindowMeters(state, Levels::Moving, Dialogs::OneEqualizerOpen);
}

// The shown window without level reports: the part of the figures above that
// is not the meters'.
void BM_WindowWithoutLevels(benchmark::State& state)
{
    runWindowMeters(state, Levels::None);
}

// The compressor dialog open, its two meters moving as the window's do (the
// level reports that also redraw its chart left out): what the meters of an
// open dialog cost. Paints are those of every widget of the dialog.
void BM_CompressorDialogMetersMoving(benchmark::State& state)
{
    CompressorS1M1 dialog(QStringLiteral("Compressor"));
    dialog.setScaleFactor(1.0);
    dialog.show();
    PaintCounter counter;
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    const int intervalMs = int(state.range(0));
    long round = 0;
    const auto feedRound = [&]() -> long {
        const double phase = 2.0 * M_PI * 0.4 * double(++round) * intervalMs / 1000.0;
        dialog.setVolumeLeftSecond(int(std::lround(-300.0 + 200.0 * std::sin(phase))));
        dialog.setVolumeRightSecond(int(std::lround(-300.0 + 200.0 * std::sin(phase + 0.7))));
        return 2;
    };
    measureWhileFeeding(state, counter, intervalMs, true, feedRound, "levels_per_s");
}

// One frame of a shown main window on the mode page of range 0, as the
// program takes it: a round of every level the device reports (moving as in
// BM_WindowMetersMoving at a round every 20 ms), a frame of the meters'
// clock, and the window's repaint. Run it under callgrind to count
// instructions per frame.
void BM_WindowMetersFrame(benchmark::State& state)
{
    QSettings().setValue("AutoCheckForUpdates", false);
    MainWindow_R74 window;
    window.setPage(int(state.range(0)));
    window.show();
    QCoreApplication::processEvents();
    CALLGRIND_START_INSTRUMENTATION;
    long round = 0;
    for (auto _ : state) {
        const double seconds = double(++round) * MeterClock::kFrameMs / 1000.0;
        int channel = 0;
        for (int id : r74reports::kLevelIds)
            r74reports::deliver(window, r74reports::received(id, movingLevel(seconds, channel++)));
        MeterClock::instance().frame();
        QCoreApplication::sendPostedEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}

// Mode pages 2 Mobile, 3 Live, 4 Easy, 5 Pro; a round every 100 ms (the
// simulated R74's rate) and every 20 ms. One second each: run them with
// --benchmark_repetitions=5 and read the medians.
void pagesAndRates(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({ "page", "ms" })->Iterations(1)->Unit(benchmark::kMillisecond);
    for (int page = 2; page <= 5; ++page)
        for (int ms : { 100, 20 })
            bench->Args({ page, ms });
}

} // namespace

BENCHMARK(BM_WindowMetersMoving)->Apply(pagesAndRates);
BENCHMARK(BM_WindowMetersFrame)->ArgName("page")->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowMetersResting)->Apply(pagesAndRates);
BENCHMARK(BM_WindowMetersMovingEqualizerOpen)->Apply(pagesAndRates);
BENCHMARK(BM_CompressorDialogMetersMoving)
    ->ArgName("ms")
    ->Arg(100)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowWithoutLevels)
    ->ArgNames({ "page", "ms" })
    ->ArgsProduct({ benchmark::CreateDenseRange(2, 5, 1), { 0 } })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Under callgrind with --instr-atstart=no, which counts the frames only. The
// first frames of a window also make what later ones reuse (the corners'
// coverage, the brushes' colours by row): a thousand frames less a hundred
// give what a frame of a window that has run a while costs.
BENCHMARK(BM_WindowMetersFrame)->ArgName("page")->DenseRange(2, 5)->Iterations(100);
BENCHMARK(BM_WindowMetersFrame)->ArgName("page")->DenseRange(2, 5)->Iterations(1000);
