#pragma once

#include "widgets/display/BatteryDrawStrategy.h"

// One bar as long as the level; while charging it sweeps from the level up
// to full, 1 % every 30 ms, and starts again from empty.
class ContinuousDrawStrategy : public BatteryDrawStrategy
{
    Q_OBJECT

public:
    explicit ContinuousDrawStrategy(QObject* parent = nullptr);

    void drawLevel(QPainter* painter, const QRectF& area, int level, int lowThreshold, bool charging,
        const QColor colours[2]) override;
    void startAnimation() override;

public slots:
    void in_mTimer_timeout() override;
};
