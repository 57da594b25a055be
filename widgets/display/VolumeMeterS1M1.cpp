/*
 * Drives two bars that lie in the same place and share one clip lamp and one peak number. A level
 * goes from its setter through takeLevel to its bar and the lamp, and when takeLevel returns true
 * the higher displayed level goes on to the number. The hold timers of number and lamp come back
 * through the two timeout slots. Painting takes its positions from the rectangles that layoutMeter
 * stored.
 */
#include "widgets/display/VolumeMeterS1M1.h"

#include <QPainter>

#include <algorithm>

VolumeMeterS1M1::VolumeMeterS1M1(QWidget* parent)
    : VolumeMeterS1M1(parent, ScaleSide::Right)
{
}

VolumeMeterS1M1::VolumeMeterS1M1(QWidget* parent, ScaleSide side)
    : LevelMeter(parent)
    , mSide(side)
{
    addBar(mMain);
    addBar(mBack);
    addLamp(mLamp);
    addReadout(mPeak);
    connect(&mPeak.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M1::in_timerText_timeout, Qt::UniqueConnection);
    connect(&mLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M1::in_timerClip_timeout, Qt::UniqueConnection);
}

void VolumeMeterS1M1::setVolume(int level)
{
    takeVolume(mMain, level);
}

void VolumeMeterS1M1::setVolumeBack(int level)
{
    takeVolume(mBack, level);
}

void VolumeMeterS1M1::takeVolume(MeterChannel& bar, int level)
{
    // The number follows the higher of the two bars, as it does when its hold
    // ends, so a lower second level never pulls it down below the main bar.
    if (takeLevel(bar, mLamp, level))
        followPeak(mPeak, higherLevel());
}

int VolumeMeterS1M1::higherLevel() const
{
    return std::max(mMain.displayed(), mBack.displayed());
}

void VolumeMeterS1M1::setWidthRatio(int margin, int bar, int gap, int scale)
{
    mWidthRatio = { margin, bar, gap, scale };
    // Only layoutMeter reads the ratios, so new ones take effect through a new layout.
    relayout();
}

void VolumeMeterS1M1::setHeightRatio(int peakText, int gap1, int clipLamp, int gap2, int bar, int bottom)
{
    mHeightRatio = { peakText, gap1, clipLamp, gap2, bar, bottom };
    relayout();
}

void VolumeMeterS1M1::in_timerText_timeout()
{
    endPeakHold(mPeak, higherLevel());
}

void VolumeMeterS1M1::in_timerClip_timeout()
{
    endClipHold(mLamp);
}

void VolumeMeterS1M1::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int margin = share(width, mWidthRatio[0]);
    const int bar = share(width, mWidthRatio[1]);
    const int gap = share(width, mWidthRatio[2]);
    const int scale = share(width, mWidthRatio[3]);
    // Half of the unshared width, which centres the group. If the shares are 10, 34, 10 and 46 in
    // a width of 100, slack is 0: Right puts the bar at 10 and the scale at 54, Left puts the bar
    // at 56 and the scale at 0.
    const int slack = (width - scale - gap - bar - margin) / 2;
    const int barX = mSide == ScaleSide::Right ? margin + slack : width - (slack + bar + margin);
    const int scaleX = mSide == ScaleSide::Right ? barX + bar + gap : barX - scale - gap;
    const Column column = stackColumn(barX, bar, size.height(), mHeightRatio);
    mPeak.setRect(column.text);
    mLamp.setRect(column.lamp);
    mMain.setBarRect(column.bar);
    mBack.setBarRect(column.bar);
    setScaleRect(QRect(scaleX, 0, scale, size.height()));
}

void VolumeMeterS1M1::paintMeter(QPainter& painter)
{
    const bool scaleLeft = mSide == ScaleSide::Left;
    const QRect bar = mMain.barRect();
    const int lampHeight = mLamp.rect().height();
    // The left-hand scale divides in int: a bar 34 wide gets radius 8 there and 3.4 otherwise.
    const qreal barRadius = scaleLeft ? qreal(bar.width() / 4) : 0.1 * bar.width();
    paintPeak(painter, mPeak);
    paintLamp(painter, mLamp, scaleLeft ? qreal(lampHeight / 3) : 0.1 * lampHeight);
    paintBarBackground(painter, bar, barRadius);
    // The second bar is filled first, because both share one rectangle and the main bar has to end
    // up on top.
    paintFill(painter, mBack, 0.1 * bar.width(), true);
    paintFill(painter, mMain, barRadius);
    // The tick starts at the bar edge that faces the scale, and a negative length points left.
    const Tick tick = scaleLeft ? Tick { bar.x(), -(bar.width() / 4) } : Tick { bar.x() + bar.width(), bar.width() / 4 };
    paintScale(painter, bar, { tick });
}
