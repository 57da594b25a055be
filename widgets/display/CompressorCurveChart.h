#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class Chart;

// The compressor's transfer curve as the compressor dialog and its effect
// panel fronts draw it: three line pieces ("Green" up to the operating point,
// "Red" for the stretch on the clipped top edge, "Gray" beyond the point) and
// two locked handle pictures, of which the owner shows one at the operating
// point ("CompressorS1M1Default1" while the point lies on the clipped top,
// "CompressorS1M1Default" otherwise).
class CompressorCurveChart
{
public:
    static const QString kHandle;
    static const QString kTopHandle;

    // Dynamics axes, the three series and the two handles at (-24, -24).
    static void setUp(Chart* chart);
    // The three pieces; the shown handle moved to the point (no movement
    // signal), the hidden one left where it stands.
    static void show(Chart* chart, const QList<QPointF>& green, const QList<QPointF>& red, const QList<QPointF>& gray,
                     const QPointF& point, const QString& shownHandle, const QString& hiddenHandle);
};
