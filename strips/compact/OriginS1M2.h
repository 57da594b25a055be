#pragma once

#include "strips/compact/EasyMicStrip.h"
#include "widgets/controls/PushButtonS1M9.h"

// The Easy page strip of the second input ("Input_IN2"): 48V, gain and MUTE.
class OriginS1M2 : public EasyMicStrip
{
    Q_OBJECT

public:
    explicit OriginS1M2(QWidget* parent = nullptr, const QString& name = QString());
    ~OriginS1M2() override;

    OriginS1M2& setFont(const QFont& font);
    // Both truncated to whole decibels.
    OriginS1M2& setGainRange(float minimum, float maximum);
    // Truncated; also the "GAIN" of a new workspace group.
    OriginS1M2& setGainDefault(float value);
    OriginS1M2& setGainUnmutes(bool on);

    PushButtonS1M9* buttons() const { return mButtons; }

protected:
    QWidget* cluster() const override { return mButtons; }
    bool phantomState() const override { return mButtons->getState48V(); }
    void showPhantom(bool on) override { mButtons->setState48V(on); }
    bool muteState() const override { return mButtons->getStateMUTE(); }
    void showMute(bool on) override { mButtons->setStateMUTE(on); }
    void pressMute(bool on) override { mButtons->changeStateMUTE(on); }

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M9::ButtonID button, bool state);

private:
    PushButtonS1M9* mButtons = nullptr;
};
