// The page builders of the R74 window: each sets up one panel of one page
// through the one panel procedure (PanelBuilder), with the page's values,
// then makes the panel's cross-links (R74CrossLinks).

#include "mainwindow/MainWindow_R74.h"

#include "app/AppSettingsSubject.h"
#include "fields/FieldEffectS1M1.h"
#include "fields/FieldInputS1M1.h"
#include "fields/FieldLoopbackS1M1.h"
#include "fields/FieldMixerS1M1.h"
#include "fields/FieldOriginS1M1.h"
#include "fields/FieldOriginS1M2.h"
#include "fields/FieldOutputS1M1.h"
#include "mainwindow/MainWindow_R74Form.h"
#include "mainwindow/PanelBuilder.h"
#include "mainwindow/R74CrossLinks.h"
#include "settings/R74_PrivateWidget2.h"
#include "settings/R74_PrivateWidget5.h"
#include "strips/StripLoad.h"

namespace {

using Slots = QList<DeviceSlot>;
// These lists are the last argument of PanelBuilder::strip and name the device slots a strip is
// built with. The Mobile page's "Input_PB12" passes an empty list instead, and its cross-link
// hands its changes to the device.
const Slots kInput { DeviceSlot::Input };
const Slots kMixer { DeviceSlot::Mixer };
const Slots kEffect { DeviceSlot::Effect };
const Slots kLoopback { DeviceSlot::Loopback };
const Slots kOutput { DeviceSlot::Output };
const Slots kOthers { DeviceSlot::Others };

// The four values of a banded dial or fader: top, first and second step
// threshold, bottom.
struct Scale {
    // The order of the fields matters, because the constants below are filled by position and
    // setScale passes them on in the same order. The values run downwards: kScaleAUX starts at 9,
    // has its thresholds at -10 and -52, and ends at -90.
    int maximum;
    int threshold1;
    int threshold2;
    int minimum;
};
constexpr Scale kScaleAUX { 9, -10, -52, -90 };
// The second threshold equals the bottom, so the lowest band is empty: the scale has one step at
// -10 and then runs down to -89. The OTG scale has the same numbers but is a separate constant,
// because it also serves the OTG outputs.
constexpr Scale kScaleBT { 0, -10, -89, -89 };
constexpr Scale kScaleOTG { 0, -10, -89, -89 };
constexpr Scale kScaleHP { 9, -10, -52, -90 };
// The first threshold sits at the top and the second at the bottom, which leaves a single band
// from 12 down to -90 with no step in between. kScaleRecording does the same from 0 down to -90.
constexpr Scale kScalePlayback { 12, 12, -90, -90 };
constexpr Scale kScaleRecording { 0, 0, -90, -90 };
// Microphone inputs have no banded scale. Their range goes to setGainRange as two values with the
// minimum first, the reverse of the order in Scale.
constexpr float kMicMinimum = 0;
constexpr float kMicMaximum = 88;
constexpr float kMicDefault = 26;
// Headphone outputs start at -50, just above the -52 threshold of kScaleHP, while the OTG outputs
// start at 0. A new default has to stay between the scale's bottom, -90, and its top, 9.
constexpr float kHPDefault = -50;
// This is the gain that stands for mute on the loopback strips. It goes to setGainFloor in
// loopback() and to setMuteGain on the Easy page.
constexpr float kMuteFloor = -90;

// The names are keyed by language, with the same "English" and "Chinese" keys that titleTable
// uses. The full-size and compact microphone inputs of the Mobile, Live and Pro pages share the
// two tables.
const QHash<QString, QString> kAutoGainIN1 { { "English", "IN1" }, { "Chinese", "输入1" } };
const QHash<QString, QString> kAutoGainIN2 { { "English", "IN2" }, { "Chinese", "输入2" } };

// A template lets strip classes from different families share this call; a class needs only a
// setGainRange that takes four values, top first.
template <typename Strip>
void setScale(Strip& strip, const Scale& scale)
{
    strip.setGainRange(scale.maximum, scale.threshold1, scale.threshold2, scale.minimum);
}

// A full-size or compact microphone input: range 0 to 88, default 26, its
// name fixed, a gain change unmuting it, the overlay shown.
template <typename Strip>
std::function<void(Strip&)> micInput(const QHash<QString, QString>& autoGainNames)
{
    // The names are captured by value, because the returned function runs later, when the
    // reference parameter may no longer be valid.
    return [autoGainNames](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        strip.setGainRange(kMicMinimum, kMicMaximum);
        strip.setGainDefault(kMicDefault);
        strip.setChannelNameEditable(false);
        // The strip families name the same settings differently. With if constexpr, the branch not
        // taken is not compiled for that strip type, so a class needs the setters of its own
        // family alone. An ordinary if would demand both sets and fail to build.
        if constexpr (std::is_base_of_v<InputStrip, Strip>) {
            strip.setUnmuteOnGain(true);
            strip.setOverlayVisible(true);
            strip.setAutoGainChannelName(autoGainNames);
        } else {
            strip.setGainUnmutes(true);
            strip.setOverlayVisible(true);
            strip.setAutoGainChannelNames(autoGainNames);
        }
    };
}

// A line input or an output with a banded dial or fader, its name fixed, a
// gain change unmuting it, and (where the strip has one) the overlay shown.
template <typename Strip, bool Overlay = true>
std::function<void(Strip&)> banded(const Scale& scale, float gainDefault)
{
    // Both values are copied into the function, so it does not depend on the arguments once
    // banded() has returned.
    return [scale, gainDefault](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        setScale(strip, scale);
        strip.setGainDefault(gainDefault);
        strip.setChannelNameEditable(false);
        // Inputs derived from InputStrip and outputs derived from OutputBase share one setter
        // name, and other strip types use the second. A new strip class must fit one of the two
        // cases or the template will not compile.
        if constexpr (std::is_base_of_v<InputStrip, Strip> || std::is_base_of_v<OutputBase, Strip>)
            strip.setUnmuteOnGain(true);
        else
            strip.setGainUnmutes(true);
        // With Overlay false the call is left out entirely, so a class without setOverlayVisible
        // can still be used. The Mobile playback and recording strips also pass false, although
        // their classes have the method; their overlay keeps whatever state the class gives it.
        if constexpr (Overlay)
            strip.setOverlayVisible(true);
    };
}

// An Easy microphone input: range 0 to 88, default 26, its name fixed, a
// gain change unmuting it.
template <typename Strip>
std::function<void(Strip&)> easyMic()
{
    // Unlike micInput, this leaves out the overlay and the automatic gain names, and it calls
    // setGainUnmutes directly, so it suits only strip types that have that setter. It captures
    // nothing, as its values are constants.
    return [](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        strip.setGainRange(kMicMinimum, kMicMaximum);
        strip.setGainDefault(kMicDefault);
        strip.setChannelNameEditable(false);
        strip.setGainUnmutes(true);
    };
}

// The source menus of a loopback or output strip: the page's mixes, the
// inputs, the playback pairs, and on the Live page the effect return.
QList<QPair<QString, QStringList>> sourceLists(const FieldMixerS1M1& mixer, bool withEffect)
{
    // The mixes are read from the band once, when this function is called, and a mix set on the
    // band afterwards does not reach lists already made. The Live and Pro mixer builders, which
    // give the band its mixes, therefore belong before the loopback and output builders of their
    // page.
    QList<QPair<QString, QStringList>> lists {
        { "Mixer", mixer.getMixList() },
        { "Input", { "IN 1", "IN 2", "IN 1+2", "AUX", "BT", "OTG IN" } },
        { "Playback", { "Playback 1/2", "Playback 3/4", "Playback 5/6", "Playback 7/8", "Playback 9/10" } },
    };
    // The effect menu comes last and has one entry. The Live page passes true and has an "FX"
    // mixer strip to match; the Pro page passes false and has no such strip.
    if (withEffect)
        lists.append(qMakePair(QStringLiteral("Effect"), QStringList { "FX" }));
    return lists;
}

// The default "Mix A" has to match the display name that mixInfos makes for the first mix, with
// its space, and not the object name "MixA". The menus are then handed over in list order: mixes,
// inputs, playback pairs and, where present, the effect.
template <typename Strip>
void setSources(Strip& strip, const QList<QPair<QString, QStringList>>& lists)
{
    strip.setAudioSourceDefault("Mix A");
    for (const auto& [title, items] : lists)
        strip.setAudioSourceList(title, items);
}

// A loopback strip: source menus, its name fixed, muted by sending the floor.
template <typename Strip>
std::function<void(Strip&)> loopback(const QList<QPair<QString, QStringList>>& lists)
{
    // The lists are captured by value, so one function can be given to several strips and still be
    // run after the builder's local list is gone.
    return [lists](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        setSources(strip, lists);
        strip.setChannelNameEditable(false);
        strip.setMuteByGain(true);
        strip.setGainFloor(kMuteFloor);
    };
}

// Joins the source menus of a loopback strip to the dial or fader set-up of banded(), which is
// made and run on the spot. Overlay keeps its default of true here, so the strip type must have
// setOverlayVisible. For the headphones this gives a range of 9 to -90 and a default of -50.
template <typename Strip>
std::function<void(Strip&)> output(const QList<QPair<QString, QStringList>>& lists, const Scale& scale, float gainDefault)
{
    return [lists, scale, gainDefault](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        setSources(strip, lists);
        banded<Strip>(scale, gainDefault)(strip);
    };
}

// Used for the effect strips that should start with their state flag off: noise control "NC",
// "Reverb" and the Live page's integrated effect. The Mobile compressor takes fontOnly instead.
template <typename Strip>
std::function<void(Strip&)> effectModule()
{
    return [](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        strip.setStateFlag(false);
    };
}

// Leaves the strip's state flag as its class sets it, which is the difference from effectModule.
template <typename Strip>
std::function<void(Strip&)> fontOnly()
{
    return [](Strip& strip) { strip.setFont(PanelBuilder::font()); };
}

// Sets no range and no default gain, so the strip keeps the values of its own class. The mixer
// strips of the Live, Pro and Easy pages are set up this way.
template <typename Strip>
std::function<void(Strip&)> fixedName()
{
    return [](Strip& strip) {
        strip.setFont(PanelBuilder::font());
        strip.setChannelNameEditable(false);
    };
}

// Returns the first count mixes of the table, in order. The count must lie between 0 and 5, as the
// table has five rows and the index is not checked here; the Live page asks for 5 and the Pro page
// for 3.
QList<FieldMixerBase1::MixInfo> mixInfos(int count)
{
    static const QList<QPair<const char*, const char*>> mixes { { "MixA", "#43CF7C" }, { "MixB", "#00AAFF" },
        { "MixC", "#FFEB3B" }, { "MixD", "#FF4C00" }, { "MixE", "#C267E6" } };
    QList<FieldMixerBase1::MixInfo> list;
    for (int i = 0; i < count; ++i) {
        const QColor colour(mixes[i].second);
        const QString name = QLatin1String(mixes[i].first);
        // The display name is built from the last letter of the object name: "MixA" gives "A" and
        // so "Mix A". This works while the names end in a single letter. The same colour fills the
        // three colour fields.
        list.append({ name, "Mix " + name.right(1), colour, colour, colour });
    }
    return list;
}

// The strips a new workspace shows in a mix: every one in "MixA", all but
// "Mixer_OTGIN" in "MixB", IN, AUX and BT in "MixC", none in the others.
QList<MixerBase*> visibleByDefault(const QString& mix, const QList<MixerBase*>& strips)
{
    // These strings are compared with the object names given to the strips in the mixer builders,
    // so renaming a strip there means changing it here too.
    static const QStringList mixC { "Mixer_IN12", "Mixer_AUX", "Mixer_BT" };
    QList<MixerBase*> shown;
    for (MixerBase* strip : strips) {
        const QString name = strip->objectName();
        // For "MixB", "Mixer_FX" passes and "Mixer_OTGIN" does not; for "MixD" no condition holds
        // and the result is empty. On the Live page's ten strips the five mixes get 10, 9, 3, 0
        // and 0 strips. The strips need their object names by now: an unnamed one would still pass
        // for "MixA" and "MixB" but be missed for "MixC".
        if (mix == QLatin1String("MixA") || (mix == QLatin1String("MixB") && name != QLatin1String("Mixer_OTGIN"))
            || (mix == QLatin1String("MixC") && mixC.contains(name)))
            shown.append(strip);
    }
    return shown;
}

// The defaults are stored under the mix's object name, such as "MixA", and not its display name. A
// mix that shows nothing still gets an explicit empty list.
void setMixerDefaults(FieldMixerS1M1& band, const QList<FieldMixerBase1::MixInfo>& mixes,
    const QList<MixerBase*>& strips)
{
    for (const FieldMixerBase1::MixInfo& mix : mixes)
        band.setVisibleListDefault(mix.objectName, visibleByDefault(mix.objectName, strips));
}

// The outer key is the language and the inner key the text to replace, so a further language needs
// another outer entry with the same "FieldTitle" key.
FieldOriginS1M2::TextTable titleTable(const QString& english, const QString& chinese)
{
    return { { "English", { { "FieldTitle", english } } }, { "Chinese", { { "FieldTitle", chinese } } } };
}

// A cross-link: the strip's report to a handler of the window, after the
// device slot and the band have seen it.
template <typename Strip, typename Handler>
void crossLink(QObject* window, Strip& strip, Handler handler)
{
    // Qt runs directly connected slots in the order they were connected, so this must be called
    // after PanelBuilder::build for the handler to come last. Passing the window as the context
    // object ends the connection when the window is destroyed, which keeps a handler from using a
    // dangling this.
    QObject::connect(&strip, &Strip::attributeChanged, window, handler);
}

} // namespace

// A configuration menu is not a strip of a band, so it does not go through build(). The naming,
// the font, the device connection and the entry in the page's observer list are done by hand here,
// and the menu is also registered for changes of the application settings.
void MainWindow_R74::initConfigMenu(PresetMenuBase* menu, const QString& name, QList<WorkspaceObserver*>& observers)
{
    menu->setName(name);
    menu->setFont(PanelBuilder::font());
    PanelBuilder(mDeviceR74, observers).connectToDevice(menu, DeviceSlot::Others);
    observers.append(menu);
    AppSettingsSubject::instance().addObservers({ menu });
}

// ---- Mobile page -----------------------------------------------------------------

void MainWindow_R74::initMbleFieldInput()
{
    FieldOriginS1M2& band = *ui->PageMbleFieldInput;
    PanelBand spec { "FieldInput", false, true, DeviceSlot::Input };
    // The band is captured by reference, which holds because it is a widget of the window's form
    // and not a local. The table itself is made when the step runs.
    spec.afterSetUp = [&band] { band.setTranslation(titleTable("Input", "输入")); };
    PanelBuilder(mDeviceR74, mObserverListMble)
        .build(band, spec,
            { PanelBuilder::strip<OriginS1M10>(mMbleInputIN1, "Input_IN1", "IN 1", micInput<OriginS1M10>(kAutoGainIN1), kInput),
                PanelBuilder::strip<OriginS1M11>(mMbleInputIN2, "Input_IN2", "IN 2", micInput<OriginS1M11>(kAutoGainIN2), kInput),
                PanelBuilder::strip<OriginS1M12>(mMbleInputAUX, "Input_AUX", "AUX", banded<OriginS1M12>(kScaleAUX, 0), kInput),
                PanelBuilder::strip<OriginS1M12>(mMbleInputBT, "Input_BT", "BT", banded<OriginS1M12>(kScaleBT, -6), kInput),
                PanelBuilder::strip<OriginS1M12>(
                    mMbleInputOTGIN, "Input_OTGIN", "OTG IN", banded<OriginS1M12>(kScaleOTG, 0), kInput),
                PanelBuilder::strip<OriginS1M12>(mMbleInputPB12, "Input_PB12", "Playback 1/2",
                    banded<OriginS1M12, false>(kScalePlayback, 0), {}) });

    // The third value is null because this page has no mixer strip for the inputs to pass on to;
    // the Live page gives its "Mixer_IN12" strip there. The last value tells the two microphones
    // apart: true for IN 1, false for IN 2.
    crossLink(this, mMbleInputIN1, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayInput({ &mDucking, &mEqualizerIN1, nullptr, true }, attribute, value);
    });
    crossLink(this, mMbleInputIN2, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayInput({ &mDucking, &mEqualizerIN2, nullptr, false }, attribute, value);
    });
    // This strip is built with no device slot, so the relay, which is given the device, carries
    // its changes. Removing the link would cut that path.
    crossLink(this, mMbleInputPB12, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayLoopbackB(mDeviceR74, attribute, value);
    });
}

void MainWindow_R74::initMbleFieldEffect()
{
    PanelBuilder(mDeviceR74, mObserverListMble)
        .build(*ui->PageMbleFieldEffect, { "FieldEffect" },
            { PanelBuilder::strip<EffectS1M3>(mMbleEffectNC, "Effect_NC", "NC", effectModule<EffectS1M3>(), kEffect),
                PanelBuilder::strip<EffectS1M5>(
                    mMbleEffectCompressor, "Effect_Compressor", "Compressor", fontOnly<EffectS1M5>(), kEffect),
                PanelBuilder::strip<EffectS1M4>(
                    mMbleEffectReverb, "Effect_Reverb", "Reverb", effectModule<EffectS1M4>(), kEffect) });

    // The compressor window is one object for the whole main window: this strip and the Live
    // page's integrated effect both report to it through followCompressor.
    crossLink(this, mMbleEffectCompressor, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::followCompressor(mCompressor, attribute, value);
    });
}

void MainWindow_R74::initMbleFieldOutput()
{
    FieldOriginS1M2& band = *ui->PageMbleFieldOutput;
    PanelBand spec { "FieldOutput" };
    spec.afterSetUp = [&band] { band.setTranslation(titleTable("Output", "输出")); };
    PanelBuilder(mDeviceR74, mObserverListMble)
        .build(band, spec,
            { PanelBuilder::strip<OriginS1M13>(mMbleOutputHP, "Output_HP", "HP OUT", banded<OriginS1M13>(kScaleHP, kHPDefault), kOutput),
                PanelBuilder::strip<OriginS1M13>(
                    mMbleOutputOTGOUT, "Output_OTGOUT", "OTG OUT", banded<OriginS1M13>(kScaleOTG, 0), kOutput),
                PanelBuilder::strip<OriginS1M13>(mMbleOutputLB12, "Output_LB12", "Recording",
                    banded<OriginS1M13, false>(kScaleRecording, 0), kOutput) });

    // Unlike the playback strip of the input panel, this one also has the Output slot, so its
    // reports take two paths: the slot and this relay.
    crossLink(this, mMbleOutputLB12, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayLoopbackA(mDeviceR74, attribute, value);
    });
}

void MainWindow_R74::initMbleConfigMenu()
{
    initConfigMenu(ui->PageMbleWidgetConfigMenu, "ConfigMenuMble", mObserverListMble);
}

// ---- Live page -------------------------------------------------------------------

void MainWindow_R74::initLiveFieldInput()
{
    // The object names repeat those of the Mobile page. The strips are separate objects, though,
    // and go into the Live page's own observer list, so the builder must be given the list of the
    // right page.
    PanelBuilder(mDeviceR74, mObserverListLive)
        .build(*ui->PageLiveFieldInput, { "FieldInput", false, true, DeviceSlot::Input },
            { PanelBuilder::strip<InputS1M1>(mLiveInputIN1, "Input_IN1", "IN 1", micInput<InputS1M1>(kAutoGainIN1), kInput),
                PanelBuilder::strip<InputS1M2>(mLiveInputIN2, "Input_IN2", "IN 2", micInput<InputS1M2>(kAutoGainIN2), kInput),
                PanelBuilder::strip<InputS1M3>(mLiveInputAUX, "Input_AUX", "AUX", banded<InputS1M3>(kScaleAUX, 0), kInput),
                PanelBuilder::strip<InputS1M3>(mLiveInputBT, "Input_BT", "BT", banded<InputS1M3>(kScaleBT, -6), kInput),
                PanelBuilder::strip<InputS1M3>(
                    mLiveInputOTGIN, "Input_OTGIN", "OTG IN", banded<InputS1M3>(kScaleOTG, 0), kInput) });

    // Both microphones share the ducking object and the one "Mixer_IN12" strip, and each has its
    // own equaliser. The flag is what lets the relay tell which of the two reported.
    crossLink(this, mLiveInputIN1, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayInput({ &mDucking, &mEqualizerIN1, &mLiveMixerIN12, true }, attribute, value);
    });
    crossLink(this, mLiveInputIN2, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayInput({ &mDucking, &mEqualizerIN2, &mLiveMixerIN12, false }, attribute, value);
    });
}

void MainWindow_R74::initLiveFieldMixer()
{
    FieldMixerS1M1& band = *ui->PageLiveFieldMixer;
    const QList<FieldMixerBase1::MixInfo> mixes = mixInfos(5);
    // This list must be kept in step with the strips built below: a strip missing from it would be
    // shown by default in no mix. Its order is also the order of the default lists. The pointers
    // are to members of the window, so they stay valid in the stored steps.
    const QList<MixerBase*> strips { &mLiveMixerIN12, &mLiveMixerAUX, &mLiveMixerBT, &mLiveMixerOTGIN, &mLiveMixerFX,
        &mLiveMixerPB12, &mLiveMixerPB34, &mLiveMixerPB56, &mLiveMixerPB78, &mLiveMixerPB910 };
    PanelBand spec { "FieldMixer", true, true, DeviceSlot::Mixer };
    spec.afterName = [&band, mixes] { band.setMixList(mixes); };
    // The defaults are worked out inside a deferred step and not here, because visibleByDefault
    // compares object names, which the strips do not have until the builder has named them. The
    // mixes and strips are copied into the step; the band is a form widget and is held by
    // reference.
    spec.visibleDefaults = [&band, mixes, strips] { setMixerDefaults(band, mixes, strips); };
    PanelBuilder(mDeviceR74, mObserverListLive)
        .build(band, spec,
            { PanelBuilder::strip<MixerS1M3>(mLiveMixerIN12, "Mixer_IN12", "IN", fixedName<MixerS1M3>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerAUX, "Mixer_AUX", "AUX", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerBT, "Mixer_BT", "BT", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerOTGIN, "Mixer_OTGIN", "OTG IN", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerFX, "Mixer_FX", "FX", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerPB12, "Mixer_PB12", "Playback 1/2", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerPB34, "Mixer_PB34", "Playback 3/4", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerPB56, "Mixer_PB56", "Playback 5/6", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(mLiveMixerPB78, "Mixer_PB78", "Playback 7/8", fixedName<MixerS1M2>(), kMixer),
                PanelBuilder::strip<MixerS1M2>(
                    mLiveMixerPB910, "Mixer_PB910", "Playback 9/10", fixedName<MixerS1M2>(), kMixer) });
}

void MainWindow_R74::initLiveFieldEffect()
{
    PanelBuilder(mDeviceR74, mObserverListLive)
        .build(*ui->PageLiveFieldEffect, { "FieldEffect" },
            { PanelBuilder::strip<R74_PrivateWidget3>(mLiveEffectIntegration, "Effect_Integration", "Effect_Integration",
                effectModule<R74_PrivateWidget3>(), kEffect) });

    // The integrated effect takes the place of the Mobile page's separate compressor strip as the
    // source of these reports.
    crossLink(this, mLiveEffectIntegration, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::followCompressor(mCompressor, attribute, value);
    });
}

void MainWindow_R74::initLiveFieldLoopback()
{
    // The menus come from the mixer band of the same page, so the mixer panel has to be built
    // first for its five mixes to appear.
    const auto lists = sourceLists(*ui->PageLiveFieldMixer, true);
    const auto setUp = loopback<LoopbackS1M1>(lists);
    PanelBuilder(mDeviceR74, mObserverListLive)
        .build(*ui->PageLiveFieldLoopback, { "FieldLoopback" },
            { PanelBuilder::strip<LoopbackS1M1>(mLiveLoopbackLB12, "Loopback_LB12", "Loopback 1/2", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M1>(mLiveLoopbackLB34, "Loopback_LB34", "Loopback 3/4", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M1>(mLiveLoopbackLB56, "Loopback_LB56", "Loopback 5/6", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M1>(
                    mLiveLoopbackLB78, "Loopback_LB78", "Loopback 7/8", setUp, kLoopback) });

    // The handler captures the strip pointer by value. Capturing it by reference would leave it
    // pointing at the loop variable, which is gone by the time a report arrives. The colour is
    // looked up in this page's own mixer band.
    for (LoopbackS1M1* strip : { &mLiveLoopbackLB12, &mLiveLoopbackLB34, &mLiveLoopbackLB56, &mLiveLoopbackLB78 })
        crossLink(this, *strip, [this, strip](const QString&, const QString& attribute, const QString& value) {
            R74CrossLinks::followSourceColour(*ui->PageLiveFieldMixer, *strip, attribute, value);
        });
}

void MainWindow_R74::initLiveFieldOutput()
{
    // Both outputs share the source lists, but their scales differ: "Output_HP" runs from 9 to -90
    // and starts at -50, while "Output_OTGOUT" runs from 0 to -89 and starts at 0.
    const auto lists = sourceLists(*ui->PageLiveFieldMixer, true);
    PanelBuilder(mDeviceR74, mObserverListLive)
        .build(*ui->PageLiveFieldOutput, { "FieldOutput" },
            { PanelBuilder::strip<OutputS1M1>(
                  mLiveOutputHP, "Output_HP", "HP", output<OutputS1M1>(lists, kScaleHP, kHPDefault), kOutput),
                PanelBuilder::strip<OutputS1M1>(
                    mLiveOutputOTGOUT, "Output_OTGOUT", "OTG OUT", output<OutputS1M1>(lists, kScaleOTG, 0), kOutput) });

    for (OutputS1M1* strip : { &mLiveOutputHP, &mLiveOutputOTGOUT })
        crossLink(this, *strip, [this, strip](const QString&, const QString& attribute, const QString& value) {
            R74CrossLinks::followSourceColour(*ui->PageLiveFieldMixer, *strip, attribute, value);
        });
}

void MainWindow_R74::initLiveConfigMenu()
{
    initConfigMenu(ui->PageLiveWidgetConfigMenu, "ConfigMenuLive", mObserverListLive);
}

// ---- Easy page -------------------------------------------------------------------

void MainWindow_R74::initTyroFieldTop()
{
    // This one band mixes inputs and mixer strips, so the slot list has to be right for each
    // entry: the five inputs take kInput and the two playback strips kMixer. The overlay is
    // switched off in the banded set-ups.
    PanelBuilder(mDeviceR74, mObserverListTyro)
        .build(*ui->PageTyroFieldTop, { "FieldTop" },
            { PanelBuilder::strip<OriginS1M1>(mTyroInputIN1, "Input_IN1", "IN1", easyMic<OriginS1M1>(), kInput),
                PanelBuilder::strip<OriginS1M2>(mTyroInputIN2, "Input_IN2", "IN2", easyMic<OriginS1M2>(), kInput),
                PanelBuilder::strip<OriginS1M9>(mTyroInputAUX, "Input_AUX", "AUX", banded<OriginS1M9, false>(kScaleAUX, 0), kInput),
                PanelBuilder::strip<OriginS1M9>(mTyroInputBT, "Input_BT", "BT", banded<OriginS1M9, false>(kScaleBT, -6), kInput),
                PanelBuilder::strip<OriginS1M9>(
                    mTyroInputOTGIN, "Input_OTGIN", "OTG IN", banded<OriginS1M9, false>(kScaleOTG, 0), kInput),
                PanelBuilder::strip<OriginS1M8>(mTyroMixerPB12, "Mixer_PB12", "Playback 1/2", fixedName<OriginS1M8>(), kMixer),
                PanelBuilder::strip<OriginS1M8>(
                    mTyroMixerPB34, "Mixer_PB34", "Playback 3/4", fixedName<OriginS1M8>(), kMixer) });

    // The strip is not captured here, since the relay gets the reporting strip's object name.
    // "Mixer_PB12" and "Mixer_PB34" are thus part of the contract with relayMix and must not be
    // renamed on one side alone.
    for (OriginS1M8* strip : { &mTyroMixerPB12, &mTyroMixerPB34 })
        crossLink(this, *strip, [this](const QString& objectName, const QString& attribute, const QString& value) {
            R74CrossLinks::relayMix(mDeviceR74, objectName, attribute, value);
        });
}

void MainWindow_R74::initTyroFieldBottom()
{
    PanelBuilder(mDeviceR74, mObserverListTyro)
        .build(*ui->PageTyroFieldBottom, { "FieldBottom" },
            { PanelBuilder::strip<OriginS1M3>(mTyroConfigMenu, "ConfigMenuTyro", "ConfigMenu", {}, kOthers),
                // Its effect words reach the device through the Easy relay.
                PanelBuilder::strip<OriginS1M4>(mTyroEffect, "Effect", "Effect", {}, { DeviceSlot::Mixer }),
                PanelBuilder::strip<OriginS1M7>(mTyroLoopbackLB12, "Loopback_LB12", "Loopback 1/2",
                    [](OriginS1M7& strip) {
                        // The set-up is written out here because this class takes its mute level
                        // through setMuteGain, where loopback() calls setGainFloor, and because
                        // the strip gets no source menus.
                        strip.setFont(PanelBuilder::font());
                        strip.setChannelNameEditable(false);
                        strip.setMuteByGain(true);
                        strip.setMuteGain(kMuteFloor);
                    },
                    kLoopback),
                PanelBuilder::strip<OriginS1M6>(
                    mTyroOutputHP, "Output_HP", "HP", banded<OriginS1M6, false>(kScaleHP, kHPDefault), kOutput),
                PanelBuilder::strip<OriginS1M6>(
                    mTyroOutputOTGOUT, "Output_OTGOUT", "OTG OUT", banded<OriginS1M6, false>(kScaleOTG, 0), kOutput) });

    crossLink(this, mTyroConfigMenu, [this](const QString& objectName, const QString& attribute, const QString& value) {
        // The mode jump is tested first and ends in a page change to Live, so relayEasy does not
        // see it. Other attributes of the menu are relayed like those of the strips below.
        if (R74CrossLinks::isModeJump(attribute))
            setPage(PageLive);
        else
            R74CrossLinks::relayEasy(mDeviceR74, objectName, attribute, value);
    });
    // One handler serves the four strips below, because the object name passed along tells the
    // relay which one spoke. Each connection stores its own copy, so the local variable may go out
    // of scope.
    const auto relay = [this](const QString& objectName, const QString& attribute, const QString& value) {
        R74CrossLinks::relayEasy(mDeviceR74, objectName, attribute, value);
    };
    crossLink(this, mTyroEffect, relay);
    crossLink(this, mTyroLoopbackLB12, relay);
    crossLink(this, mTyroOutputHP, relay);
    crossLink(this, mTyroOutputOTGOUT, relay);
}

// ---- Pro page --------------------------------------------------------------------

void MainWindow_R74::initProfFieldInput()
{
    PanelBuilder(mDeviceR74, mObserverListProf)
        .build(*ui->PageProfFieldInput, { "FieldInput", false, true, DeviceSlot::Input },
            { PanelBuilder::strip<InputS1M4>(mProfInputIN1, "Input_IN1", "IN 1", micInput<InputS1M4>(kAutoGainIN1), kInput),
                PanelBuilder::strip<InputS1M5>(mProfInputIN2, "Input_IN2", "IN 2", micInput<InputS1M5>(kAutoGainIN2), kInput),
                PanelBuilder::strip<InputS1M6>(mProfInputAUX, "Input_AUX", "AUX", banded<InputS1M6>(kScaleAUX, 0), kInput),
                PanelBuilder::strip<InputS1M6>(mProfInputBT, "Input_BT", "BT", banded<InputS1M6>(kScaleBT, -6), kInput),
                PanelBuilder::strip<InputS1M6>(
                    mProfInputOTGIN, "Input_OTGIN", "OTG IN", banded<InputS1M6>(kScaleOTG, 0), kInput) });

    // On this page the microphones report to their equalisers alone. The ducking object and the
    // mixer strip, which the Live page's relay includes, are not passed.
    crossLink(this, mProfInputIN1, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayEqualizer(mEqualizerIN1, attribute, value);
    });
    crossLink(this, mProfInputIN2, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayEqualizer(mEqualizerIN2, attribute, value);
    });
}

void MainWindow_R74::initProfFieldMixer()
{
    FieldMixerS1M1& band = *ui->PageProfFieldMixer;
    // The Pro page has the first three mixes, "MixA" to "MixC", and no effect strip. With its nine
    // strips the default lists hold 9, 8 and 3 entries.
    const QList<FieldMixerBase1::MixInfo> mixes = mixInfos(3);
    const QList<MixerBase*> strips { &mProfMixerIN12, &mProfMixerAUX, &mProfMixerBT, &mProfMixerOTGIN,
        &mProfMixerPB12, &mProfMixerPB34, &mProfMixerPB56, &mProfMixerPB78, &mProfMixerPB910 };
    PanelBand spec { "FieldMixer", true, true, DeviceSlot::Mixer };
    spec.afterName = [&band, mixes] { band.setMixList(mixes); };
    spec.visibleDefaults = [&band, mixes, strips] { setMixerDefaults(band, mixes, strips); };
    const auto setUp = fixedName<MixerS1M4>();
    // Wraps the common set-up and adds one setting, so that the "IN" strip starts unlinked while
    // the others keep the link default of their class. The common function is copied in, as the
    // wrapper is stored by the builder's list.
    const auto unlinked = [setUp](MixerS1M4& strip) {
        setUp(strip);
        strip.setLinkDefault(false);
    };
    PanelBuilder(mDeviceR74, mObserverListProf)
        .build(band, spec,
            { PanelBuilder::strip<MixerS1M4>(mProfMixerIN12, "Mixer_IN12", "IN", unlinked, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerAUX, "Mixer_AUX", "AUX", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerBT, "Mixer_BT", "BT", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerOTGIN, "Mixer_OTGIN", "OTG IN", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerPB12, "Mixer_PB12", "Playback 1/2", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerPB34, "Mixer_PB34", "Playback 3/4", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerPB56, "Mixer_PB56", "Playback 5/6", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerPB78, "Mixer_PB78", "Playback 7/8", setUp, kMixer),
                PanelBuilder::strip<MixerS1M4>(mProfMixerPB910, "Mixer_PB910", "Playback 9/10", setUp, kMixer) });
}

void MainWindow_R74::initProfFieldLoopback()
{
    // Passing false leaves out the effect menu, and the mix menu is taken from this page's mixer
    // band, which must already have its three mixes.
    const auto setUp = loopback<LoopbackS1M2>(sourceLists(*ui->PageProfFieldMixer, false));
    PanelBuilder(mDeviceR74, mObserverListProf)
        .build(*ui->PageProfFieldLoopback, { "FieldLoopback" },
            { PanelBuilder::strip<LoopbackS1M2>(mProfLoopbackLB12, "Loopback_LB12", "Loopback 1/2", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M2>(mProfLoopbackLB34, "Loopback_LB34", "Loopback 3/4", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M2>(mProfLoopbackLB56, "Loopback_LB56", "Loopback 5/6", setUp, kLoopback),
                PanelBuilder::strip<LoopbackS1M2>(
                    mProfLoopbackLB78, "Loopback_LB78", "Loopback 7/8", setUp, kLoopback) });

    for (LoopbackS1M2* strip : { &mProfLoopbackLB12, &mProfLoopbackLB34, &mProfLoopbackLB56, &mProfLoopbackLB78 })
        crossLink(this, *strip, [this, strip](const QString&, const QString& attribute, const QString& value) {
            R74CrossLinks::followSourceColour(*ui->PageProfFieldMixer, *strip, attribute, value);
        });
}

void MainWindow_R74::initProfFieldOutput()
{
    // The two outputs use different strip classes here, so output() is instantiated for each; the
    // lists are shared.
    const auto lists = sourceLists(*ui->PageProfFieldMixer, false);
    PanelBuilder(mDeviceR74, mObserverListProf)
        .build(*ui->PageProfFieldOutput, { "FieldOutput" },
            { PanelBuilder::strip<OutputS1M4>(
                  mProfOutputHP, "Output_HP", "HP", output<OutputS1M4>(lists, kScaleHP, kHPDefault), kOutput),
                PanelBuilder::strip<OutputS1M3>(
                    mProfOutputOTGOUT, "Output_OTGOUT", "OTG OUT", output<OutputS1M3>(lists, kScaleOTG, 0), kOutput) });

    // The headphone strip is tied to both the mixer band and the equaliser, so its reports go to a
    // relay of its own instead of followSourceColour, which serves the OTG output.
    crossLink(this, mProfOutputHP, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::relayHeadphone(*ui->PageProfFieldMixer, mProfOutputHP, mEqualizerHP, attribute, value);
    });
    // The equaliser loads first and hands the strip its output gain: a new
    // group of either keeps the other's gain instead of replacing it.
    mProfOutputHP.setNewGroupKeepsHandedGain(true);
    // The function is stored and evaluated when the equaliser asks, so it sees the strip's
    // workspace group as it is then and not as it was when the page was built.
    mEqualizerHP.setNewGroupOutputGain([this] {
        WorkspaceObserver& strip = mProfOutputHP;
        // An invalid QVariant says that there is no gain to take over, because the strip's own
        // group is new as well. Otherwise the strip's saved value is returned: a stored "GAIN" of
        // -30 gives -30.
        return StripLoad::isNewGroup(strip) ? QVariant() : strip.loadValue(QStringLiteral("GAIN"));
    });
    crossLink(this, mProfOutputOTGOUT, [this](const QString&, const QString& attribute, const QString& value) {
        R74CrossLinks::followSourceColour(*ui->PageProfFieldMixer, mProfOutputOTGOUT, attribute, value);
    });
}

void MainWindow_R74::initProfConfigMenu()
{
    initConfigMenu(ui->PageProfWidgetConfigMenu, "ConfigMenuProf", mObserverListProf);
}
