#pragma once

#include "app/GlobalFont.h"
#include "strips/mixer/MixModel.h"
#include "strips/mixer/MixerBase.h"
#include "support/AttributeTriple.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/PushButtonGroupToggleBase.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/LevelMeter.h"

#include <QSlider>
#include <QStringList>

#include <functional>
#include <type_traits>

// The Live page's mixer strips as the page builder and the band leave them,
// a mix model standing in for the band, and the user's hands on the controls.
namespace MixerStrips {

inline const QStringList kLiveMixes { "MixA", "MixB", "MixC", "MixD", "MixE" };
inline const QStringList kLiveStrips { "IN", "AUX", "BT", "OTG IN", "FX", "Playback 1/2", "Playback 3/4",
                                       "Playback 5/6", "Playback 7/8", "Playback 9/10" };

// Every mix shows every Live strip, no solos, current mix as given.
inline void fillModel(MixModel& model, const QString& current = "MixA", const QStringList& mixes = kLiveMixes)
{
    model.mixes = mixes;
    model.currentMix = current;
    model.soloCount = 0;
    model.soloCounts.clear();
    model.shownStrips.clear();
    for (const QString& mix : mixes) {
        model.soloCounts.insert(mix, 0);
        model.shownStrips.insert(mix, MixModel::shownText(kLiveStrips));
    }
}

// A strip's own chaining font setter, not QWidget's.
template <class Strip, class = void>
struct HasFontSetter : std::false_type
{
};
template <class Strip>
struct HasFontSetter<Strip, std::enable_if_t<!std::is_void_v<decltype(std::declval<Strip&>().setFont(QFont()))>>>
    : std::true_type
{
};

// As the page builders and the mixer band configure a strip (a strip without
// a font setter of its own keeps its font).
template <class Strip>
void configure(Strip& strip, const QString& name, const QString& displayName, MixModel& model)
{
    strip.setName(name);
    strip.setStripName(displayName);
    strip.setSaveNotify(false);
    if constexpr (HasFontSetter<Strip>::value)
        strip.setFont(GlobalFont::instance().getFont());
    strip.setChannelNameEditable(false);
    strip.setCloseAllowed(true);
    strip.setMixModel(model);
    strip.setEnableState(true);
}

// A strip configured over its own model and loaded from a new workspace;
// `prepare` runs just before the load.
template <class Strip>
struct LoadedStrip
{
    LoadedStrip(const QString& name, const QString& displayName, const QString& current = "MixA",
                const QStringList& mixes = kLiveMixes, const std::function<void(Strip&, MixModel&)>& prepare = {})
        : strip(nullptr, name)
    {
        fillModel(model, current, mixes);
        configure(strip, name, displayName, model);
        if (prepare)
            prepare(strip, model);
        workspace.open({ &strip });
    }

    WorkspaceFixture workspace;
    MixModel model;
    Strip strip;
};

inline VSliderS1M1* fader(QWidget* strip)
{
    return strip->findChild<VSliderS1M1*>("widgetLinkedVSlider");
}

// A drag of the fader's slider to value.
inline void moveFader(QWidget* strip, int value)
{
    fader(strip)->findChild<QSlider*>("mSlider")->setValue(value);
}

inline PushButtonGroupToggleBase* group(QWidget* strip)
{
    return strip->findChild<PushButtonGroupToggleBase*>("widgetPushButtonGroup1");
}

// A click that leaves the button in that state.
inline void press(QWidget* strip, const QString& button, bool on)
{
    group(strip)->setState(button, on ? "1" : "0", true);
}

inline bool isPressed(QWidget* strip, const QString& button)
{
    return group(strip)->getState(button) == "1";
}

// The bar's target in whole decibels (0 origin, 1 gained).
inline int bar(QWidget* strip, const QString& meter, int index)
{
    return strip->findChild<LevelMeter*>(meter)->bar(index).target();
}

// The crosspoint triples of one mix as a strip sends them, in order.
inline QList<AttributeTriple> crosspointTriples(const QString& object, const QString& mix,
                                                const MixerBase::Crosspoints& values)
{
    QList<AttributeTriple> triples;
    const QStringList attributes = MixerBase::crosspointAttributes(mix);
    for (int index = 0; index < 4; ++index)
        triples.append({ object, attributes.at(index), QString::number(values[size_t(index)]) });
    return triples;
}

} // namespace MixerStrips
