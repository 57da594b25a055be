#pragma once

#include "widgets/display/BatteryDrawStrategy.h"

// A row of separate segments; while charging the segment in progress blinks
// (one interval shown, one hidden) and the ones below it stay lit.
class SegmentedBlinkStrategy : public BatteryDrawStrategy
{
    Q_OBJECT

public:
    SegmentedBlinkStrategy(QObject* parent, int segments, double gapRatio, int intervalMs);

    void drawLevel(QPainter* painter, const QRectF& area, int level, int lowThreshold, bool charging,
        const QColor colours[2]) override;
    void startAnimation() override;

    // The segment in progress for a level: -1 for none.
    int segmentInProgress(int level, int lowThreshold, bool charging) const;
    QRectF segmentRect(const QRectF& area, int index) const;

public slots:
    void in_mTimer_timeout() override;

private:
    int mSegments;
    double mGapRatio;
};
