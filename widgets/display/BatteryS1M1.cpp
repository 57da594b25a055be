/*
 * Draws a battery gauge and keeps the state it is painted from. The setters store a value and
 * schedule a repaint; paintEvent then draws the background, outline and nub itself and hands the
 * fill, bolt and text to the current strategy. Charging also starts and stops that strategy's
 * animation, whose ticks come back as repaints through the update callback.
 */
#include "widgets/display/BatteryS1M1.h"

#include "widgets/display/ContinuousDrawStrategy.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

BatteryS1M1::BatteryS1M1(QWidget* parent)
    : QWidget(parent)
{
    resize(90, 50);
    setDrawStrategy(std::make_unique<ContinuousDrawStrategy>(this));
}

BatteryS1M1::~BatteryS1M1() = default;

BatteryS1M1& BatteryS1M1::setLevel(int level)
{
    const int clamped = std::clamp(level, 0, 100);
    if (clamped != mLevel) {
        mLevel = clamped;
        update();
    }
    return *this;
}

BatteryS1M1& BatteryS1M1::setCharging(bool charging)
{
    // A repeated value must not start a running animation again.
    if (charging == mCharging)
        return *this;
    mCharging = charging;
    if (charging)
        mStrategy->startAnimation();
    else
        mStrategy->stopAnimation();
    update();
    return *this;
}

BatteryS1M1& BatteryS1M1::setFont(const QFont& font)
{
    mTextFont = font;
    update();
    return *this;
}

BatteryS1M1& BatteryS1M1::setDrawStrategy(std::unique_ptr<BatteryDrawStrategy> strategy)
{
    if (!strategy)
        return *this;
    if (mCharging && mStrategy)
        mStrategy->stopAnimation();
    // The unique_ptr owns the strategy although it is also a child object: as a member it is
    // destroyed before QWidget deletes its children, so it is deleted once.
    mStrategy = std::move(strategy);
    mStrategy->setParent(this);
    mStrategy->setUpdateCallback([this] { update(); });
    if (mCharging)
        mStrategy->startAnimation();
    update();
    return *this;
}

QColor BatteryS1M1::outlineColor() const
{
    // Charging overrides the thresholds. Otherwise, with the defaults, 5 is red, 6 to 10 yellow
    // and 11 normal.
    if (mCharging)
        return mOutlineNormal;
    if (mLevel <= mRedThreshold)
        return mOutlineRed;
    if (mLevel <= mYellowThreshold)
        return mOutlineYellow;
    return mOutlineNormal;
}

QRectF BatteryS1M1::innerRect() const
{
    const double ring = 0.15 * mBody.height();
    return mBody.adjusted(ring, ring, -ring, -ring);
}

QRectF BatteryS1M1::fillArea() const
{
    // At 90 by 50 the body is 76.5 by 50, the inner rectangle 61.5 by 35 and this area 51 by 24.5.
    const QRectF inner = innerRect();
    const double margin = 0.15 * inner.height();
    return inner.adjusted(margin, margin, -margin, -margin);
}

void BatteryS1M1::resizeEvent(QResizeEvent*)
{
    mBody = QRectF(0, 0, 0.85 * width(), height());
}

void BatteryS1M1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), mCharging ? mBackgroundCharging : mBackground);
    painter.save();
    const double hb = mBody.height();
    const QRectF inner = innerRect();
    QPainterPath outline;
    outline.addRoundedRect(mBody, 0.25 * hb, 0.25 * hb);
    // The path's default odd-even rule turns this second rectangle into a hole, leaving a ring.
    outline.addRoundedRect(inner, 0.15 * inner.height(), 0.15 * inner.height());
    const QColor outlineColour = outlineColor();
    painter.setBrush(outlineColour);
    painter.drawPath(outline);
    // Starts under the ring, so no gap shows, and sticks out 0.15 of the height.
    const QRectF nub(inner.right(), mBody.center().y() - hb / 6, 0.3 * hb, hb / 3);
    painter.drawRoundedRect(nub, 0.3 * nub.height(), 0.3 * nub.height());
    const QColor fills[2] { mFill, mFillCharging };
    const QRectF area = fillArea();
    mStrategy->drawLevel(&painter, area, mLevel, mRedThreshold, mCharging, fills);
    if (mShowChargingBolt && mCharging)
        mStrategy->drawChargingBolt(&painter, area, mBolt);
    if (mShowPercentText)
        mStrategy->drawText(&painter, mBody, mLevel, mTextFont, mCharging ? mTextCharging : mText);
    painter.restore();
}
