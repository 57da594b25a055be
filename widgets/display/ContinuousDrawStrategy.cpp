/*
 * Fills the area from the left by a percentage: the level itself, or the animation counter while
 * charging. drawLevel() records the level so that startAnimation() can begin its sweep there.
 */
#include "widgets/display/ContinuousDrawStrategy.h"

#include <QPainter>

ContinuousDrawStrategy::ContinuousDrawStrategy(QObject* parent)
    : BatteryDrawStrategy(30, parent)
{
}

void ContinuousDrawStrategy::drawLevel(
    QPainter* painter, const QRectF& area, int level, int, bool charging, const QColor colours[2])
{
    mCurrentLevel = level;
    const int shown = charging ? mAnimationState : level;
    painter->fillRect(QRectF(area.x(), area.y(), area.width() * shown / 100, area.height()),
        charging ? colours[1] : colours[0]);
}

void ContinuousDrawStrategy::startAnimation()
{
    mAnimationState = mCurrentLevel;
    startTimer();
}

void ContinuousDrawStrategy::in_mTimer_timeout()
{
    // 100 is still shown for one tick before the wrap to 0.
    if (++mAnimationState > 100)
        mAnimationState = 0;
    requestUpdate();
}
