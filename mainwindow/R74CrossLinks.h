#pragma once

#include <QString>

class CompressorS1M1;
class DeviceR74;
class EqualizerBase;
class FieldMixerBase1;
class MixerS1M3;
class R74_PrivateWidget1;
class SourceStripBase;

// What some strips of the R74's mode pages report to other widgets than
// their own device slot: the equaliser, ducking and compressor windows, the
// Live stereo mixer strip, the colour of a source selector, or the device
// under another object name or attribute. Each takes the reported attribute
// and value; a report no rule matches is ignored, and text that is no number
// reads as 0.
class R74CrossLinks
{
public:
    // An input strip's DUCKING and EQ buttons and, when a stereo mixer strip
    // is given, its balance ("Balance" re-applies every mix, "BalanceLoad"
    // only stores it).
    struct Input {
        R74_PrivateWidget1* ducking = nullptr;
        EqualizerBase* equalizer = nullptr;
        MixerS1M3* stereo = nullptr;
        bool left = true;
    };

    static void relayInput(const Input& input, const QString& attribute, const QString& value);
    static void relayEqualizer(EqualizerBase& equalizer, const QString& attribute, const QString& value);
    static void followCompressor(CompressorS1M1& compressor, const QString& attribute, const QString& value);
    // The colour of the mix whose label is the chosen source, else grey.
    static void followSourceColour(
        const FieldMixerBase1& mixer, SourceStripBase& strip, const QString& attribute, const QString& value);
    static void relayHeadphone(const FieldMixerBase1& mixer, SourceStripBase& strip, EqualizerBase& equalizer,
        const QString& attribute, const QString& value);
    // The Mobile "Recording" strip's values as those of "Loopback_A".
    static void relayLoopbackA(DeviceR74& device, const QString& attribute, const QString& value);
    // The Mobile "Playback 1/2" strip's values as those of "Loopback_B".
    static void relayLoopbackB(DeviceR74& device, const QString& attribute, const QString& value);
    // An Easy playback strip's crosspoint into the mixes A, B and C.
    static void relayMix(DeviceR74& device, const QString& objectName, const QString& attribute, const QString& value);
    // The Easy controls the device slots do not take as they report them:
    // the presets of the configuration menu, the gains of the outputs and
    // the loopback, the effect column's noise-reduction and reverb types and
    // its dry/wet.
    static void relayEasy(DeviceR74& device, const QString& objectName, const QString& attribute, const QString& value);
    // The Easy configuration menu's way back to the Live page.
    static bool isModeJump(const QString& attribute) { return attribute == QLatin1String("Professional"); }

    static constexpr int GreyLevel = 216;
};
