/*
 * Connects the buttons of a microphone strip to the store and the device. A press stores the new
 * value and applies; sendOwnAttributes then reads the microphone type from the store, so it has to
 * be saved before apply. A report from the device comes in through setMic, which fills the cache
 * as well. The hooks handle the type first and then hand over to EasyMicSetters.
 */
#include "strips/compact/OriginS1M1.h"

#include "device/R74Words.h"

OriginS1M1::OriginS1M1(QWidget* parent, const QString& name)
    : EasyMicSetters(parent, name, "OriginS1M1", { 2, 10, 1.2, 1, 50 })
{
    connect(buttons(), &PushButtonS1M8::buttonStateChanged, this,
            &OriginS1M1::in_widgetPushButtonGroup1_buttonStateChanged);
}

void OriginS1M1::setMic(const QString& type)
{
    // The device already has this type, so it is cached as sent: the next apply finds the stored
    // "MIC" equal to it and does not send it back.
    mLastMic.set(type);
    selectMic(type);
    saveValue("MIC", type);
}

void OriginS1M1::selectMic(const QString& type)
{
    if (type == "Mic35")
        buttons()->setStateMic35(true);
    else if (type == "MicHP")
        buttons()->setStateMicHP(true);
    else
        buttons()->setStateMic1(true);
}

void OriginS1M1::micChangedByUser(const QString& type)
{
    saveValue("MIC", type);
    apply();
}

StripLoad::Defaults OriginS1M1::keyDefaults() const
{
    return StripLoad::Defaults { { "MIC", R74Words::defaultMicrophone() } } + EasyMicSetters::keyDefaults();
}

void OriginS1M1::resetOwnCaches()
{
    mLastMic.reset();
    EasyMicSetters::resetOwnCaches();
}

void OriginS1M1::showOwnStored()
{
    selectMic(StripLoad::storedMicrophone(*this));
    EasyMicSetters::showOwnStored();
}

void OriginS1M1::sendOwnAttributes()
{
    StripSend::changed(*this, mLastMic, "MIC", loadValue("MIC").toString());
    EasyMicSetters::sendOwnAttributes();
}

void OriginS1M1::in_widgetPushButtonGroup1_buttonStateChanged(PushButtonS1M8::ButtonID button, bool state)
{
    // The microphone cases ignore state, as the button alone names the new type; 48V and MUTE pass
    // it on.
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
