// The equaliser editor recomputes its curves and the dynamics chart redraws on
// every step of a dial or handle drag; both must leave room within a 60 Hz frame.

#include "dsp/EqualizerTool.h"
#include "widgets/display/Chart.h"

#include "CallgrindSpan.h"
#include "PaintCounter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScatterSeries>

#include <benchmark/benchmark.h>

namespace {

QList<EqualizerTool::FilterParameter> tenBands(double gainOffset)
{
    QList<EqualizerTool::FilterParameter> bands;
    const double fcs[] = { 31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };
    for (int i = 0; i < 10; ++i)
        bands.append({ QString::number(i), true, i == 0 ? 3 : (i == 9 ? 4 : 0), fcs[i], gainOffset + i - 5, 0.707 + i * 0.1 });
    return bands;
}

void setUpEqualiserChart(Chart& chart)
{
    chart.initEqualizerAxes();
    chart.addSplineSeries("Combined", Qt::white, 2.0, 1);
    chart.resize(800, 400);
}

void sendMouse(QWidget* target, QEvent::Type type, const QPointF& position)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton,
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

static void BM_EqualizerCombinedCurve(benchmark::State& state)
{
    EqualizerTool tool(20, 22000, 676, false);
    tool.setBandData(tenBands(0), 48000);
    for (auto _ : state) {
        tool.updateCombinedCurve();
        benchmark::DoNotOptimize(tool.getCurve("Combined")->last());
    }
}
BENCHMARK(BM_EqualizerCombinedCurve)->Unit(benchmark::kMicrosecond);

// One dial step: one band's response, Combined and the four Filtered curves.
static void BM_EqualizerOneBandChange(benchmark::State& state)
{
    EqualizerTool tool(20, 22000, 676, false);
    tool.setBandData(tenBands(0), 48000);
    EqualizerTool::FilterParameter band = tenBands(0).at(5);
    int step = 0;
    for (auto _ : state) {
        band.gain = (step++ % 24) - 12;
        tool.setBandData({ band }, 48000);
        benchmark::DoNotOptimize(tool.getCurve("FilteredCompensatedAlignment")->last());
    }
}
BENCHMARK(BM_EqualizerOneBandChange)->Unit(benchmark::kMicrosecond);

static void BM_EqualizerAllTenBands(benchmark::State& state)
{
    EqualizerTool tool(20, 22000, 676, false);
    int step = 0;
    for (auto _ : state) {
        tool.setBandData(tenBands(step++ % 2), 48000);
        benchmark::DoNotOptimize(tool.getCurve("Combined")->last());
    }
}
BENCHMARK(BM_EqualizerAllTenBands)->Unit(benchmark::kMicrosecond);

// The new Combined curve handed to the equaliser chart and drawn anew as a
// whole.
static void BM_EqualizerChartRedraw(benchmark::State& state)
{
    EqualizerTool tool(20, 22000, 676, false);
    Chart chart;
    setUpEqualiserChart(chart);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.show();
    int step = 0;
    for (auto _ : state) {
        tool.setBandData(tenBands(step++ % 2), 48000);
        chart.setSplineSeriesPoints("Combined", *tool.getCurve("Combined"));
        benchmark::DoNotOptimize(chart.viewport()->grab());
    }
}
BENCHMARK(BM_EqualizerChartRedraw)->Unit(benchmark::kMillisecond);

// The same on a shown chart as the program does it: the new curve handed
// over, and the view repainting what changed through its window.
static void BM_EqualizerChartUpdateShown(benchmark::State& state)
{
    EqualizerTool tool(20, 22000, 676, false);
    Chart chart;
    setUpEqualiserChart(chart);
    chart.show();
    PaintCounter counter;
    chart.viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    int step = 0;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        const int before = counter.paints;
        tool.setBandData(tenBands(step++ % 2), 48000);
        chart.setSplineSeriesPoints("Combined", *tool.getCurve("Combined"));
        while (counter.paints == before)
            QCoreApplication::processEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}
BENCHMARK(BM_EqualizerChartUpdateShown)->Unit(benchmark::kMillisecond);
// Under callgrind with --instr-atstart=no, which counts the updates only.
BENCHMARK(BM_EqualizerChartUpdateShown)->Iterations(20);

// One step of a handle drag on the dynamics chart: the move and the redraw.
static void BM_ChartHandleDragRedraw(benchmark::State& state)
{
    Chart chart;
    chart.initCompressorAxes();
    chart.addLineSeries("Green", QColor(67, 207, 124), 2.0, 1);
    chart.addLineSeries("Gray", QColor(142, 142, 142), 2.0, 1);
    chart.setLineSeriesPoints("Green", { { -48, -48 }, { -24, -24 } });
    chart.setLineSeriesPoints("Gray", { { -24, -24 }, { -30, -30 }, { 0, -22.5 } });
    // A picture Qt itself carries, so that the benchmark writes no file.
    chart.addHandle("H", QPointF(-24, -24), ":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png");
    chart.resize(400, 400);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.show();
    QCoreApplication::processEvents();

    const Chart::Handle* handle = chart.handle("H");
    if (!handle) {
        state.SkipWithError("no handle picture");
        return;
    }
    QWidget* viewport = chart.viewport();
    sendMouse(viewport, QEvent::MouseButtonPress, chart.chart()->mapToPosition(QPointF(-24, -24), handle->marker));
    const QPointF a = chart.chart()->mapToPosition(QPointF(-30, -20), handle->marker);
    const QPointF b = chart.chart()->mapToPosition(QPointF(-18, -28), handle->marker);
    int step = 0;
    for (auto _ : state) {
        sendMouse(viewport, QEvent::MouseMove, step++ % 2 ? a : b);
        benchmark::DoNotOptimize(viewport->grab());
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, a);
    if (handle->marker->at(0) != QPointF(-30, -20) && handle->marker->at(0) != QPointF(-18, -28))
        state.SkipWithError("the handle did not follow the drag");
}
BENCHMARK(BM_ChartHandleDragRedraw)->Unit(benchmark::kMillisecond);
