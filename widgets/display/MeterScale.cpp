/*
 * Turns decibels into places and colours on a vertical bar, with 0 dB at the top and the floor at
 * the bottom. The two shared scales are made on first use and differ in floor, marks and gradient
 * stops.
 */
#include "widgets/display/MeterScale.h"

#include <QColor>

#include <cstdlib>
#include <utility>

MeterScale::MeterScale(int floor, QVector<Mark> marks, qreal amberStop, qreal greenStop)
    : mFloor(floor)
    , mMarks(std::move(marks))
    , mAmberStop(amberStop)
    , mGreenStop(greenStop)
{
}

const MeterScale& MeterScale::sixty()
{
    static const MeterScale scale(-60,
        { { 0, "0" }, { -6, "-6" }, { -12, "-12" }, { -24, "-24" }, { -36, "-36" }, { -60, "-60" } },
        0.1, 0.2);
    return scale;
}

const MeterScale& MeterScale::ninety()
{
    // The stops are shares of the bar's height: 6 of 90 dB is about 0.0666 and 12 of 90 about
    // 0.1333.
    static const MeterScale scale(-90,
        { { 0, "0" }, { -6, "-6" }, { -12, "-12" }, { -24, "-24" }, { -36, "-36" }, { -48, "-48" },
          { -60, "-60" }, { -90, QString::fromUtf8("-∞") } },
        0.0666, 0.1333);
    return scale;
}

qreal MeterScale::markY(const QRect& bar, int decibels) const
{
    if (decibels <= mFloor)
        return bar.top() + bar.height();
    // On the -60 scale a bar 300 high puts -12 at 12 * 300 / 60, 60 pixels below its top.
    return bar.top() + std::abs(decibels) * qreal(bar.height()) / -mFloor;
}

QRect MeterScale::fillRect(const QRect& bar, int level) const
{
    // Expects a level from the floor to 0, as abs() drops the sign. At the floor the drop is the
    // whole height and the rectangle is empty.
    const int drop = int(float(std::abs(level)) * float(bar.height()) / float(-mFloor));
    const int top = bar.top() + drop;
    return QRect(bar.x(), top, bar.width(), bar.bottom() - top);
}

QLinearGradient MeterScale::gradient(const QRect& bar, bool translucent) const
{
    const int alpha = translucent ? 128 : 255;
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor(246, 72, 71, alpha));
    gradient.setColorAt(mAmberStop, QColor(167, 125, 67, alpha));
    gradient.setColorAt(mGreenStop, QColor(15, 150, 64, alpha));
    gradient.setColorAt(1, QColor(0, 150, 65, alpha));
    return gradient;
}
