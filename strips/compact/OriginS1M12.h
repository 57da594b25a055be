#pragma once

#include "strips/compact/CompactGainStrip.h"

class DialS1M6;
class VolumeMeterS1M2;

// The Mobile page strip of a stereo source (AUX, BT, OTG IN, Playback 1/2):
// one stereo meter, one gain knob that reads "-∞" at its bottom, MUTE.
class OriginS1M12 : public CompactGainStrip
{
    Q_OBJECT

public:
    explicit OriginS1M12(QWidget* parent = nullptr, const QString& name = QString());
    ~OriginS1M12() override;

    OriginS1M12& setFont(const QFont& font);
    // The knob's top, the two points below which its wheel step grows, its bottom.
    OriginS1M12& setGainRange(int maximum, int threshold1, int threshold2, int minimum);
    OriginS1M12& setGainDefault(float value);
    OriginS1M12& setGainUnmutes(bool on);
    OriginS1M12& setOverlayVisible(bool visible);

    // Device reports, tenths of a dB, 1 the clip code.
    void setLevelLeft(int level);
    void setLevelRight(int level);

    DialS1M6* dial() const { return mDial; }
    VolumeMeterS1M2* meter() const { return mMeter; }

protected:
    float gainValue() const override;
    // A gain outside the knob's range leaves the knob as it was.
    void showGain(float gain) override;
    std::pair<float, float> gainRange() const override;
    float gainDefault() const override;
    StripLoad::Defaults keyDefaults() const override;
    void layoutControls(int width, int height) override;

private slots:
    void in_widgetDial_valueChanged(float value);

private:
    VolumeMeterS1M2* mMeter = nullptr;
    DialS1M6* mDial = nullptr;
};
