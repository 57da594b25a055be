#pragma once

#include "strips/mixer/StereoMixerStrip.h"
#include "widgets/controls/PushButtonS1M2.h"
#include "widgets/controls/PushButtonS1M6.h"

#include <QMetaType>

class DialS1M3;

// A stereo mixer strip without polarity switches: SOLO and MUTE as plain
// button clusters (one pair for the linked channels, one for each channel
// unlinked) and painted pan dials. Every "_Link" of a new group is written
// linked, and it has no font or level setter. No page builds it; it can be
// made by its meta type.
class MixerS1M1 : public StereoMixerStrip
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit MixerS1M1(QWidget* parent = nullptr, const QString& name = QString());

public slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M2::ButtonID button, bool state);
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M6::ButtonID button, bool state);

protected:
    // The linked pair's cluster serves Main, the channels' cluster Left and
    // Right; there is no ANTI.
    void showButton(Side side, Button button, bool state) override;
    void pressButton(Side side, Button button, bool state) override;
    bool isButtonOn(Side side, Button button) const override;
    void showPan(DialBase* dial, float defaultValue, float value) override;
    int placeControls(int width, int height) override;

private:
    DialS1M3* mDialLeft = nullptr;
    DialS1M3* mDialRight = nullptr;
    PushButtonS1M2* mGroup1 = nullptr;
    PushButtonS1M6* mGroup2 = nullptr;
};

Q_DECLARE_METATYPE(MixerS1M1*)
