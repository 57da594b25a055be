/*
 * Turns attribute reports from the R74 pages' strips and controls into calls on other widgets or
 * on DeviceR74's slots. The static methods keep no state between calls: each compares the
 * attribute text, then the value text, and forwards, renames or drops the report. Three of the
 * methods share showOrSwitch for the equaliser buttons. relayEasy is driven by a table: it looks
 * up object name and attribute in easyRoutes and calls the slot stored there, while the
 * configuration menu branches off to relayPreset first. All comparisons are case-sensitive.
 */
#include "mainwindow/R74CrossLinks.h"

#include "device/DeviceR74.h"
#include "editors/CompressorS1M1.h"
#include "editors/EqualizerBase.h"
#include "effects/R74_PrivateWidget1.h"
#include "fields/FieldMixerBase1.h"
#include "strips/SourceStripBase.h"
#include "strips/mixer/MixerS1M3.h"

#include <QWidget>

namespace {

using DeviceSlot = void (DeviceR74::*)(QString, QString, QString);

// isVisible is also false for a widget whose parent is hidden, so in that state a toggle asks for
// it to be shown.
void toggle(QWidget& window)
{
    window.setVisible(!window.isVisible());
}

// "Show" toggles the window, "On" and "Off" switch it and it reports its switch.
void showOrSwitch(EqualizerBase& equalizer, const QString& value)
{
    if (value == QLatin1String("Show"))
        toggle(equalizer);
    else if (value == QLatin1String("On"))
        equalizer.setSwitch(true, true);
    else if (value == QLatin1String("Off"))
        equalizer.setSwitch(false, true);
}

// An Easy control whose report the device takes under other attributes or
// values: each attribute in turn under the reported object name, the value
// translated when the table has it. The Easy effect column reaches the
// device's effects only this way: its words "OFF" and "STU" are the device's
// "Bypass" and "STUDIO".
struct EasyRoute {
    const char* objectName;
    const char* attribute;
    // A member pointer, so one table can serve several slots; they must all take object name,
    // attribute and value as three QStrings.
    DeviceSlot slot;
    // One call is made per entry, in this order and with the same value.
    QList<const char*> attributes;
    // Pairs of reported word and device word. A value without a pair is sent unchanged, so an
    // empty list means no translation.
    QList<QPair<const char*, const char*>> values;
};

// Built on the first call and shared afterwards. The pair of object name and attribute is the key,
// which is why Effect_Reverb can have two rows; relayEasy stops at the first match, so a second
// row with the same key would never be reached.
const QList<EasyRoute>& easyRoutes()
{
    static const QList<EasyRoute> routes {
        { "Output_HP", "GAIN", &DeviceR74::in_fieldOutput_attributeChanged, { "GAINLeft", "GAINRight" }, {} },
        { "Output_OTGOUT", "GAIN", &DeviceR74::in_fieldOutput_attributeChanged, { "GAINLeft", "GAINRight" }, {} },
        { "Loopback_LB12", "GAIN", &DeviceR74::in_fieldLoopback_attributeChanged, { "GAINLeft", "GAINRight" }, {} },
        { "Effect_NC", "NCType", &DeviceR74::in_fieldEffect_attributeChanged, { "NoiseReductionType" },
            { { "OFF", "Bypass" } } },
        { "Effect_Reverb", "ReverbType", &DeviceR74::in_fieldEffect_attributeChanged, { "ReverbType" },
            { { "OFF", "Bypass" }, { "STU", "STUDIO" } } },
        { "Effect_Reverb", "DryWet", &DeviceR74::in_fieldEffect_attributeChanged, { "DryWet" }, {} },
    };
    return routes;
}

// "Save" or "Load" of "User1" or "User2" as the device's preset command.
void relayPreset(DeviceR74& device, const QString& attribute, const QString& value)
{
    static const QList<QPair<const char*, const char*>> presets { { "User1", "preset1" }, { "User2", "preset2" } };
    // The attribute becomes the first word of the command, so anything but these two words has to
    // be stopped here.
    if (attribute != QLatin1String("Save") && attribute != QLatin1String("Load"))
        return;
    // "Save" with "User1" is sent as the attribute "Save preset1" with the value "1". A user name
    // outside the table sends nothing.
    for (const auto& [user, preset] : presets) {
        if (value == QLatin1String(user)) {
            device.in_Others_attributeChanged(
                "ConfigMenuTyro", attribute + QLatin1Char(' ') + QLatin1String(preset), "1");
            return;
        }
    }
}

} // namespace

void R74CrossLinks::relayInput(const Input& input, const QString& attribute, const QString& value)
{
    // Each branch tests its pointer together with the attribute. A DUCKING or Balance report
    // without its target therefore falls through to relayEqualizer, which drops it because it
    // accepts "EQ" alone.
    if (attribute == QLatin1String("DUCKING") && input.ducking) {
        if (value == QLatin1String("Show"))
            toggle(*input.ducking);
        else if (value == QLatin1String("On"))
            input.ducking->setDuckingSwitch(true, true, true);
        else if (value == QLatin1String("Off"))
            input.ducking->setDuckingSwitch(false, true, true);
    } else if (attribute.startsWith(QLatin1String("Balance")) && input.stereo) {
        // The prefix test above admits both names; the exact name "Balance" gives true and
        // "BalanceLoad" gives false. The value is read with toInt, so a text with decimals such as
        // "12.5" counts as 0.
        const bool reapply = attribute == QLatin1String("Balance");
        if (input.left)
            input.stereo->setBalanceLeft(value.toInt(), reapply);
        else
            input.stereo->setBalanceRight(value.toInt(), reapply);
    } else if (input.equalizer) {
        relayEqualizer(*input.equalizer, attribute, value);
    }
}

void R74CrossLinks::relayEqualizer(EqualizerBase& equalizer, const QString& attribute, const QString& value)
{
    if (attribute == QLatin1String("EQ"))
        showOrSwitch(equalizer, value);
}

void R74CrossLinks::followCompressor(CompressorS1M1& compressor, const QString& attribute, const QString& value)
{
    if (attribute == QLatin1String("Show"))
        toggle(compressor);
    else if (attribute == QLatin1String("Bypass"))
        compressor.setSwitch(value.toInt() == 0, true);
    else if (attribute == QLatin1String("Threshold"))
        compressor.setThreshold(value.toDouble(), true);
    else if (attribute == QLatin1String("Gain"))
        compressor.setGain(value.toDouble(), true);
}

void R74CrossLinks::followSourceColour(
    const FieldMixerBase1& mixer, SourceStripBase& strip, const QString& attribute, const QString& value)
{
    if (attribute != QLatin1String("AudioSource"))
        return;
    // A source that yields an invalid colour falls back to the grey of 216 in all three channels,
    // so the strip does not keep the colour of the source chosen before.
    const QColor colour = mixer.getMixColor(value);
    strip.setAudioSourceColor(colour.isValid() ? colour : QColor(GreyLevel, GreyLevel, GreyLevel));
}

// AudioSource recolours the strip, while GAINLeft and EQ go to the equaliser. followSourceColour
// tests the attribute again because it is also callable on its own.
void R74CrossLinks::relayHeadphone(const FieldMixerBase1& mixer, SourceStripBase& strip, EqualizerBase& equalizer,
    const QString& attribute, const QString& value)
{
    if (attribute == QLatin1String("AudioSource"))
        followSourceColour(mixer, strip, attribute, value);
    else if (attribute == QLatin1String("GAINLeft"))
        equalizer.setGainOutputLeft(value.toFloat());
    else if (attribute == QLatin1String("EQ"))
        showOrSwitch(equalizer, value);
}

void R74CrossLinks::relayLoopbackA(DeviceR74& device, const QString& attribute, const QString& value)
{
    // The prefix lets "GAINLeft" and "GAINRight" pass under their own names, so the two sides stay
    // separate here, unlike in relayLoopbackB.
    if (attribute.startsWith(QLatin1String("GAIN")) || attribute == QLatin1String("MUTE"))
        device.in_fieldLoopback_attributeChanged("Loopback_A", attribute, value);
}

void R74CrossLinks::relayLoopbackB(DeviceR74& device, const QString& attribute, const QString& value)
{
    // One gain drives both sides: a report "GAINLeft" of "-6" sets GAINLeft and GAINRight to "-6".
    if (attribute.startsWith(QLatin1String("GAIN"))) {
        device.in_fieldLoopback_attributeChanged("Loopback_B", "GAINLeft", value);
        device.in_fieldLoopback_attributeChanged("Loopback_B", "GAINRight", value);
    } else if (attribute == QLatin1String("MUTE")) {
        device.in_fieldLoopback_attributeChanged("Loopback_B", "MUTE", value);
    }
}

void R74CrossLinks::relayMix(
    DeviceR74& device, const QString& objectName, const QString& attribute, const QString& value)
{
    // The spelling matters: "GainLeft" passes, "GAINLeft" does not.
    if (!attribute.startsWith(QLatin1String("Gain")))
        return;
    // The mix name is put in front of the attribute, so "GainLeft" leaves as "MixA_GainLeft",
    // "MixB_GainLeft" and "MixC_GainLeft", all with the same value.
    for (const char* mix : { "MixA_", "MixB_", "MixC_" })
        device.in_fieldMixer_attributeChanged(objectName, QLatin1String(mix) + attribute, value);
}

void R74CrossLinks::relayEasy(
    DeviceR74& device, const QString& objectName, const QString& attribute, const QString& value)
{
    // The menu never reaches the route table. Its "Professional" report, which isModeJump
    // recognises, is dropped by relayPreset.
    if (objectName == QLatin1String("ConfigMenuTyro")) {
        relayPreset(device, attribute, value);
        return;
    }
    for (const EasyRoute& route : easyRoutes()) {
        if (objectName != QLatin1String(route.objectName) || attribute != QLatin1String(route.attribute))
            continue;
        QString sent = value;
        // The comparison uses the reported value and not the translated one, so a translation is
        // never translated again. "STU" from Effect_Reverb becomes "STUDIO", while a word without
        // a pair passes as it is.
        for (const auto& [from, to] : route.values) {
            if (value == QLatin1String(from))
                sent = QLatin1String(to);
        }
        // The parentheses are required, since a call binds tighter than the member pointer
        // operator.
        for (const char* name : route.attributes)
            (device.*route.slot)(objectName, QLatin1String(name), sent);
        return;
    }
}
