/*
 * Shows two separate levels, each passed by takeLevel to its own bar and lamp. The scale given at
 * construction sets the floor of both bars, the scale drawn between them and, through radius, the
 * shape of the corners. Each lamp's hold timer ends in its own slot. layoutMeter has to set the
 * rectangles before paintMeter can draw from them.
 */
#include "widgets/display/VolumeMeterS1M7.h"

#include <QPainter>

VolumeMeterS1M7::VolumeMeterS1M7(QWidget* parent)
    : VolumeMeterS1M7(parent, MeterScale::ninety())
{
}

VolumeMeterS1M7::VolumeMeterS1M7(QWidget* parent, const MeterScale& scale)
    : LevelMeter(parent)
    , mLeft(scale.floor())
    , mRight(scale.floor())
{
    // The bars took their floor from this same scale in the initialiser list, so bars and scale
    // agree from the start.
    setScale(scale);
    addBar(mLeft);
    addBar(mRight);
    addLamp(mLeftLamp);
    addLamp(mRightLamp);
    connect(&mLeftLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M7::in_timerClipLeft_timeout,
            Qt::UniqueConnection);
    connect(&mRightLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M7::in_timerClipRight_timeout,
            Qt::UniqueConnection);
}

void VolumeMeterS1M7::setVolumeLeft(int level)
{
    takeLevel(mLeft, mLeftLamp, level);
}

void VolumeMeterS1M7::setVolumeRight(int level)
{
    takeLevel(mRight, mRightLamp, level);
}

void VolumeMeterS1M7::setWidthRatio(int gap, int bar, int scale)
{
    mWidthRatio = { gap, bar, scale };
    relayout();
}

void VolumeMeterS1M7::setHeightRatio(int clipLamp, int gap, int bar, int bottom)
{
    mHeightRatio = { clipLamp, gap, bar, bottom };
    relayout();
}

void VolumeMeterS1M7::in_timerClipLeft_timeout()
{
    endClipHold(mLeftLamp);
}

void VolumeMeterS1M7::in_timerClipRight_timeout()
{
    endClipHold(mRightLamp);
}

void VolumeMeterS1M7::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int gap = share(width, mWidthRatio[0]);
    const int bar = share(width, mWidthRatio[1]);
    const int scale = share(width, mWidthRatio[2]);
    // Half of the unshared width. If the shares are 15, 20 and 30 in a width of 100, the left bar
    // starts at 0, the scale at 20 + 15 = 35 and the right bar at 2 * 15 + 30 + 20 = 80.
    const int leftX = (width - scale - 2 * gap - 2 * bar) / 2;
    const Column left = stackColumn(leftX, bar, size.height(), mHeightRatio);
    const Column right = stackColumn(leftX + 2 * gap + scale + bar, bar, size.height(), mHeightRatio);
    mLeftLamp.setRect(left.lamp);
    mLeft.setBarRect(left.bar);
    mRightLamp.setRect(right.lamp);
    mRight.setBarRect(right.bar);
    setScaleRect(QRect(leftX + bar + gap, 0, scale, size.height()));
}

qreal VolumeMeterS1M7::radius(int length) const
{
    // The scale is recognised by its floor, so no extra flag has to be kept. A length of 20 gives
    // 2.0 on the ninety scale, and 20 / 3 cut to 6 on another.
    return scale().floor() == MeterScale::ninety().floor() ? 0.1 * length : qreal(length / 3);
}

void VolumeMeterS1M7::paintMeter(QPainter& painter)
{
    const QRect left = mLeft.barRect();
    const QRect right = mRight.barRect();
    paintLamp(painter, mLeftLamp, radius(mLeftLamp.rect().height()));
    paintLamp(painter, mRightLamp, radius(mRightLamp.rect().height()));
    paintBarBackground(painter, left, radius(left.width()));
    paintBarBackground(painter, right, radius(right.width()));
    paintFill(painter, mLeft, radius(left.width()));
    paintFill(painter, mRight, radius(right.width()));
    // The ticks start at the inner edges of the bars and point towards the scale. The left bar
    // stands for both, as the two have the same height and width.
    paintScale(painter, left, { { left.x() + left.width(), left.width() / 2 }, { right.x(), -(left.width() / 2) } });
}
