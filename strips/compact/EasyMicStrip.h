#pragma once

#include "strips/compact/CompactGainStrip.h"

class PushButtonClusterBase;
class VSliderS1M1;
class VolumeMeterS1M1;

// The shared core of the Easy page's microphone strips (IN 1, IN 2): a level
// meter beside a fader of whole decibels, a cluster with 48V and MUTE (the
// shell's own), the "48V" key and attribute. A load leaves MUTE as it is and
// sends it as shown. The shell gives its cluster, its 48V and MUTE states and
// its proportions.
class EasyMicStrip : public CompactGainStrip
{
    Q_OBJECT

public:
    // Shares of the strip's width (x) and height (y) in hundredths.
    struct Layout {
        int top; // below the name bar, to the meter's top
        int clusterX;
        // The cluster is the width less this many times its x share.
        double clusterWidthLess;
        int clusterGap; // below the meter
        int clusterHeight;
    };

    ~EasyMicStrip() override;

    // Device reports.
    void set48V(bool on);
    // Tenths of a dB, 1 the clip code.
    void setLevel(int level);

    VSliderS1M1* fader() const { return mFader; }
    VolumeMeterS1M1* meter() const { return mMeter; }

protected:
    EasyMicStrip(QWidget* parent, const QString& name, const QString& className, const Layout& layout);

    // The shell's cluster, placed below the meter.
    virtual PushButtonClusterBase* cluster() const = 0;
    virtual bool phantomState() const = 0;
    virtual void showPhantom(bool on) = 0;

    void changeFont(const QFont& font);
    void changeGainRange(float minimum, float maximum);
    void changeGainDefault(float value);
    void phantomChangedByUser(bool on);

    float gainValue() const override;
    void showGain(float gain) override;
    std::pair<float, float> gainRange() const override;
    float gainDefault() const override;
    StripLoad::Defaults keyDefaults() const override;
    void layoutControls(int width, int height) override;
    QVariant storedGain(float gain) const override;
    void resetOwnCaches() override;
    void showOwnStored() override;
    void sendOwnAttributes() override;

private slots:
    void in_widgetVSlider_valueChanged(int value);

private:
    Layout mLayout;
    VolumeMeterS1M1* mMeter = nullptr;
    VSliderS1M1* mFader = nullptr;
    int mDefault = 0;
    LastSent<int> mLast48V;
};
