#pragma once

#include "widgets/display/LevelMeter.h"

// Horizontal mono level meter of the compact input strips: the bar with its
// clip lamp at the right end and the -60 dB scale in a strip along the bottom.
// It keeps a peak number but does not draw it.
class VolumeMeterS2M1 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS2M1(QWidget* parent = nullptr);

    // Level in tenths of a dB; 1 is the clip code, anything above it is ignored.
    void setVolume(int level);

public slots:
    void in_timerText_timeout();
    void in_timerClip_timeout();

protected:
    void layoutMeter(const QSize& size) override;
    void paintMeter(QPainter& painter) override;
    int fittedPointSize() const override;
    QRect changedArea(const MeterChannel& bar, int before) const override;

private:
    void paintHorizontalScale(QPainter& painter);
    int fillWidth(int level) const;

    MeterChannel mLevel { -60 };
    ClipLamp mLamp;
    PeakReadout mPeak { -60 };
};
