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

    void showSolo(bool state) override;
    void showSoloLeft(bool state) override;
    void showSoloRight(bool state) override;
    void showMute(bool state) override;
    void showMuteLeft(bool state) override;
    void showMuteRight(bool state) override;
    void pressSolo(bool state) override;
    void pressSoloLeft(bool state) override;
    void pressSoloRight(bool state) override;
    void pressMute(bool state) override;
    void pressMuteLeft(bool state) override;
    void pressMuteRight(bool state) override;
    bool isSolo() const override;
    bool isSoloLeft() const override;
    bool isSoloRight() const override;
    bool isMute() const override;
    bool isMuteLeft() const override;
    bool isMuteRight() const override;

public slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M2::ButtonID button, bool state);
    void in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M6::ButtonID button, bool state);

protected:
    void showPan(DialBase* dial, float defaultValue, float value) override;
    int placeControls(int width, int height) override;

private:
    DialS1M3* mDialLeft = nullptr;
    DialS1M3* mDialRight = nullptr;
    PushButtonS1M2* mGroup1 = nullptr;
    PushButtonS1M6* mGroup2 = nullptr;
};

Q_DECLARE_METATYPE(MixerS1M1*)
