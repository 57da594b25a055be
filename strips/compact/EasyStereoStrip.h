#pragma once

#include "strips/SourceStripFader.h"
#include "strips/compact/CompactGainStrip.h"
#include "widgets/controls/PushButtonS1M7.h"

class LevelMeter;
class VolumeMeterS1M1;
class VolumeMeterS1M4;

// The shared core of the Easy page's stereo strips (outputs, loopback,
// playback and the stereo inputs): one fader for both sides, a left and a
// right meter beside it, the MUTE cluster below. A shell names its fader,
// meters and layout in a Shape, and publishes the setters it has.
class EasyStereoStrip : public CompactGainStrip
{
    Q_OBJECT

public:
    enum class Meters {
        // Before and after the strip's gain; -90 dB after it while muted.
        OriginAndGained,
        // The level as it arrives.
        Plain,
    };

    // Shares of the strip's width (x) and height (y) in hundredths.
    struct Layout {
        int top; // below the name bar, to the fader's top
        int meterDrop; // from the fader's top to the meters' top
        int margin; // left of the left meter
        int meterWidth;
        int meterHeight;
        int gapLeft; // between the left meter and the fader
        int gapRight; // between the fader and the right meter
    };
    static const Layout OutputLayout;
    static const Layout InputLayout;

    struct Shape {
        QString className;
        SourceStripFader::Kind fader;
        Meters meters;
        Layout layout;
    };

    ~EasyStereoStrip() override;

    SourceStripFader& fader() { return mFader; }
    PushButtonS1M7* muteCluster() const { return mMuteCluster; }
    LevelMeter* meterLeft() const;
    LevelMeter* meterRight() const;

protected:
    EasyStereoStrip(QWidget* parent, const QString& name, const Shape& shape);

    void changeFont(const QFont& font);
    void changeGainRange(int maximum, int threshold1, int threshold2, int minimum);
    void changeGainDefault(float value);
    // Tenths of a dB, 1 the clip code.
    void showLevelLeft(int level);
    void showLevelRight(int level);
    // What an origin-and-gained meter adds to the level: the fader's whole
    // decibels, -90 while muted.
    int meterGain() const;

    float gainValue() const override;
    void showGain(float gain) override;
    std::pair<float, float> gainRange() const override;
    float gainDefault() const override;
    StripLoad::Defaults keyDefaults() const override;
    void layoutControls(int width, int height) override;
    QVariant storedGain(float gain) const override;
    bool muteState() const override;
    void showMute(bool on) override;
    void pressMute(bool on) override;

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M7::ButtonID button, bool state);

private:
    void showLevel(VolumeMeterS1M4* gained, VolumeMeterS1M1* plain, int level);

    Shape mShape;
    SourceStripFader mFader;
    PushButtonS1M7* mMuteCluster = nullptr;
    VolumeMeterS1M4* mGainedLeft = nullptr;
    VolumeMeterS1M4* mGainedRight = nullptr;
    VolumeMeterS1M1* mPlainLeft = nullptr;
    VolumeMeterS1M1* mPlainRight = nullptr;
};
