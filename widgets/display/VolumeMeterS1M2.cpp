/*
 * Runs two independent sides, each with its own bar, clip lamp and peak number, around one scale.
 * Both setters lead into takeVolume, which passes the level to the bar and lamp and moves the
 * number on only when takeLevel returns true. Each of the four hold timers ends in a slot of its
 * own that names the side and the part. Painting relies on the rectangles that layoutMeter set
 * through setColumn.
 */
#include "widgets/display/VolumeMeterS1M2.h"

#include <QPainter>

VolumeMeterS1M2::VolumeMeterS1M2(QWidget* parent)
    : LevelMeter(parent)
{
    // The loop runs over pointers so that the members themselves are registered, not copies of
    // them.
    for (Side* side : { &mLeft, &mRight }) {
        addBar(side->bar);
        addLamp(side->lamp);
        addReadout(side->peak);
    }
    connect(&mLeft.peak.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M2::in_timerTextLeft_timeout,
            Qt::UniqueConnection);
    connect(&mLeft.lamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M2::in_timerClipLeft_timeout,
            Qt::UniqueConnection);
    connect(&mRight.peak.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M2::in_timerTextRight_timeout,
            Qt::UniqueConnection);
    connect(&mRight.lamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M2::in_timerClipRight_timeout,
            Qt::UniqueConnection);
}

void VolumeMeterS1M2::setVolumeLeft(int level)
{
    takeVolume(mLeft, level);
}

void VolumeMeterS1M2::setVolumeRight(int level)
{
    takeVolume(mRight, level);
}

void VolumeMeterS1M2::takeVolume(Side& side, int level)
{
    if (takeLevel(side.bar, side.lamp, level))
        followPeak(side.peak, side.bar.displayed());
}

void VolumeMeterS1M2::setWidthRatio(int margin, int gap, int bar, int scale)
{
    mWidthRatio = { margin, gap, bar, scale };
    relayout();
}

void VolumeMeterS1M2::setHeightRatio(int peakText, int gap1, int clipLamp, int gap2, int bar, int bottom)
{
    mHeightRatio = { peakText, gap1, clipLamp, gap2, bar, bottom };
    relayout();
}

void VolumeMeterS1M2::in_timerTextLeft_timeout()
{
    endPeakHold(mLeft.peak, mLeft.bar.displayed());
}

void VolumeMeterS1M2::in_timerClipLeft_timeout()
{
    endClipHold(mLeft.lamp);
}

void VolumeMeterS1M2::in_timerTextRight_timeout()
{
    endPeakHold(mRight.peak, mRight.bar.displayed());
}

void VolumeMeterS1M2::in_timerClipRight_timeout()
{
    endClipHold(mRight.lamp);
}

void VolumeMeterS1M2::setColumn(Side& side, int x, int width, int height)
{
    // Both sides are stacked with the same height and ratios, so their bars start and end at the
    // same level. paintMeter counts on this when it hands the scale the left bar alone.
    const Column column = stackColumn(x, width, height, mHeightRatio);
    side.peak.setRect(column.text);
    side.lamp.setRect(column.lamp);
    side.bar.setBarRect(column.bar);
}

void VolumeMeterS1M2::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int margin = share(width, mWidthRatio[0]);
    const int gap = share(width, mWidthRatio[1]);
    const int bar = share(width, mWidthRatio[2]);
    const int scale = share(width, mWidthRatio[3]);
    // Half of the unshared width goes to the left of the margin. If the shares are 5, 16, 18 and
    // 22 in a width of 100, nothing is left over: the left bar starts at 5, the scale at 5 + 18 +
    // 16 = 39 and the right bar at 39 + 22 + 16 = 77, which ends at 95 and leaves the right margin
    // of 5.
    const int leftX = margin + (width - scale - 2 * gap - 2 * bar - 2 * margin) / 2;
    const int scaleX = leftX + bar + gap;
    setColumn(mLeft, leftX, bar, size.height());
    setColumn(mRight, scaleX + scale + gap, bar, size.height());
    setScaleRect(QRect(scaleX, 0, scale, size.height()));
}

void VolumeMeterS1M2::paintMeter(QPainter& painter)
{
    const QRect left = mLeft.bar.barRect();
    const QRect right = mRight.bar.barRect();
    paintPeak(painter, mLeft.peak);
    paintPeak(painter, mRight.peak);
    // The division is done in int before the cast, so a lamp less than 3 pixels high gets radius
    // 0.
    paintLamp(painter, mLeft.lamp, qreal(mLeft.lamp.rect().height() / 3));
    paintLamp(painter, mRight.lamp, qreal(mRight.lamp.rect().height() / 3));
    paintBarBackground(painter, left, 0.1 * left.width());
    paintBarBackground(painter, right, 0.1 * right.width());
    paintFill(painter, mLeft.bar, 0.1 * left.width());
    paintFill(painter, mRight.bar, 0.1 * right.width());
    // Each bar has a tick on the edge that faces the scale: the left one points right, the right
    // one points left by a negative length.
    paintScale(painter, left, { { left.x() + left.width(), left.width() / 4 }, { right.x(), -(left.width() / 4) } });
}
