#pragma once

#include "strips/compact/EasyMicStrip.h"
#include "widgets/controls/PushButtonS1M8.h"

// The Easy page strip of the first input ("Input_IN1"): microphone type
// ("Mic1", "Mic35", "MicHP"), 48V, gain and MUTE. "MIC" is sent as stored,
// even a word the cluster cannot show (it then shows Mic 1).
class OriginS1M1 : public EasyMicStrip
{
    Q_OBJECT

public:
    explicit OriginS1M1(QWidget* parent = nullptr, const QString& name = QString());
    ~OriginS1M1() override;

    OriginS1M1& setFont(const QFont& font);
    // Both truncated to whole decibels.
    OriginS1M1& setGainRange(float minimum, float maximum);
    // Truncated; also the "GAIN" of a new workspace group.
    OriginS1M1& setGainDefault(float value);
    OriginS1M1& setGainUnmutes(bool on);

    // Device report of the microphone type: "Mic1", "Mic35" or "MicHP".
    void setMic(const QString& type);

    PushButtonS1M8* buttons() const { return mButtons; }

protected:
    QWidget* cluster() const override { return mButtons; }
    bool phantomState() const override { return mButtons->getState48V(); }
    void showPhantom(bool on) override { mButtons->setState48V(on); }
    bool muteState() const override { return mButtons->getStateMUTE(); }
    void showMute(bool on) override { mButtons->setStateMUTE(on); }
    void pressMute(bool on) override { mButtons->changeStateMUTE(on); }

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

    PushButtonS1M8* mButtons = nullptr;
    LastSent<QString> mLastMic;
};
