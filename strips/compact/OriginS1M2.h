#pragma once

#include "strips/compact/EasyMicSetters.h"
#include "widgets/controls/PushButtonS1M9.h"

// The Easy page strip of the second input ("Input_IN2"): 48V, gain and MUTE.
class OriginS1M2 : public EasyMicSetters<OriginS1M2, PushButtonS1M9>
{
    Q_OBJECT

public:
    explicit OriginS1M2(QWidget* parent = nullptr, const QString& name = QString());

private slots:
    void in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M9::ButtonID button, bool state);
};
