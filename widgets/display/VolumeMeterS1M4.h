#pragma once

#include "widgets/display/LevelMeter.h"

#include <array>

// One channel shown twice on the -90 dB scale: as it arrives (the origin bar)
// and after the owning strip's gain (the gained bar), each with its clip lamp;
// the scale stands to the left.
class VolumeMeterS1M4 : public LevelMeter
{
    Q_OBJECT

public:
    explicit VolumeMeterS1M4(QWidget* parent = nullptr);

    // level in tenths of a dB (1 is the clip code, above it ignored), gain in
    // whole dB (-90 when the channel is muted).
    void setVolume(int level, int gain);
    void setVolumeOrigin(int level);
    void setVolumeGained(int level);
    // Both bars fall away to the floor.
    void resetVolume();
    using LevelMeter::setFont;
    using LevelMeter::setScaleLineHidden;
    void setWidthRatio(int scale, int gap1, int origin, int gap2, int gained);
    void setHeightRatio(int clipLamp, int gap, int bar, int bottom);
    // Hides the gained bar and its lamp; their place stays empty.
    void setGainedHidden(bool hidden);

public slots:
    void in_timerClipOrigin_timeout();
    void in_timerClipGained_timeout();

protected:
    enum class ScaleSide { Left, Right };

    VolumeMeterS1M4(QWidget* parent, ScaleSide side);

    void layoutMeter(const QSize& size) override;
    bool isUnseen(const QRect& area) const override;
    void paintMeter(QPainter& painter) override;

private:
    ScaleSide mSide;
    MeterChannel mOrigin { -90 };
    ClipLamp mOriginLamp;
    MeterChannel mGained { -90 };
    ClipLamp mGainedLamp;
    std::array<int, 5> mWidthRatio { 50, 6, 20, 12, 12 };
    std::array<int, 4> mHeightRatio { 3, 2, 93, 2 };
    bool mGainedHidden = false;
};
