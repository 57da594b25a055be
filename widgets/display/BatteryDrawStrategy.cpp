/*
 * Provides a repeating timer, a repaint callback and shared drawing of a bolt and a percentage.
 * Each tick goes to in_mTimer_timeout, and requestUpdate passes a repaint wish to whoever set the
 * callback.
 */
#include "widgets/display/BatteryDrawStrategy.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>

BatteryDrawStrategy::BatteryDrawStrategy(int intervalMs, QObject* parent)
    : QObject(parent)
    , mTimer(new QTimer(this))
    , mTimerInterval(intervalMs)
{
    connect(mTimer, &QTimer::timeout, this, &BatteryDrawStrategy::in_mTimer_timeout);
}

BatteryDrawStrategy::~BatteryDrawStrategy()
{
    mTimer->stop();
}

bool BatteryDrawStrategy::isAnimating() const
{
    return mTimer->isActive();
}

void BatteryDrawStrategy::startTimer()
{
    // Starting an active QTimer restarts its interval, so without this test frequent calls would
    // keep putting off the next tick.
    if (!mTimer->isActive())
        mTimer->start(mTimerInterval);
}

void BatteryDrawStrategy::stopAnimation()
{
    if (mTimer->isActive())
        mTimer->stop();
}

void BatteryDrawStrategy::setUpdateCallback(UpdateCallback callback)
{
    mUpdateCallback = std::move(callback);
}

void BatteryDrawStrategy::requestUpdate() const
{
    // Without a callback the request is dropped.
    if (mUpdateCallback)
        mUpdateCallback();
}

void BatteryDrawStrategy::drawChargingBolt(QPainter* painter, const QRectF& area, const QColor& colour)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const QPointF c = area.center();
    // Only the centre and height of the area count. The bolt spans twice the height, so a height
    // of 24 reaches 24 to either side of the centre.
    const double h = area.height();
    const QPolygonF bolt { { c.x() - h, c.y() }, { c.x() + h / 24, c.y() - h / 2 }, { c.x() + h / 3, c.y() },
        { c.x() + h, c.y() }, { c.x() - h / 24, c.y() + h / 2 }, { c.x() - h / 3, c.y() }, { c.x() - h, c.y() } };
    painter->drawPolygon(bolt, Qt::OddEvenFill);
    painter->restore();
}

void BatteryDrawStrategy::drawText(QPainter* painter, const QRectF& rect, int level, const QFont& font, const QColor& colour)
{
    painter->save();
    painter->setPen(colour);
    painter->setFont(font);
    // The last percent sign has no digit after it and stays literal, so 85 gives "85%".
    painter->drawText(rect, Qt::AlignCenter, QString("%1%").arg(level));
    painter->restore();
}
