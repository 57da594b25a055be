/*
 * Sets up loopback and output strips for tests and drives their controls by object name. The
 * configure functions are templates, so one body serves several strip classes with the same
 * setters, and all three fill the source lists through addSources(). The other helpers take a
 * plain QWidget, look up a child by name, and then type, press or choose as a user would, or read
 * back what the strip shows.
 */
#pragma once

#include "strips/LoopbackS1M1.h"
#include "strips/LoopbackS1M2.h"
#include "strips/OutputS1M1.h"
#include "strips/OutputS1M2.h"
#include "strips/OutputS1M3.h"
#include "strips/OutputS1M4.h"
#include "support/FaderInput.h"
#include "widgets/controls/PushButtonGroupS1M10.h"
#include "widgets/controls/PushButtonGroupToggleBase.h"
#include "widgets/controls/ToolButtonS1M1.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/controls/VSliderS1M2.h"
#include "widgets/display/LevelMeter.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

// The loopback and output strips as the page builders leave them, and the
// user's hands on their controls.
namespace SourceStrips {

inline const QList<QString> kMixes { "Mix A", "Mix B", "Mix C", "Mix D", "Mix E" };
inline const QList<QString> kInputs { "IN 1", "IN 2", "IN 1+2", "AUX", "BT", "OTG IN" };

template <class Strip>
void addSources(Strip& strip)
{
    strip.setAudioSourceDefault("Mix A");
    strip.setAudioSourceList("Mixer", kMixes);
    strip.setAudioSourceList("Input", kInputs);
    strip.setAudioSourceList("Playback", { "Playback 1/2", "Playback 3/4" });
}

// "Output_HP" of the Live page (or of the Pro page with OutputS1M4).
template <class Strip>
void configureHeadphones(Strip& strip)
{
    strip.setChannelNameDefault("HP");
    addSources(strip);
    // The four numbers fall from the top of the gain range to its bottom, so the default of -50
    // lies between the last two.
    strip.setGainRange(9, -10, -52, -90);
    strip.setGainDefault(-50);
    strip.setUnmuteOnGain(true);
    strip.setOverlayVisible(true);
    strip.setHideable(true);
    strip.setEnableState(true);
}

template <class Strip>
void configureOtg(Strip& strip)
{
    strip.setChannelNameDefault("OTG OUT");
    addSources(strip);
    // The last two numbers coincide at -89, so nothing lies between the lower threshold and the
    // bottom.
    strip.setGainRange(0, -10, -89, -89);
    strip.setGainDefault(0);
    strip.setUnmuteOnGain(true);
    strip.setOverlayVisible(true);
    strip.setHideable(true);
    strip.setEnableState(true);
}

template <class Strip>
void configureLoopback(Strip& strip, const QString& defaultName)
{
    strip.setChannelNameDefault(defaultName);
    addSources(strip);
    strip.setMuteByGain(true);
    // A loopback strip gets a floor instead of a four-number range, and no default gain is set
    // here.
    strip.setGainFloor(-90);
    strip.setHideable(true);
    strip.setEnableState(true);
}

inline QWidget* child(QWidget* strip, const QString& name)
{
    // findChild() gives null for an unknown name, and the helpers below use the result directly,
    // so the name must exist in the strip.
    return strip->findChild<QWidget*>(name);
}

inline void moveFader(QWidget* strip, const QString& fader, const QString& typed)
{
    FaderInput::type(child(strip, fader), typed);
}

inline void press(QWidget* strip, const QString& group, const QString& button, bool on)
{
    // The cast is unchecked: the named child has to be a PushButtonGroupToggleBase. Button states
    // are the words "1" and "0", not booleans.
    static_cast<PushButtonGroupToggleBase*>(child(strip, group))->setState(button, on ? "1" : "0", true);
}

inline bool isPressed(QWidget* strip, const QString& group, const QString& button)
{
    return static_cast<PushButtonGroupToggleBase*>(child(strip, group))->getState(button) == "1";
}

// Picks the source from its submenu as a click on the entry does.
inline bool chooseSource(QWidget* strip, const QString& source)
{
    auto* selector = strip->findChild<ToolButtonS1M1*>("widgetToolButton");
    for (QAction* entry : selector->menu()->actions()) {
        // Sources sit one level down, so entries without a submenu are passed over.
        if (!entry->menu())
            continue;
        for (QAction* choice : entry->menu()->actions()) {
            if (choice->text() == source) {
                // Qt reports a submenu's choice through the menu above it as well, so emitting
                // from the top menu needs no open popup. The first entry with a matching text
                // wins.
                emit selector->menu()->triggered(choice);
                return true;
            }
        }
    }
    // Tells the test that no submenu offers this source.
    return false;
}

inline QString caption(QWidget* strip)
{
    return strip->findChild<ToolButtonS1M1*>("widgetToolButton")->currentAction();
}

// The bar's target in whole decibels (0 origin, 1 gained on the linked meters).
inline int bar(QWidget* strip, const QString& meter, int index)
{
    return static_cast<LevelMeter*>(child(strip, meter))->bar(index).target();
}

} // namespace SourceStrips
