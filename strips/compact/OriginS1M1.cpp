#include "strips/compact/OriginS1M1.h"

#include <QFrame>

OriginS1M1::OriginS1M1(QWidget* parent, const QString& name)
    : EasyMicStrip(parent, name, "OriginS1M1", { 2, 10, 1.2, 1, 50 })
{
    mButtons = new PushButtonS1M8(frame());
    mButtons->setObjectName("widgetPushButtonGroup1");
    connect(mButtons, &PushButtonS1M8::buttonStateChanged, this,
            &OriginS1M1::in_widgetPushButtonGroup1_buttonStateChanged);
}

OriginS1M1::~OriginS1M1()
{
    disconnect(mButtons, nullptr, this, nullptr);
}

OriginS1M1& OriginS1M1::setFont(const QFont& font)
{
    changeFont(font);
    return *this;
}

OriginS1M1& OriginS1M1::setGainRange(float minimum, float maximum)
{
    changeGainRange(minimum, maximum);
    return *this;
}

OriginS1M1& OriginS1M1::setGainDefault(float value)
{
    changeGainDefault(value);
    return *this;
}

OriginS1M1& OriginS1M1::setGainUnmutes(bool on)
{
    setGainUnmutesMode(on);
    return *this;
}

void OriginS1M1::setMic(const QString& type)
{
    mLastMic.set(type);
    selectMic(type);
    saveValue("MIC", type);
}

void OriginS1M1::selectMic(const QString& type)
{
    if (type == "Mic35")
        mButtons->setStateMic35(true);
    else if (type == "MicHP")
        mButtons->setStateMicHP(true);
    else
        mButtons->setStateMic1(true);
}

void OriginS1M1::micChangedByUser(const QString& type)
{
    saveValue("MIC", type);
    apply();
}

StripLoad::Defaults OriginS1M1::keyDefaults() const
{
    return StripLoad::Defaults { { "MIC", QStringLiteral("Mic1") } } + EasyMicStrip::keyDefaults();
}

void OriginS1M1::resetOwnCaches()
{
    mLastMic.reset();
    EasyMicStrip::resetOwnCaches();
}

void OriginS1M1::showOwnStored()
{
    selectMic(loadValue("MIC").toString());
    EasyMicStrip::showOwnStored();
}

void OriginS1M1::sendOwnAttributes()
{
    StripSend::changed(*this, mLastMic, "MIC", loadValue("MIC").toString());
    EasyMicStrip::sendOwnAttributes();
}

void OriginS1M1::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M8::ButtonID button, bool state)
{
    switch (button) {
    case PushButtonS1M8::buttonMic1:
        micChangedByUser("Mic1");
        break;
    case PushButtonS1M8::buttonMic35:
        micChangedByUser("Mic35");
        break;
    case PushButtonS1M8::buttonMicHP:
        micChangedByUser("MicHP");
        break;
    case PushButtonS1M8::button48V:
        phantomChangedByUser(state);
        break;
    case PushButtonS1M8::buttonMUTE:
        muteChangedByUser(state);
        break;
    default:
        apply();
    }
}
