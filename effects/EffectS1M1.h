#pragma once

#include "effects/EffectStrip.h"
#include "strips/LastSent.h"
#include "widgets/controls/PushButtonS1M4.h"

#include <QMetaType>

namespace Ui {
struct EffectS1M1;
}

// A narrow noise-cancel strip: a name header with the hover close button,
// the source (IN 1, IN 2, IN 1+2) and mode (OFF, NC1 to NC3) cluster beside
// a level meter, a GAIN dial from -90 dB (shown as minus infinity) to 0 and
// a MUTE button. Its values live in the workspace; apply sends the stored
// source and mode words, the dial's gain and the MUTE state, change-only;
// disabled, only the gain and MUTE "1". No page places it; it can be made by
// its meta type.
class EffectS1M1 : public EffectStrip
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit EffectS1M1(QWidget* parent = nullptr, const QString& name = QString());
    ~EffectS1M1() override;

    void apply() override;

protected:
    StripLoad::Defaults keyDefaults() const override;
    void resetCaches() override;
    void showStored() override;
    void layoutStrip() override;

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M4::ButtonID button, bool state);
    void in_widgetDial_valueChanged(float value);

private:
    Ui::EffectS1M1* ui;
    LastSent<QString> mLastNCChannel;
    LastSent<QString> mLastNCType;
    LastSent<int> mLastMute;
    LastSent<float> mLastGain;
};

Q_DECLARE_METATYPE(EffectS1M1*)
