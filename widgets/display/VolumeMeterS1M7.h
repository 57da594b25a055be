#pragma once

#include "widgets/display/LevelMeter.h"

#include <array>

// Stereo level meter without numbers on the -90 dB scale: left bar, the
// scale, right bar, each bar with its clip lamp.
class VolumeMeterS1M7 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M7(QWidget* parent = nullptr);

    // Levels in tenths of a dB; 1 is the clip code, anything above it is ignored.
    void setVolumeLeft(int level);
    void setVolumeRight(int level);
    using LevelMeter::setBackgroundColor;
    using LevelMeter::setFont;
    using LevelMeter::setScaleLineHidden;
    void setWidthRatio(int gap, int bar, int scale);
    void setHeightRatio(int clipLamp, int gap, int bar, int bottom);

public slots:
    void in_timerClipLeft_timeout();
    void in_timerClipRight_timeout();

protected:
    // The same meter on another scale, with corners rounded by a third of a
    // bar's or lamp's width and height instead of a tenth.
    VolumeMeterS1M7(QWidget* parent, const MeterScale& scale);

    void layoutMeter(const QSize& size) override;
    void paintMeter(QPainter& painter) override;

private:
    qreal radius(int length) const;

    MeterChannel mLeft;
    ClipLamp mLeftLamp;
    MeterChannel mRight;
    ClipLamp mRightLamp;
    std::array<int, 3> mWidthRatio { 15, 20, 30 };
    std::array<int, 4> mHeightRatio { 3, 2, 93, 2 };
};
