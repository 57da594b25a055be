// The R74 window's handling of a whole state report (the device's answer to
// "NeedSync": every setting, the equaliser bands, the versions) and of one
// round of levels: each report decoded from its 16 bytes and handed to the
// window's frame slot, which calls the widgets' setters, on each mode page of
// a shown window. frames_per_s is the figure to hold against the USB bus's
// 1,000 to 8,000 reports per second.

#include "app/AppSettingsSubject.h"
#include "mainwindow/MainWindow_R74.h"

#include "R74Reports.h"

#include <QCoreApplication>
#include <QSettings>

#include <benchmark/benchmark.h>

namespace {

using r74reports::Reports;

void dispatch(benchmark::State& state, const Reports& reports)
{
    AppSettingsSubject::instance();
    QSettings().setValue("AutoCheckForUpdates", false);
    // A window per run: the benchmark library calls each case more than once.
    MainWindow_R74 target;
    target.setPage(int(state.range(0)));
    target.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (const QByteArray& report : reports)
            r74reports::deliver(target, report);
    }
    const auto frames = double(state.iterations()) * double(reports.size());
    state.SetItemsProcessed(int64_t(frames));
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_DispatchFullState(benchmark::State& state)
{
    static const Reports reports = r74reports::fullState();
    dispatch(state, reports);
}

void BM_DispatchLevels(benchmark::State& state)
{
    // Two rounds at different levels, so that every meter moves.
    static const Reports reports = [] {
        Reports stream = r74reports::levelRound(-200);
        for (QByteArray& report : r74reports::levelRound(-180))
            stream.push_back(report);
        return stream;
    }();
    dispatch(state, reports);
}

} // namespace

// Modes: 2 Mobile, 3 Live, 4 Easy, 5 Pro.
BENCHMARK(BM_DispatchFullState)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DispatchLevels)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
