/*
 * Turns the faders, pan dials and buttons of a two-channel source into four signed crosspoints,
 * and saves the settings separately for each mix. Gain, pan, solo, mute and ANTI exist both in a
 * linked form and per channel; isLinked() decides which form is read, saved and sent for the shown
 * mix. A user's change runs through a slot that saves it under the current mix and then calls
 * applyCrosspoints. Showing a mix runs the other way, from stored keys through showMix to the
 * widgets. storedCrosspoints works from the stored keys alone, so storedChannel and shownChannel
 * have to agree.
 */
#include "strips/mixer/StereoMixerStrip.h"

#include "device/ReportRange.h"
#include "driver/USBAudioAPI.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "strips/StripLoad.h"
#include "widgets/controls/DialBase.h"
#include "widgets/controls/VSliderS1M1.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QDebug>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A full key is the mix's name, one of these and, for all but the link and pan keys, a side
// suffix: "_GAIN" for the linked fader, "_GAINLeft" for the left one. Changing a text here cuts
// the strip off from values already saved under it.
const QString kLink = QStringLiteral("_Link");
const QString kPanLinkedLeft = QStringLiteral("_BalanceLinkedLeft");
const QString kPanLinkedRight = QStringLiteral("_BalanceLinkedRight");
const QString kPanUnlinkLeft = QStringLiteral("_BalanceUnlinkLeft");
const QString kPanUnlinkRight = QStringLiteral("_BalanceUnlinkRight");
const QString kAnti = QStringLiteral("_ANTI");
const QString kGain = QStringLiteral("_GAIN");
const QString kSolo = QStringLiteral("_SOLO");
const QString kMute = QStringLiteral("_MUTE");
// While linked, the left channel starts fully on the left side and the right channel fully on the
// right, which is plain stereo.
constexpr float kPanLinkedLeftDefault = 0.0f;
constexpr float kPanLinkedRightDefault = 100.0f;
constexpr double kCornerShare = 0.04;

using Side = StereoMixerStrip::Side;

// "" for the linked group, "Left" and "Right" for the channels' own.
QString sideSuffix(Side side)
{
    switch (side) {
    case Side::Left:
        return QStringLiteral("Left");
    case Side::Right:
        return QStringLiteral("Right");
    default:
        return QString();
    }
}

// The pans have separate keys for the two link states, so switching the link back and forth brings
// each state's own positions back.
QString panSuffix(Side channel, bool linked)
{
    if (linked)
        return channel == Side::Left ? kPanLinkedLeft : kPanLinkedRight;
    return channel == Side::Left ? kPanUnlinkLeft : kPanUnlinkRight;
}

// The group that serves a channel in a link state.
Side groupOf(Side channel, bool linked)
{
    return linked ? Side::Main : channel;
}

// The linear gain's share on one side of the mix, in single precision.
float panShare(float linear, float parts)
{
    return linear * parts / StereoMixerStrip::PanMaximum;
}

} // namespace

int StereoMixerStrip::limitedGain(int gain)
{
    return std::clamp(gain, GainMinimum, GainMaximum);
}

float StereoMixerStrip::limitedPan(float pan)
{
    // std::clamp would hand a NaN straight through, since every comparison with it is false, and
    // converting it to int later is undefined.
    if (std::isnan(pan))
        return PanMinimum;
    return std::clamp(pan, PanMinimum, PanMaximum);
}

// A linear gain of 1000 at pan 25 gives 750 to the left side and 250 to the right; with ANTI both
// become negative. A muted channel gives zero on both sides whatever its gain.
MixerBase::Crosspoints StereoMixerStrip::crosspoints(const Channel& left, const Channel& right)
{
    // {to the mix's left side, to its right side} of one channel.
    auto shares = [](const Channel& channel) -> std::array<int, 2> {
        if (channel.mute)
            return { 0, 0 };
        const float linear = float(linearGain(limitedGain(channel.gain)));
        const float pan = limitedPan(channel.pan);
        const int sign = channel.anti ? -1 : 1;
        // The truncation comes before the sign, so an inverted channel has exactly the magnitude
        // of the plain one.
        return { sign * int(panShare(linear, PanMaximum - pan)), sign * int(panShare(linear, pan)) };
    };
    const std::array<int, 2> l = shares(left);
    const std::array<int, 2> r = shares(right);
    // Grouped by the mix's side, not by channel: both channels into the left side first, then both
    // into the right.
    return { l[0], r[0], l[1], r[1] };
}

// Adds up what both channels put on each side, then expresses it as a gain relative to the level
// of the channel whose meter shows it. ANTI is left out, so the meters show the sum of the
// magnitudes even where opposite polarities would cancel in the mix.
StereoMixerStrip::MeterGains StereoMixerStrip::meterGains(int levelLeft, int levelRight, const Channel& left,
                                                           const Channel& right)
{
    const double dbLeft = levelLeft / 10.0;
    const double dbRight = levelRight / 10.0;
    // A muted channel is calculated at the floor gain instead of being skipped, so the sum and its
    // conversion back to dB run the same way in every case.
    const int gainLeft = left.mute ? GainFloor : limitedGain(left.gain);
    const int gainRight = right.mute ? GainFloor : limitedGain(right.gain);
    const float linLeft = float(linearGain(dbLeft + gainLeft));
    const float linRight = float(linearGain(dbRight + gainRight));
    const float panLeft = limitedPan(left.pan);
    const float panRight = limitedPan(right.pan);
    const auto sumLeft = qint64(panShare(linLeft, PanMaximum - panLeft) + panShare(linRight, PanMaximum - panRight));
    const auto sumRight = qint64(panShare(linLeft, panLeft) + panShare(linRight, panRight));
    // The difference is truncated toward zero: -6.7 dB becomes -6.
    return { int(USBAudioAPI::linearToDb(sumLeft) - dbLeft), int(USBAudioAPI::linearToDb(sumRight) - dbRight) };
}

// buildMixKeyDefaults reads mShape and mLinkDefault while the members are still being initialised.
// Members are initialised in the order of their declaration, not of this list, so both have to be
// declared before mKeyDefaults.
StereoMixerStrip::StereoMixerStrip(QWidget* parent, const QString& name, const Shape& shape)
    : MixerBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , mShape(shape)
    , mKeyDefaults(buildMixKeyDefaults())
{
    buildForm();
    resize(minimumSize());
}

StereoMixerStrip::~StereoMixerStrip()
{
    // The form's children outlive this class; their signals reach it no more.
    for (QObject* child : mFrame->findChildren<QObject*>())
        child->disconnect(this);
}

// Creates only the controls common to all variants. The pan dials and button groups come from the
// subclass constructor, which runs afterwards, so nothing here may rely on them.
void StereoMixerStrip::buildForm()
{
    const FramedForm form = buildFramedForm(mShape.formName, QSize(210, 280), QSize(80, 220));
    mFrame = form.frame;
    mLineEdit = form.nameField;

    mUnlinkMeter = new VolumeMeterS1M3(mFrame);
    mUnlinkMeter->setObjectName(QStringLiteral("widgetUnlinkMeter"));
    mLinkButton = new QPushButton(QStringLiteral("Link"), mFrame);
    mLinkButton->setObjectName(QStringLiteral("pushButtonLink"));
    mLinkButton->setStyleSheet(mShape.linkStyleBright);
    mUnlinkFaderRight = new VSliderS1M1(mFrame);
    mUnlinkFaderRight->setObjectName(QStringLiteral("widgetUnlinkVSliderRight"));
    mUnlinkFaderLeft = new VSliderS1M1(mFrame);
    mUnlinkFaderLeft->setObjectName(QStringLiteral("widgetUnlinkVSliderLeft"));
    mLinkedMeterLeft = new VolumeMeterS1M4(mFrame);
    mLinkedMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mLinkedMeterRight = new VolumeMeterS1M5(mFrame);
    mLinkedMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    mLinkedFader = new VSliderS1M1(mFrame);
    mLinkedFader->setObjectName(QStringLiteral("widgetLinkedVSlider"));

    // The braced list needs elements of one type, hence the cast of the second meter.
    for (VolumeMeterS1M4* meter : { mLinkedMeterLeft, static_cast<VolumeMeterS1M4*>(mLinkedMeterRight) }) {
        const auto& [scale, gap1, origin, gap2, gained] = mShape.linkedMeterRatio;
        meter->setWidthRatio(scale, gap1, origin, gap2, gained);
        meter->setScaleLineHidden(true);
    }
    // The scale is the last value here but the first in the linked ratio above.
    const auto& [outerGap, innerGap, origin, gained, scale] = mShape.unlinkMeterRatio;
    mUnlinkMeter->setWidthRatio(outerGap, innerGap, origin, gained, scale);
    mUnlinkMeter->setScaleLineHidden(true);

    for (VSliderS1M1* fader : { mLinkedFader, mUnlinkFaderLeft, mUnlinkFaderRight }) {
        fader->setRange(GainMinimum, GainMaximum);
        fader->setDefault(0);
        // Without a layout in the shape the faders keep the proportions they were built with.
        if (mShape.faderLayout) {
            const auto& [box, gap, slider] = *mShape.faderLayout;
            fader->setLayoutPercents(box, gap, slider);
        }
        fader->setShowMinusInfinity(true);
    }

    for (QWidget* widget : { static_cast<QWidget*>(mLinkedFader), static_cast<QWidget*>(mLinkedMeterLeft),
                             static_cast<QWidget*>(mLinkedMeterRight) })
        addToSet(true, widget);
    for (QWidget* widget : { static_cast<QWidget*>(mUnlinkFaderLeft), static_cast<QWidget*>(mUnlinkFaderRight),
                             static_cast<QWidget*>(mUnlinkMeter) })
        addToSet(false, widget);

    connect(mLinkedFader, &VSliderS1M1::valueChanged, this, &StereoMixerStrip::in_widgetLinkedVSlider_valueChanged,
            Qt::UniqueConnection);
    connect(mUnlinkFaderLeft, &VSliderS1M1::valueChanged, this,
            &StereoMixerStrip::in_widgetUnlinkVSliderLeft_valueChanged, Qt::UniqueConnection);
    connect(mUnlinkFaderRight, &VSliderS1M1::valueChanged, this,
            &StereoMixerStrip::in_widgetUnlinkVSliderRight_valueChanged, Qt::UniqueConnection);
    connect(mLinkButton, &QPushButton::clicked, this, &StereoMixerStrip::on_pushButtonLink_clicked,
            Qt::UniqueConnection);
}

// Has to be called before a mix is shown, because showLinkState passes both dials to showPan
// without checking them.
void StereoMixerStrip::attachPanDials(DialBase* left, DialBase* right)
{
    mDialLeft = left;
    mDialRight = right;
    connect(mDialLeft, &DialBase::valueChanged, this, &StereoMixerStrip::in_widgetDialLeft_valueChanged,
            Qt::UniqueConnection);
    connect(mDialRight, &DialBase::valueChanged, this, &StereoMixerStrip::in_widgetDialRight_valueChanged,
            Qt::UniqueConnection);
}

void StereoMixerStrip::addToSet(bool linkedSet, QWidget* widget)
{
    (linkedSet ? mLinkedSet : mUnlinkSet).append(widget);
    // Hidden at once, so the two overlapping sets are never visible together before showLinkState
    // picks one.
    widget->hide();
}

void StereoMixerStrip::setLevelLeft(int level)
{
    mLevelLeft = ReportRange::level(level, "StereoMixerStrip::setLevelLeft");
    showLevels();
}

void StereoMixerStrip::setLevelRight(int level)
{
    mLevelRight = ReportRange::level(level, "StereoMixerStrip::setLevelRight");
    showLevels();
}

void StereoMixerStrip::showLevels()
{
    // Both gains are computed anew even if one level changed, because each side of the mix
    // contains a share of both channels. Only the visible meters are fed; the hidden ones keep
    // their last values.
    const MeterGains gains = meterGains(mLevelLeft, mLevelRight, shownChannel(Side::Left), shownChannel(Side::Right));
    if (isLinked()) {
        mLinkedMeterLeft->setVolume(mLevelLeft, gains.left);
        mLinkedMeterRight->setVolume(mLevelRight, gains.right);
    } else {
        mUnlinkMeter->setVolumeLeft(mLevelLeft, gains.left);
        mUnlinkMeter->setVolumeRight(mLevelRight, gains.right);
    }
}

void StereoMixerStrip::setLayoutFont(const QFont& font)
{
    // Kept because resizeEvent derives the fonts of the name field and the link button from it.
    // Dials and groups belong to the subclass, which has to set their fonts itself.
    mFont = font;
    for (VSliderS1M1* fader : { mLinkedFader, mUnlinkFaderLeft, mUnlinkFaderRight })
        fader->setFont(font);
    mLinkedMeterLeft->setFont(font);
    mLinkedMeterRight->setFont(font);
    mUnlinkMeter->setFont(font);
}

// Reads the widgets, not the stored values. While linked, both channels share one fader, mute and
// ANTI and differ only in their dial; unlinked, each has its own.
StereoMixerStrip::Channel StereoMixerStrip::shownChannel(Side channel) const
{
    const bool linked = isLinked();
    const Side group = groupOf(channel, linked);
    const VSliderS1M1* fader = linked ? mLinkedFader : channel == Side::Left ? mUnlinkFaderLeft : mUnlinkFaderRight;
    const DialBase* dial = channel == Side::Left ? mDialLeft : mDialRight;
    const bool mute = group == Side::Main ? isMute() : group == Side::Left ? isMuteLeft() : isMuteRight();
    // A missing dial counts as the lowest pan. hasAnti is tested first, so a variant without ANTI
    // is not asked about a button it lacks.
    return { fader->value(), dial ? dial->value() : PanMinimum, mute, mShape.hasAnti && isButtonOn(group, Button::Anti) };
}

void StereoMixerStrip::applyCrosspoints()
{
    sendCrosspoints(crosspoints(shownChannel(Side::Left), shownChannel(Side::Right)));
}

// Lists the keys of both link states, since a mix stores both at all times. The defaults also
// serve storedNumber when a stored text is no number, so a key read there needs its entry here.
MixerBase::KeyDefaults StereoMixerStrip::buildMixKeyDefaults() const
{
    KeyDefaults keys { { kLink, mLinkDefault },
                       { kPanLinkedLeft, int(kPanLinkedLeftDefault) },
                       { kPanLinkedRight, int(kPanLinkedRightDefault) },
                       { kPanUnlinkLeft, int(PanUnlinkDefault) },
                       { kPanUnlinkRight, int(PanUnlinkDefault) } };
    const Side sides[] = { Side::Main, Side::Left, Side::Right };
    if (mShape.hasAnti) {
        for (Side side : sides)
            keys.append({ kAnti + sideSuffix(side), false });
    }
    for (Side side : sides)
        keys.append({ kGain + sideSuffix(side), 0 });
    for (Side side : sides)
        keys.append({ kSolo + sideSuffix(side), false });
    for (Side side : sides)
        keys.append({ kMute + sideSuffix(side), false });
    return keys;
}

// A stored number, however far out, is taken at the control's end below;
// only a text that is no number gives the key's default.
double StereoMixerStrip::storedNumber(const QString& mix, const QString& suffix, double low, double high)
{
    return storedNumberOfMix(mix, suffix, low, high, StripLoad::defaultOf(mixKeyDefaults(), suffix).toDouble());
}

float StereoMixerStrip::storedPan(const QString& mix, const QString& suffix)
{
    // The bounds are as wide as float allows: the conversion stays defined, while a value outside
    // the pan range still arrives unchanged and can be reported.
    const double limit = double(std::numeric_limits<float>::max());
    const float stored = float(storedNumber(mix, suffix, -limit, limit));
    const float pan = limitedPan(stored);
    // A stored 130 is reported and taken as 100. A NaN differs from everything, itself included,
    // so it would be reported too.
    if (pan != stored)
        qWarning().noquote() << QStringLiteral("StereoMixerStrip::storedPan //%1 %2 of %3 outside 0..100, taken as %4")
                                    .arg(objectName(), mix + suffix)
                                    .arg(stored)
                                    .arg(pan);
    return pan;
}

int StereoMixerStrip::storedGain(const QString& mix, const QString& suffix)
{
    // Limited to the range of int first, because converting a larger double is undefined; the
    // fader's own range is applied afterwards, with a warning.
    const int stored = int(storedNumber(mix, suffix, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const int gain = limitedGain(stored);
    if (gain != stored)
        qWarning().noquote() << QStringLiteral("StereoMixerStrip::storedGain //%1 %2 of %3 outside %4..%5, taken as %6")
                                    .arg(objectName(), mix + suffix)
                                    .arg(stored)
                                    .arg(GainMinimum)
                                    .arg(GainMaximum)
                                    .arg(gain);
    return gain;
}

// The stored counterpart of shownChannel. Both must choose group, pan key, mute and ANTI alike, or
// a mix would sound different once it is the one being shown.
StereoMixerStrip::Channel StereoMixerStrip::storedChannel(const QString& mix, Side channel, bool linked)
{
    const QString group = sideSuffix(groupOf(channel, linked));
    return { storedGain(mix, kGain + group), storedPan(mix, panSuffix(channel, linked)),
             isMutedInMix(mix, kSolo + group, kMute + group),
             mShape.hasAnti && storedOfMix(mix, kAnti + group).toBool() };
}

int StereoMixerStrip::storedActiveSolos(const QString& mix)
{
    auto on = [&](Side side) { return storedOfMix(mix, kSolo + sideSuffix(side)).toBool() ? 1 : 0; };
    // Counts only the solos of the stored link state: 0 or 1 when linked, up to 2 when not. A left
    // solo saved earlier does not count while the mix is linked.
    return storedOfMix(mix, kLink).toBool() ? on(Side::Main) : on(Side::Left) + on(Side::Right);
}

MixerBase::Crosspoints StereoMixerStrip::storedCrosspoints(const QString& mix)
{
    // The link state is read from the given mix; isLinked() speaks for the shown mix, which may be
    // another.
    const bool linked = storedOfMix(mix, kLink).toBool();
    return crosspoints(storedChannel(mix, Side::Left, linked), storedChannel(mix, Side::Right, linked));
}

// The link state is passed in because on_pushButtonLink_clicked calls this before setLinked, when
// isLinked() still gives the old answer.
void StereoMixerStrip::showLinkState(const QString& mix, bool linked)
{
    for (QWidget* widget : mLinkedSet)
        widget->setHidden(!linked);
    for (QWidget* widget : mUnlinkSet)
        widget->setHidden(linked);
    // Default and position change together: centring makes sense for separate channels, while the
    // linked pair rests at the two ends.
    showPan(mDialLeft, linked ? kPanLinkedLeftDefault : PanUnlinkDefault, storedPan(mix, panSuffix(Side::Left, linked)));
    showPan(mDialRight, linked ? kPanLinkedRightDefault : PanUnlinkDefault,
            storedPan(mix, panSuffix(Side::Right, linked)));
    StyleSheet::set(mLinkButton, linked ? mShape.linkStyleBright : mShape.linkStyleDim);
}

void StereoMixerStrip::showMix(const QString& mix)
{
    const bool linked = storedOfMix(mix, kLink).toBool();
    showLinkState(mix, linked);
    if (mShape.hasAnti) {
        for (Side side : { Side::Main, Side::Left, Side::Right })
            showButton(side, Button::Anti, storedOfMix(mix, kAnti + sideSuffix(side)).toBool());
    }
    // All three faders are loaded whatever the link state, so a later click on Link finds the
    // other set already filled.
    mLinkedFader->setValue(storedGain(mix, kGain));
    mUnlinkFaderLeft->setValue(storedGain(mix, kGain + sideSuffix(Side::Left)));
    mUnlinkFaderRight->setValue(storedGain(mix, kGain + sideSuffix(Side::Right)));
    auto stored = [&](const QString& key, Side side) { return storedOfMix(mix, key + sideSuffix(side)).toBool(); };
    // The link state goes in together with the solos and mutes of all three groups, after the
    // controls above have been set.
    loadSoloState(linked, stored(kSolo, Side::Main), stored(kSolo, Side::Left), stored(kSolo, Side::Right),
                  stored(kMute, Side::Main), stored(kMute, Side::Left), stored(kMute, Side::Right));
}

void StereoMixerStrip::storePan(Side channel, float value)
{
    // The link state selects the key: the left dial writes "_BalanceLinkedLeft" while linked and
    // "_BalanceUnlinkLeft" otherwise.
    saveValue(currentMix() + panSuffix(channel, isLinked()), value);
    applyCrosspoints();
}

void StereoMixerStrip::in_widgetDialLeft_valueChanged(float value)
{
    storePan(Side::Left, value);
}

void StereoMixerStrip::in_widgetDialRight_valueChanged(float value)
{
    storePan(Side::Right, value);
}

void StereoMixerStrip::in_widgetLinkedVSlider_valueChanged(int value)
{
    // The linked group has an empty side suffix, so its key is the mix's name and "_GAIN" alone.
    saveValue(currentMix() + kGain, value);
    applyCrosspoints();
}

void StereoMixerStrip::in_widgetUnlinkVSliderLeft_valueChanged(int value)
{
    saveValue(currentMix() + kGain + sideSuffix(Side::Left), value);
    applyCrosspoints();
}

void StereoMixerStrip::in_widgetUnlinkVSliderRight_valueChanged(int value)
{
    saveValue(currentMix() + kGain + sideSuffix(Side::Right), value);
    applyCrosspoints();
}

void StereoMixerStrip::on_pushButtonLink_clicked()
{
    const bool linked = !isLinked();
    showLinkState(currentMix(), linked);
    // The solos of the new state are pressed again, those of the old one
    // reported off, so the band counts only what is shown.
    setLinked(linked);
    saveValue(currentMix() + kLink, linked);
    // Must follow setLinked, since shownChannel asks isLinked() which fader, dial and buttons
    // count.
    applyCrosspoints();
}

// Entry point for the subclass's button groups. The solo and mute handlers are told of the change
// first, and their answer decides whether it is saved; ANTI is saved without asking.
void StereoMixerStrip::buttonChanged(Side side, Button button, bool on)
{
    const QString suffix = sideSuffix(side);
    switch (button) {
    case Button::Solo: {
        const bool store = side == Side::Main ? soloChanged() : side == Side::Left ? soloLeftChanged() : soloRightChanged();
        if (store)
            saveValue(currentMix() + kSolo + suffix, on);
        // A solo sends no crosspoints from here, unlike the two cases below.
        return;
    }
    case Button::Mute: {
        const bool store = side == Side::Main ? muteChanged() : side == Side::Left ? muteLeftChanged() : muteRightChanged();
        if (store)
            saveValue(currentMix() + kMute + suffix, on);
        // Sent even when the mute is not stored, because the shown state has changed either way.
        applyCrosspoints();
        return;
    }
    case Button::Anti:
        if (!mShape.hasAnti)
            return;
        saveValue(currentMix() + kAnti + suffix, on);
        applyCrosspoints();
        return;
    }
}

void StereoMixerStrip::resizeEvent(QResizeEvent* event)
{
    MixerBase::resizeEvent(event);
    const int W = width();
    // The subclass's placeControls takes the same 8 percent as its top edge, so the controls begin
    // where the name field ends: 24 pixels at a height of 300.
    const int nameHeight = int(8 * (height() / 100.0f));
    const QRect nameRect(0, 0, W, nameHeight);
    mLineEdit->setGeometry(nameRect);
    closeButton()->placeOver(nameRect, StripCloseButton::Truncate::Position);
    // The controls are placed before the fonts are set because the link button's height, returned
    // here, determines its font.
    const int linkHeight = placeControls(W, height());

    // The fitted size is written back into mFont, and the link button's font below is derived from
    // that same object.
    mFont.setPointSize(StripFont::nameFieldPointSize(mFont, nameHeight));
    mLineEdit->setFont(mFont);
    StripCorners::apply(mFrame, nullptr, mLineEdit, StripCorners::radius(W, kCornerShare));
    mLinkButton->setFont(StripFont::linkFont(mFont, linkHeight));
}
