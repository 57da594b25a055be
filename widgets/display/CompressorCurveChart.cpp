/*
 * Builds a compressor curve on the chart passed in and refreshes it, keeping no state of its own.
 * setUp() has to come before show(), which finds the series and handles by the names given there.
 */
#include "widgets/display/CompressorCurveChart.h"

#include "widgets/display/Chart.h"

#include <QColor>

const QString CompressorCurveChart::kHandle = QStringLiteral("CompressorS1M1Default");
const QString CompressorCurveChart::kTopHandle = QStringLiteral("CompressorS1M1Default1");

void CompressorCurveChart::setUp(Chart* chart)
{
    const QColor green(67, 207, 124);
    chart->initCompressorAxes();
    chart->addLineSeries(QStringLiteral("Green"), green, 2.0, Qt::SolidLine);
    // Despite its name this piece has the same green as the first, so the two look like one line.
    chart->addLineSeries(QStringLiteral("Red"), green, 2.0, Qt::SolidLine);
    chart->addLineSeries(QStringLiteral("Gray"), QColor(142, 142, 142), 2.0, Qt::SolidLine);
    const QPointF middle(-24, -24);
    chart->addHandle(kHandle, middle, QStringLiteral(":/Icon/CompressHandle.png"));
    chart->addHandle(kTopHandle, middle, QStringLiteral(":/Icon/CompressHandle1.png"));
    for (const QString& name : { kHandle, kTopHandle }) {
        chart->setHandleGuideVisible(name, false);
        chart->setHandleLocked(name, true);
    }
}

void CompressorCurveChart::show(Chart* chart, const QList<QPointF>& green, const QList<QPointF>& red,
                                const QList<QPointF>& gray, const QPointF& point, const QString& shownHandle,
                                const QString& hiddenHandle)
{
    chart->setLineSeriesPoints(QStringLiteral("Green"), green);
    chart->setLineSeriesPoints(QStringLiteral("Red"), red);
    chart->setLineSeriesPoints(QStringLiteral("Gray"), gray);
    // The caller chooses which picture appears by the order of the two names. They must differ:
    // hiding comes last, so the same name twice would end up hidden.
    chart->setHandlePosition(shownHandle, point);
    chart->setHandleVisible(shownHandle, true);
    chart->setHandleVisible(hiddenHandle, false);
}
