#pragma once

#include "strips/compact/EasyMicSetters.h"
#include "widgets/controls/PushButtonS1M8.h"

// The Easy page strip of the first input ("Input_IN1"): microphone type
// ("Mic1", "Mic35", "MicHP"), 48V, gain and MUTE. A stored "MIC" that is none
// of the three loads as "Mic1", which is then shown, stored and sent.
class OriginS1M1 : public EasyMicSetters<OriginS1M1, PushButtonS1M8>
{
    Q_OBJECT

public:
    explicit OriginS1M1(QWidget* parent = nullptr, const QString& name = QString());

    // Device report of the microphone type: "Mic1", "Mic35" or "MicHP".
    void setMic(const QString& type);

protected:
    StripLoad::Defaults keyDefaults() const override;
    void resetOwnCaches() override;
    void showOwnStored() override;
    void sendOwnAttributes() override;

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M8::ButtonID button, bool state);

private:
    // Any word but "Mic35" and "MicHP" selects Mic 1.
    void selectMic(const QString& type);
    void micChangedByUser(const QString& type);

    LastSent<QString> mLastMic;
};
