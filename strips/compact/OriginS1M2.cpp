#include "strips/compact/OriginS1M2.h"

#include <QFrame>

OriginS1M2::OriginS1M2(QWidget* parent, const QString& name)
    : EasyMicStrip(parent, name, "OriginS1M2", { 3, 2, 2.0, 10, 16 })
{
    mButtons = new PushButtonS1M9(frame());
    mButtons->setObjectName("widgetPushButtonGroup1");
    connect(mButtons, &PushButtonS1M9::buttonStateChanged, this,
            &OriginS1M2::in_widgetPushButtonGroup1_buttonStateChanged);
}

OriginS1M2::~OriginS1M2()
{
    disconnect(mButtons, nullptr, this, nullptr);
}

OriginS1M2& OriginS1M2::setFont(const QFont& font)
{
    changeFont(font);
    return *this;
}

OriginS1M2& OriginS1M2::setGainRange(float minimum, float maximum)
{
    changeGainRange(minimum, maximum);
    return *this;
}

OriginS1M2& OriginS1M2::setGainDefault(float value)
{
    changeGainDefault(value);
    return *this;
}

OriginS1M2& OriginS1M2::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}

void OriginS1M2::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M9::ButtonID button, bool state)
{
    if (button == PushButtonS1M9::button48V)
        phantomChangedByUser(state);
    else if (button == PushButtonS1M9::buttonMUTE)
        muteChangedByUser(state);
    else
        apply();
}
