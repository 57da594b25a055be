#pragma once

#include "strips/mixer/StereoMixerStrip.h"

class DialS1M5;
class PushButtonGroupS1M3;
class PushButtonGroupS1M7;
class PushButtonGroupToggleBase;

// The Pro page's mixer strip: one stereo source, or the input pair IN 1 and
// IN 2, with ANTI (inverted polarity) beside SOLO and MUTE in each of its
// three button groups, the main knobs as pan dials, and meters fed with the
// source's levels.
class MixerS1M4 : public StereoMixerStrip
{
    Q_OBJECT

public:
    MixerS1M4(QWidget* parent, const QString& name);

    // The layout font; a copy goes to the dials, faders, meters and groups.
    MixerS1M4& setFont(const QFont& font);
    // The "_Link" of every mix of a group written from now on.
    MixerS1M4& setLinkDefault(bool on);
    // The source's levels in tenths of a dB (-900 below -899).
    MixerS1M4& setLevelLeft(int level);
    MixerS1M4& setLevelRight(int level);

public slots:
    void in_widgetPushButtonGroup1_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup2_stateChanged(QString button, QString state);
    void in_widgetPushButtonGroup3_stateChanged(QString button, QString state);

protected:
    void showButton(Side side, Button button, bool state) override;
    void pressButton(Side side, Button button, bool state) override;
    bool isButtonOn(Side side, Button button) const override;
    void showPan(DialBase* dial, float defaultValue, float value) override;
    int placeControls(int width, int height) override;

private:
    PushButtonGroupToggleBase* group(Side side) const;
    void groupChanged(Side side, const QString& button, const QString& state);

    DialS1M5* mDialLeft = nullptr;
    DialS1M5* mDialRight = nullptr;
    PushButtonGroupS1M3* mGroup1 = nullptr;
    PushButtonGroupS1M7* mGroup2 = nullptr;
    PushButtonGroupS1M7* mGroup3 = nullptr;
};
