/*
 * Draws the segments up to the one a level maps to; each timeout flips mAnimationState, which
 * drawLevel reads to hide that last segment while charging.
 */
#include "widgets/display/SegmentedBlinkStrategy.h"

#include <QPainter>

SegmentedBlinkStrategy::SegmentedBlinkStrategy(QObject* parent, int segments, double gapRatio, int intervalMs)
    : BatteryDrawStrategy(intervalMs, parent)
    , mSegments(segments)
    , mGapRatio(gapRatio)
{
}

int SegmentedBlinkStrategy::segmentInProgress(int level, int lowThreshold, bool charging) const
{
    if (level < 0)
        return -1;
    if (level > 100)
        return mSegments - 1;
    // Of 4 segments, level 60 gives 2. Level 100 gives 4, past the last, so none blinks.
    const int index = mSegments * level / 100;
    if (index != 0)
        return index;
    // Level 10 of 4 segments with threshold 20 gives -1, nothing drawn; charging raises it to 0,
    // so the first blinks.
    return (level > lowThreshold ? 0 : -1) + (charging ? 1 : 0);
}

QRectF SegmentedBlinkStrategy::segmentRect(const QRectF& area, int index) const
{
    const double gap = area.width() * mGapRatio;
    // Gaps lie only between segments: width 100, ratio 0.05 and 4 segments give 21.25 each.
    const double segment = (area.width() - (mSegments - 1) * gap) / mSegments;
    return QRectF(area.x() + (segment + gap) * index, area.y(), segment, area.height());
}

void SegmentedBlinkStrategy::drawLevel(
    QPainter* painter, const QRectF& area, int level, int lowThreshold, bool charging, const QColor colours[2])
{
    mCurrentLevel = level;
    const int inProgress = segmentInProgress(level, lowThreshold, charging);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(charging ? colours[1] : colours[0]);
    for (int i = 0; i < mSegments && i <= inProgress; ++i) {
        if (i == inProgress && charging && mAnimationState == 0)
            continue;
        painter->drawRect(segmentRect(area, i));
    }
    painter->restore();
}

void SegmentedBlinkStrategy::startAnimation()
{
    // State 1 shows the segment in progress until the first timeout.
    mAnimationState = 1;
    startTimer();
}

void SegmentedBlinkStrategy::in_mTimer_timeout()
{
    mAnimationState = mAnimationState == 0 ? 1 : 0;
    requestUpdate();
}
