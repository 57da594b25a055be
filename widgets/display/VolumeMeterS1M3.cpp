/*
 * Handles four channels, an origin and a gained one for each side. A setter passes level and gain
 * to takeOriginAndGained together with both bars and lamps of its side, so the two bars of a side
 * are updated in one call. There is no peak number, so the hold timers in use are those of the
 * four lamps, each with its own slot. layoutMeter places the channels from left to right, and
 * paintMeter draws them from the stored rectangles.
 */
#include "widgets/display/VolumeMeterS1M3.h"

#include <QPainter>

VolumeMeterS1M3::VolumeMeterS1M3(QWidget* parent)
    : LevelMeter(parent)
{
    // The channels are created with a floor of -90, so the scale chosen here has to go with that
    // floor.
    setScale(MeterScale::ninety());
    connectLamp(mLeftOrigin, &VolumeMeterS1M3::in_timerClipLeftOrigin_timeout);
    connectLamp(mLeftGained, &VolumeMeterS1M3::in_timerClipLeftGained_timeout);
    connectLamp(mRightOrigin, &VolumeMeterS1M3::in_timerClipRightOrigin_timeout);
    connectLamp(mRightGained, &VolumeMeterS1M3::in_timerClipRightGained_timeout);
}

// Registers the bar as well as the lamp, so every channel needs this one call. The slot is passed
// in because each lamp's hold ends in a different one.
void VolumeMeterS1M3::connectLamp(Channel& channel, void (VolumeMeterS1M3::*slot)())
{
    addBar(channel.bar);
    addLamp(channel.lamp);
    connect(&channel.lamp.holdTimer(), &QTimer::timeout, this, slot, Qt::UniqueConnection);
}

void VolumeMeterS1M3::setVolumeLeft(int level, int gain)
{
    takeOriginAndGained(mLeftOrigin.bar, mLeftOrigin.lamp, mLeftGained.bar, mLeftGained.lamp, level, gain);
}

void VolumeMeterS1M3::setVolumeRight(int level, int gain)
{
    takeOriginAndGained(mRightOrigin.bar, mRightOrigin.lamp, mRightGained.bar, mRightGained.lamp, level, gain);
}

void VolumeMeterS1M3::resetVolumeLeft()
{
    // Only the bars are reset; the lamps are not touched here, and their holds still end in their
    // own slots.
    resetBar(mLeftOrigin.bar);
    resetBar(mLeftGained.bar);
}

void VolumeMeterS1M3::resetVolumeRight()
{
    resetBar(mRightOrigin.bar);
    resetBar(mRightGained.bar);
}

void VolumeMeterS1M3::setWidthRatio(int outerGap, int innerGap, int origin, int gained, int scale)
{
    mWidthRatio = { outerGap, innerGap, origin, gained, scale };
    relayout();
}

void VolumeMeterS1M3::setHeightRatio(int clipLamp, int gap, int bar, int bottom)
{
    mHeightRatio = { clipLamp, gap, bar, bottom };
    relayout();
}

void VolumeMeterS1M3::in_timerClipLeftOrigin_timeout()
{
    endClipHold(mLeftOrigin.lamp);
}

void VolumeMeterS1M3::in_timerClipLeftGained_timeout()
{
    endClipHold(mLeftGained.lamp);
}

void VolumeMeterS1M3::in_timerClipRightOrigin_timeout()
{
    endClipHold(mRightOrigin.lamp);
}

void VolumeMeterS1M3::in_timerClipRightGained_timeout()
{
    endClipHold(mRightGained.lamp);
}

void VolumeMeterS1M3::setColumn(Channel& channel, int x, int width, int height)
{
    // The ratios have no part for a number, so only the lamp and bar of the column are used.
    const Column column = stackColumn(x, width, height, mHeightRatio);
    channel.lamp.setRect(column.lamp);
    channel.bar.setBarRect(column.bar);
}

void VolumeMeterS1M3::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int outerGap = share(width, mWidthRatio[0]);
    const int innerGap = share(width, mWidthRatio[1]);
    const int origin = share(width, mWidthRatio[2]);
    const int gained = share(width, mWidthRatio[3]);
    const int scale = share(width, mWidthRatio[4]);
    // Half of the unshared width, then each position builds on the one before. If the shares are
    // 7, 8, 12, 8 and 30 in a width of 100, the start is 0, the left gained bar is at 12 + 7 = 19,
    // the scale at 19 + 8 + 8 = 35, the right gained bar at 35 + 30 + 8 = 73 and the right origin
    // bar at 73 + 8 + 7 = 88, which ends at 100.
    const int leftOriginX = (width - scale - 2 * innerGap - 2 * gained - 2 * outerGap - 2 * origin) / 2;
    const int leftGainedX = leftOriginX + origin + outerGap;
    const int scaleX = leftGainedX + gained + innerGap;
    const int rightGainedX = scaleX + scale + innerGap;
    const int rightOriginX = rightGainedX + gained + outerGap;
    setColumn(mLeftOrigin, leftOriginX, origin, size.height());
    setColumn(mLeftGained, leftGainedX, gained, size.height());
    setColumn(mRightGained, rightGainedX, gained, size.height());
    setColumn(mRightOrigin, rightOriginX, origin, size.height());
    setScaleRect(QRect(scaleX, 0, scale, size.height()));
}

void VolumeMeterS1M3::paintMeter(QPainter& painter)
{
    const std::array<const Channel*, 4> channels { &mLeftOrigin, &mLeftGained, &mRightOrigin, &mRightGained };
    for (const Channel* channel : channels)
        paintLamp(painter, channel->lamp, qreal(channel->lamp.rect().height() / 3));
    // All backgrounds come before the fills, since a background drawn later would cover its fill.
    for (const Channel* channel : channels)
        paintBarBackground(painter, channel->bar.barRect(), qreal(channel->bar.barRect().width() / 3));
    for (const Channel* channel : channels)
        paintFill(painter, channel->bar, qreal(channel->bar.barRect().width() / 3));
    const QRect leftGained = mLeftGained.bar.barRect();
    const int tickLength = leftGained.width() / 2;
    // The ticks belong to the gained bars, which are the ones next to the scale. A bar 8 wide
    // gives lengths of 4 and -4, the second pointing left.
    paintScale(painter, leftGained, { { leftGained.x() + leftGained.width(), tickLength },
                                      { mRightGained.bar.barRect().x(), -tickLength } });
}
