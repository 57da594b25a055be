/*
 * Builds compact strips in a ready state for tests and offers a few user actions on them. The
 * factories return parentless widgets in a unique_ptr, so the test owns them, and they share one
 * order: name and default channel name, save notification off, font, gain settings where there are
 * any, and enabling last. The stereo factory takes its numbers from a table function keyed by the
 * strip name. The helpers at the end find a cluster button or type into a fader.
 */
#pragma once

#include "strips/compact/OriginS1M1.h"
#include "strips/compact/OriginS1M2.h"
#include "strips/compact/OriginS1M3.h"
#include "strips/compact/OriginS1M4.h"
#include "strips/compact/OriginS1M6.h"
#include "strips/compact/OriginS1M7.h"
#include "strips/compact/OriginS1M8.h"
#include "strips/compact/OriginS1M9.h"
#include "support/FaderInput.h"

#include <QAbstractButton>
#include <QFont>
#include <QPushButton>

#include <memory>

// The Easy page's strips as its page builders leave them (enabled, as the
// panels' default "Visible" lists make them), and the user's hands on them.
namespace EasyStrips {

inline std::unique_ptr<OriginS1M1> input1()
{
    auto strip = std::make_unique<OriginS1M1>(nullptr, "Input_IN1");
    strip->setName("Input_IN1").setChannelNameDefault("IN1").setSaveNotify(false);
    // This range has just two ends and no thresholds, and it starts with the lower one, unlike the
    // stereo range, which starts with the maximum.
    strip->setFont(QFont()).setGainRange(0, 88).setGainDefault(26);
    strip->setChannelNameEditable(false);
    strip->setGainUnmutes(true).setEnableState(true);
    return strip;
}

inline std::unique_ptr<OriginS1M2> input2()
{
    auto strip = std::make_unique<OriginS1M2>(nullptr, "Input_IN2");
    strip->setName("Input_IN2").setChannelNameDefault("IN2").setSaveNotify(false);
    strip->setFont(QFont()).setGainRange(0, 88).setGainDefault(26);
    strip->setChannelNameEditable(false);
    strip->setGainUnmutes(true).setEnableState(true);
    return strip;
}

struct StereoSetup {
    QString shown;
    // In the order setGainRange() takes them, from high to low. stereoSetup() fills the struct by
    // position, so reordering these fields would shift its numbers silently.
    int maximum, threshold1, threshold2, minimum;
    float gain;
};

inline StereoSetup stereoSetup(const QString& name)
{
    if (name == "Output_HP")
        return { "HP", 9, -10, -52, -90, -50 };
    if (name == "Output_OTGOUT")
        return { "OTG OUT", 0, -10, -89, -89, 0 };
    if (name == "Input_AUX")
        return { "AUX", 9, -10, -52, -90, 0 };
    if (name == "Input_BT")
        return { "BT", 0, -10, -89, -89, -6 };
    // The fallback for any other name, so a misspelt "Input_BTT" would be set up as "OTG IN"
    // instead of failing.
    return { "OTG IN", 0, -10, -89, -89, 0 };
}

// "Output_HP" and "Output_OTGOUT" (OriginS1M6) or the three stereo inputs
// (OriginS1M9).
template <typename Strip>
std::unique_ptr<Strip> stereo(const QString& name)
{
    // Strip cannot be deduced from the argument, so callers name it, as in
    // stereo<OriginS1M9>("Input_BT"), which gets a range of 0 to -89 and a default of -6.
    const StereoSetup setup = stereoSetup(name);
    auto strip = std::make_unique<Strip>(nullptr, QString());
    strip->setName(name).setChannelNameDefault(setup.shown).setSaveNotify(false);
    strip->setFont(QFont())
        .setGainRange(setup.maximum, setup.threshold1, setup.threshold2, setup.minimum)
        .setGainDefault(setup.gain);
    strip->setChannelNameEditable(false);
    strip->setGainUnmutes(true).setEnableState(true);
    return strip;
}

inline std::unique_ptr<OriginS1M7> loopback()
{
    auto strip = std::make_unique<OriginS1M7>(nullptr, QString());
    strip->setName("Loopback_LB12").setChannelNameDefault("Loopback 1/2").setSaveNotify(false);
    strip->setFont(QFont());
    strip->setChannelNameEditable(false);
    // Takes the place of the gain range and default of the other strips: muting by gain is
    // switched on, with -90 as the mute gain.
    strip->setMuteByGain(true).setMuteGain(-90);
    strip->setEnableState(true);
    return strip;
}

inline std::unique_ptr<OriginS1M8> playback(const QString& name = "Mixer_PB12")
{
    auto strip = std::make_unique<OriginS1M8>(nullptr, QString());
    // Any name other than "Mixer_PB12" is shown as "Playback 3/4".
    strip->setName(name).setChannelNameDefault(name == "Mixer_PB12" ? "Playback 1/2" : "Playback 3/4");
    strip->setSaveNotify(false);
    strip->setFont(QFont());
    strip->setChannelNameEditable(false).setEnableState(true);
    return strip;
}

inline std::unique_ptr<OriginS1M3> config()
{
    auto column = std::make_unique<OriginS1M3>(nullptr, QString());
    column->setName("ConfigMenuTyro").setChannelNameDefault("ConfigMenu").setSaveNotify(false);
    // The two columns get no gain settings and no name-editing switch.
    column->setFont(QFont());
    column->setEnableState(true);
    return column;
}

inline std::unique_ptr<OriginS1M4> effect()
{
    auto column = std::make_unique<OriginS1M4>(nullptr, QString());
    column->setName("Effect").setChannelNameDefault("Effect").setSaveNotify(false);
    column->setFont(QFont());
    column->setEnableState(true);
    return column;
}

// A button of a cluster, by its token ("Mic35", "48V", "MUTE").
inline QPushButton* clusterButton(QWidget* cluster, const QString& token)
{
    // The token "48V" looks for "mPushButton48V"; an unknown token gives null.
    return cluster->findChild<QPushButton*>("mPushButton" + token);
}

// The user types a value into a fader's box.
inline void moveFader(QWidget* fader, float value)
{
    // The value travels as text, so -12 is typed as "-12" and 0.5 as "0.5".
    FaderInput::type(fader, QString::number(value));
}

inline void moveFader(EasyStereoStrip& strip, float value)
{
    // A pointer argument picks the overload above, so this call does not recurse.
    moveFader(strip.fader().widget(), value);
}

} // namespace EasyStrips
