/*
 * Feeds two bars either together, from a level and a gain, or one at a time through the separate
 * setters. The side given at construction decides the order of the columns in layoutMeter and the
 * edge the tick starts from in paintMeter; levels and lamps do not depend on it. Hiding the gained
 * bar changes what is painted and what isUnseen reports, not the layout or the levels taken.
 */
#include "widgets/display/VolumeMeterS1M4.h"

#include <QPainter>

VolumeMeterS1M4::VolumeMeterS1M4(QWidget* parent)
    : VolumeMeterS1M4(parent, ScaleSide::Left)
{
}

VolumeMeterS1M4::VolumeMeterS1M4(QWidget* parent, ScaleSide side)
    : LevelMeter(parent)
    , mSide(side)
{
    setScale(MeterScale::ninety());
    addBar(mOrigin);
    addBar(mGained);
    addLamp(mOriginLamp);
    addLamp(mGainedLamp);
    connect(&mOriginLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M4::in_timerClipOrigin_timeout,
            Qt::UniqueConnection);
    connect(&mGainedLamp.holdTimer(), &QTimer::timeout, this, &VolumeMeterS1M4::in_timerClipGained_timeout,
            Qt::UniqueConnection);
}

void VolumeMeterS1M4::setVolume(int level, int gain)
{
    takeOriginAndGained(mOrigin, mOriginLamp, mGained, mGainedLamp, level, gain);
}

void VolumeMeterS1M4::setVolumeOrigin(int level)
{
    // The result of takeLevel is not needed, as there is no peak number to follow the bar.
    takeLevel(mOrigin, mOriginLamp, level);
}

void VolumeMeterS1M4::setVolumeGained(int level)
{
    takeLevel(mGained, mGainedLamp, level);
}

void VolumeMeterS1M4::resetVolume()
{
    // The lamps are left alone; a running hold ends through its timer slot.
    resetBar(mOrigin);
    resetBar(mGained);
}

void VolumeMeterS1M4::setWidthRatio(int scale, int gap1, int origin, int gap2, int gained)
{
    mWidthRatio = { scale, gap1, origin, gap2, gained };
    relayout();
}

void VolumeMeterS1M4::setHeightRatio(int clipLamp, int gap, int bar, int bottom)
{
    mHeightRatio = { clipLamp, gap, bar, bottom };
    relayout();
}

void VolumeMeterS1M4::setGainedHidden(bool hidden)
{
    // The setters and layoutMeter do not look at this flag, so the bar goes on taking levels while
    // hidden and a repaint is enough to bring it back.
    mGainedHidden = hidden;
    repaintMeter();
}

void VolumeMeterS1M4::in_timerClipOrigin_timeout()
{
    endClipHold(mOriginLamp);
}

void VolumeMeterS1M4::in_timerClipGained_timeout()
{
    endClipHold(mGainedLamp);
}

void VolumeMeterS1M4::layoutMeter(const QSize& size)
{
    const int width = size.width();
    const int scale = share(width, mWidthRatio[0]);
    const int gap1 = share(width, mWidthRatio[1]);
    const int origin = share(width, mWidthRatio[2]);
    const int gap2 = share(width, mWidthRatio[3]);
    const int gained = share(width, mWidthRatio[4]);
    // Half of the unshared width. If the shares are 50, 6, 20, 12 and 12 in a width of 100, the
    // start is 0. Left then puts the scale at 0, origin at 56 and gained at 88.
    const int start = (width - gained - gap2 - origin - gap1 - scale) / 2;
    int scaleX = start;
    int originX = scaleX + scale + gap1;
    int gainedX = originX + origin + gap2;
    // Mirrored order, with gap1 still between scale and origin and gap2 between origin and gained.
    // The same shares give gained at 0, origin at 24 and the scale at 50.
    if (mSide == ScaleSide::Right) {
        gainedX = start;
        originX = gainedX + gained + gap2;
        scaleX = originX + origin + gap1;
    }
    const Column originColumn = stackColumn(originX, origin, size.height(), mHeightRatio);
    const Column gainedColumn = stackColumn(gainedX, gained, size.height(), mHeightRatio);
    mOriginLamp.setRect(originColumn.lamp);
    mOrigin.setBarRect(originColumn.bar);
    mGainedLamp.setRect(gainedColumn.lamp);
    mGained.setBarRect(gainedColumn.bar);
    setScaleRect(QRect(scaleX, 0, scale, size.height()));
}

bool VolumeMeterS1M4::isUnseen(const QRect& area) const
{
    // An area counts as unseen only if it lies wholly inside the hidden bar or wholly inside its
    // lamp. One that reaches beyond them may touch something visible and still has to be painted.
    return mGainedHidden && (mGained.barRect().contains(area) || mGainedLamp.rect().contains(area));
}

void VolumeMeterS1M4::paintMeter(QPainter& painter)
{
    const QRect origin = mOrigin.barRect();
    const QRect gained = mGained.barRect();
    paintLamp(painter, mOriginLamp, qreal(mOriginLamp.rect().height() / 3));
    if (!mGainedHidden)
        paintLamp(painter, mGainedLamp, qreal(mGainedLamp.rect().height() / 3));
    paintBarBackground(painter, origin, qreal(origin.width() / 3));
    if (!mGainedHidden)
        paintBarBackground(painter, gained, qreal(gained.width() / 3));
    paintFill(painter, mOrigin, qreal(origin.width() / 3));
    if (!mGainedHidden)
        paintFill(painter, mGained, qreal(gained.width() / 3));
    // On both sides the origin bar is the one next to the scale, so it carries the tick even when
    // the gained bar is hidden. A width of 20 gives -10 towards the left or 10 towards the right.
    const Tick tick = mSide == ScaleSide::Left ? Tick { origin.x(), -(origin.width() / 2) }
                                               : Tick { origin.x() + origin.width(), origin.width() / 2 };
    paintScale(painter, origin, { tick });
}
