/*
 * Builds the controls of a loopback or output strip and keeps them, the workspace and the device
 * in step. A user's change goes to store, which writes its workspace key, then to apply, which
 * reads the controls and the stored source and sends what differs from the cached last values. A
 * load resets those caches and shows the stored values, while a device report updates control,
 * cache and workspace without an apply. A strip with a link set holds two sets of controls, linked
 * and per side, and mLink picks the visible one. The layout is computed by hand from the strip's
 * size.
 */
#include "strips/SourceStripCore.h"

#include "app/WorkspaceNumber.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceWord.h"
#include "device/ReportRange.h"
#include "strips/SourceStripBase.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "strips/StripGroupFit.h"
#include "strips/StripLoad.h"
#include "strips/StripNameFont.h"
#include "strips/StripSend.h"
#include "widgets/controls/PushButtonGroupS1M10.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/PushButtonGroupS1M8.h"
#include "widgets/controls/ToolButtonS1M1.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS1M3.h"
#include "widgets/display/VolumeMeterS1M4.h"
#include "widgets/display/VolumeMeterS1M5.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kMute = QStringLiteral("MUTE");
const QString kMuteLeft = QStringLiteral("MUTELeft");
const QString kMuteRight = QStringLiteral("MUTERight");
const QString kGain = QStringLiteral("GAIN");
const QString kGainLeft = QStringLiteral("GAINLeft");
const QString kGainRight = QStringLiteral("GAINRight");
const QString kAudioSource = QStringLiteral("AudioSource");
const QString kLink = QStringLiteral("Link");
// Only the meters are given this gain for a muted side; the device is sent mGainFloor, and only
// when mMuteByGain is set.
constexpr int kMutedGain = -90;
constexpr int kLowestLevel = -900;

QString linkButtonStyle(const char* colour)
{
    return QStringLiteral("QPushButton {   border-radius: 3px;   color: %1;   background-color: "
                          "transparent;}QPushButton:hover {   color: rgb(67, 207, 124);}")
        .arg(QLatin1String(colour));
}

// Meters and faders reach from their tops down to where the MUTE group
// begins, and no further.
int columnHeight(int top, double length, int muteY)
{
    // With top 57, length 136.4 and muteY 193 the height is 136, ending exactly at 193. With top
    // 61 it is cut to 132, which ends there too. A top beyond muteY would give a negative height.
    return std::min(top + int(length), muteY) - top;
}

} // namespace

SourceStripCore::SourceStripCore(SourceStripBase& strip, WorkspaceObserver& observer, const Shape& shape)
    : QObject(&strip)
    , mStrip(strip)
    , mObserver(observer)
    , mShape(shape)
{
    // The order matters: buildLinkSet also hides widgets that buildForm makes, and connectControls
    // needs the controls of both. As a child of the strip, the core is deleted along with it.
    buildForm();
    if (hasLinkSet())
        buildLinkSet();
    connectControls();
    // Installed before the first resize, since the layout runs from the strip's resize events that
    // this filter sees.
    mStrip.installEventFilter(this);
    mStrip.setMinimumSize(mShape.minimumWidth, 220);
    mStrip.resize(mStrip.minimumSize());
}

SourceStripCore::~SourceStripCore() = default;

void SourceStripCore::buildForm()
{
    mStrip.setWindowTitle(QStringLiteral("Form"));
    mStrip.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(&mStrip);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    mFrame = new QFrame(&mStrip);
    mFrame->setObjectName(QStringLiteral("frame"));
    grid->addWidget(mFrame, 0, 0);

    mNameField = new QLineEdit(mFrame);
    mNameField->setObjectName(QStringLiteral("lineEdit"));
    mNameField->setAlignment(Qt::AlignCenter);
    mStrip.attachNameField(mNameField);
    mStrip.attachCloseButton(mNameField);
    // A name wider than the field is shown smaller, also once renamed.
    mNameFont = new StripNameFont(mNameField);

    mMute = new PushButtonGroupS1M4(mFrame);
    mMute->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
    mMute->setMinimumSize(12, 7);
    mMeterLeft = new VolumeMeterS1M4(mFrame);
    mMeterLeft->setObjectName(QStringLiteral("widgetLinkedMeterLeft"));
    mMeterRight = new VolumeMeterS1M5(mFrame);
    mMeterRight->setObjectName(QStringLiteral("widgetLinkedMeterRight"));
    for (VolumeMeterS1M4* meter : { static_cast<VolumeMeterS1M4*>(mMeterLeft), static_cast<VolumeMeterS1M4*>(mMeterRight) }) {
        const auto& w = mShape.meterWidthShares;
        meter->setWidthRatio(w[0], w[1], w[2], w[3], w[4]);
        meter->setHeightRatio(2, 2, 94, 2);
        meter->setScaleLineHidden(true);
    }
    const auto faderKind = mShape.loopback ? SourceStripFader::Kind::WholeDecibels : SourceStripFader::Kind::Banded;
    // A loopback fader covers loopbackMaximum down to -90 in whole decibels, any other 0 down to
    // -30 in bands. The side faders in buildLinkSet start with the same ranges.
    mFader = std::make_unique<SourceStripFader>(faderKind, mFrame, QStringLiteral("widgetLinkedVSlider"));
    mFader->setRange(mShape.loopback ? mShape.loopbackMaximum : 0, -10, -20, mShape.loopback ? -90 : -30);
    mFader->setDefault(0);
    mSelector = new ToolButtonS1M1(mFrame);
    mSelector->setObjectName(QStringLiteral("widgetToolButton"));

    if (mShape.eqButton) {
        mEq = new PushButtonGroupS1M10(mFrame);
        mEq->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
        mEq->setMinimumSize(12, 5);
        // Its lower edge reaches into the fader's value box: kept under the
        // fader, so that the value stays readable.
        mEq->stackUnder(mFader->widget());
    }
    if (!mShape.loopback) {
        // The overlay gets the same rectangle as the name field, so it must let the mouse through
        // for the field to stay usable. It stays hidden until setOverlayVisible shows it.
        mOverlay = new QWidget(mFrame);
        mOverlay->setObjectName(QStringLiteral("widgetOverlay"));
        mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
        mOverlay->setAttribute(Qt::WA_StyledBackground);
        mOverlay->hide();
    }
    StripCorners::mark(mFrame, mOverlay, mNameField, 8);
}

// Runs after buildForm. The linked controls made there are hidden here together with the side
// ones, because which set belongs on screen is known only from the stored Link.
void SourceStripCore::buildLinkSet()
{
    mLinkButton = new QPushButton(QStringLiteral("Link"), mFrame);
    mLinkButton->setObjectName(QStringLiteral("pushButtonLink"));
    mLinkButton->setStyleSheet(linkButtonStyle("rgb(161, 161, 161)"));
    const auto faderKind = mShape.loopback ? SourceStripFader::Kind::WholeDecibels : SourceStripFader::Kind::Banded;
    mFaderLeft = std::make_unique<SourceStripFader>(faderKind, mFrame, QStringLiteral("widgetUnlinkVSliderLeft"));
    mFaderRight = std::make_unique<SourceStripFader>(faderKind, mFrame, QStringLiteral("widgetUnlinkVSliderRight"));
    for (SourceStripFader* fader : { mFaderLeft.get(), mFaderRight.get() }) {
        fader->setRange(mShape.loopback ? mShape.loopbackMaximum : 0, -10, -20, mShape.loopback ? -90 : -30);
        fader->setDefault(0);
    }
    mStereoMeter = new VolumeMeterS1M3(mFrame);
    mStereoMeter->setObjectName(QStringLiteral("widgetUnlinkMeter"));
    mStereoMeter->setWidthRatio(9, 6, 12, 9, 28);
    mStereoMeter->setHeightRatio(2, 2, 94, 2);
    mStereoMeter->setScaleLineHidden(true);
    mMuteLeft = new PushButtonGroupS1M8(mFrame);
    mMuteLeft->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    mMuteRight = new PushButtonGroupS1M8(mFrame);
    mMuteRight->setObjectName(QStringLiteral("widgetPushButtonGroup3"));
    for (QWidget* group : { static_cast<QWidget*>(mMuteLeft), static_cast<QWidget*>(mMuteRight) })
        group->setMinimumSize(8, 7);
    // The first load shows one of the two sets.
    for (QWidget* child : { mFader->widget(), static_cast<QWidget*>(mMeterLeft), static_cast<QWidget*>(mMeterRight),
                            static_cast<QWidget*>(mMute), mFaderLeft->widget(), mFaderRight->widget(),
                            static_cast<QWidget*>(mStereoMeter), static_cast<QWidget*>(mMuteLeft),
                            static_cast<QWidget*>(mMuteRight) })
        child->hide();
}

void SourceStripCore::connectControls()
{
    mFader->onChanged(this, [this](float value) { linkedFaderChanged(value); });
    connect(mSelector, &ToolButtonS1M1::actionChanged, this, [this](const QString& source) { sourceChanged(source); });
    // The three MUTE groups all name their button MUTE, so the workspace key has to come from the
    // connection: a press in the left group arrives as MUTE and is stored as MUTELeft.
    connect(mMute, &PushButtonGroupS1M4::stateChanged, this,
            [this](const QString& button, const QString& state) { muteChanged(kMute, button, state); });
    if (mEq) {
        // Two signals feed the same handler: state changes bring "1" or "0", mouse clicks bring
        // the name of the gesture.
        connect(mEq, &PushButtonGroupS1M10::stateChanged, this,
                [this](const QString& button, const QString& word) { eqGesture(button, word); });
        connect(mEq, &PushButtonGroupS1M10::mouseClickEvent, this,
                [this](const QString& button, const QString& word) { eqGesture(button, word); });
    }
    // Without a link set the side faders, side groups and link button do not exist, so nothing
    // below may be touched.
    if (!hasLinkSet())
        return;
    mFaderLeft->onChanged(this, [this](float value) {
        store(kGainLeft, mFaderLeft->stored(value));
        apply();
    });
    mFaderRight->onChanged(this, [this](float value) {
        store(kGainRight, mFaderRight->stored(value));
        apply();
    });
    connect(mMuteLeft, &PushButtonGroupS1M8::stateChanged, this,
            [this](const QString& button, const QString& state) { muteChanged(kMuteLeft, button, state); });
    connect(mMuteRight, &PushButtonGroupS1M8::stateChanged, this,
            [this](const QString& button, const QString& state) { muteChanged(kMuteRight, button, state); });
    connect(mLinkButton, &QPushButton::clicked, this, [this] { toggleLink(); });
}

// ---- builder setters

void SourceStripCore::setFont(const QFont& font)
{
    // Kept as well as handed out, because the layout derives the name's and the link button's
    // fonts from it. That is also why a new font ends in a new layout.
    mFont = font;
    mSelector->setFont(font);
    mFader->widget()->setFont(font);
    mMute->setFont(font);
    mMeterLeft->setFont(font);
    mMeterRight->setFont(font);
    if (hasLinkSet()) {
        mStereoMeter->setFont(font);
        for (QWidget* child : { mFaderLeft->widget(), mFaderRight->widget(), static_cast<QWidget*>(mMuteLeft),
                                static_cast<QWidget*>(mMuteRight) })
            child->setFont(font);
    }
    if (mEq)
        mEq->setFont(font);
    layout();
    mStrip.update();
}

void SourceStripCore::setAudioSourceList(const QString& title, const QList<QString>& items)
{
    mSelector->addMenu(title);
    for (const QString& item : items)
        mSelector->addAction(title, item);
    // The items of all submenus are gathered in one list, against which storedAudioSource checks a
    // stored source.
    mAudioSources += items;
}

void SourceStripCore::setAudioSourceColor(const QColor& color)
{
    mSelector->setColor(color);
}

void SourceStripCore::setChannelNameEditable(bool editable)
{
    mNameField->setEnabled(editable);
}

void SourceStripCore::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    // Changes the linked fader only. The side faders keep the range buildLinkSet gave them, so the
    // two sets can differ in range.
    mFader->setRange(maximum, threshold1, threshold2, minimum);
}

void SourceStripCore::setGainDefault(float gain)
{
    // This one default also serves the side gains, in storedGain and for a new group. It has to be
    // set before the load to count there.
    mFader->setDefault(gain);
}

void SourceStripCore::setOverlayVisible(bool visible)
{
    if (mOverlay)
        mOverlay->setVisible(visible);
}

// ---- user changes

void SourceStripCore::store(const QString& key, const QVariant& value)
{
    StripSend::store(mStrip, mObserver, mStrip.isSaveNotify(), key, value);
}

void SourceStripCore::linkedFaderChanged(float value)
{
    // The stored value goes through the fader's own conversion, but apply reads the fader itself.
    // With mUnmuteOnGain, moving the fader of a muted strip also switches MUTE off, after the gain
    // has been handled.
    store(kGain, mFader->stored(value));
    apply();
    if (mUnmuteOnGain && isOn(mMute))
        mMute->setState(kMute, QStringLiteral("0"), true);
}

void SourceStripCore::muteChanged(const QString& key, const QString& button, const QString& state)
{
    if (button != kMute)
        return;
    // Text that is no number converts to 0 and so counts as not muted.
    store(key, state.toInt() != 0);
    apply();
}

void SourceStripCore::sourceChanged(const QString& source)
{
    // Has to come before apply, which takes the source from the workspace and not from the
    // selector. The meters are reset last so that they do not go on showing levels of the previous
    // source.
    store(kAudioSource, source);
    apply();
    resetMeters();
}

void SourceStripCore::eqGesture(const QString& button, const QString& word)
{
    if (button != QLatin1String("EQ"))
        return;
    // A right click or a left double click sends "Show", a state of "1" sends "On" and "0" sends
    // "Off". Any other word leaves this empty and nothing is sent. No cache is involved, so a
    // repeated gesture is sent again.
    QString sent;
    if (word == QLatin1String("RightButtonSingle") || word == QLatin1String("LeftButtonDouble"))
        sent = QStringLiteral("Show");
    else if (word == QLatin1String("1"))
        sent = QStringLiteral("On");
    else if (word == QLatin1String("0"))
        sent = QStringLiteral("Off");
    if (!sent.isEmpty())
        emit mStrip.attributeChanged(mStrip.objectName(), QStringLiteral("EQ"), sent);
}

void SourceStripCore::toggleLink()
{
    // Flipped first, so that the visible set, the stored key and the values apply sends all follow
    // the new state. The faders and MUTE buttons of both sets keep their own values across the
    // switch.
    mLink = !mLink;
    showLinkSet(mLink);
    store(kLink, mLink);
    apply();
}

void SourceStripCore::showLinkSet(bool linked)
{
    // The two lists are shown in opposition, so exactly one set is visible after each call. A
    // control added to either set belongs in its list here and in the hiding loop of buildLinkSet.
    for (QWidget* child : { mFader->widget(), static_cast<QWidget*>(mMeterLeft), static_cast<QWidget*>(mMeterRight),
                            static_cast<QWidget*>(mMute) })
        child->setVisible(linked);
    for (QWidget* child : { mFaderLeft->widget(), mFaderRight->widget(), static_cast<QWidget*>(mStereoMeter),
                            static_cast<QWidget*>(mMuteLeft), static_cast<QWidget*>(mMuteRight) })
        child->setVisible(!linked);
    StyleSheet::set(mLinkButton, linkButtonStyle(linked ? "rgb(161, 161, 161)" : "rgb(60, 60, 60)"));
}

// ---- apply

bool SourceStripCore::isOn(const PushButtonGroupToggleBase* group)
{
    return group->getState(kMute) == QLatin1String("1");
}

SourceStripCore::Gains SourceStripCore::gains() const
{
    // With the linked fader at -5 both sides get -5; unlinked, with the side faders at -12 and -3,
    // they get those. A strip without a link set must read as linked, since it has no side faders
    // to ask.
    Gains gains { mFader->value(), mFader->value() };
    if (!sidesLinked())
        gains = { mFaderLeft->value(), mFaderRight->value() };
    if (!mMuteByGain)
        return gains;
    // Here muting is carried by the gain: a muted side gets the floor in place of its fader's
    // value, and a disabled strip counts as muted on both sides. Unlinked at -12 and -3 with only
    // the left muted, the result is the floor and -3. The faders do not move, so unmuting brings
    // their values back.
    const bool enabled = mStrip.isStripEnabled();
    const bool leftMuted = !enabled || (sidesLinked() ? isOn(mMute) : isOn(mMuteLeft));
    const bool rightMuted = !enabled || (sidesLinked() ? isOn(mMute) : isOn(mMuteRight));
    if (leftMuted)
        gains.left = mGainFloor;
    if (rightMuted)
        gains.right = mGainFloor;
    return gains;
}

void SourceStripCore::apply()
{
    // Until the load has shown the stored values, the controls hold only their initial state,
    // which must not reach the device.
    if (!mStrip.isLoaded())
        return;
    const bool enabled = mStrip.isStripEnabled();
    // A disabled strip sends no source. One chosen meanwhile is stored and goes out with the first
    // apply after enabling.
    if (enabled)
        StripSend::changed(mStrip, mLastAudioSource, kAudioSource, mObserver.loadValue(kAudioSource).toString());
    const Gains sent = gains();
    // With a link set each side has its own cache. Without one both sides carry the same gain, so
    // a single cache decides and GAINRight follows GAINLeft with the same value.
    if (hasLinkSet()) {
        StripSend::changed(mStrip, mLastGainLeft, kGainLeft, sent.left);
        StripSend::changed(mStrip, mLastGainRight, kGainRight, sent.right);
    } else if (StripSend::changed(mStrip, mLastGain, kGainLeft, sent.left)) {
        emit mStrip.attributeChanged(mStrip.objectName(), kGainRight, StripText::of(sent.left));
    }
    // A disabled strip sends MUTE 1 whatever the button shows. With the button off, disabling
    // sends 1 and enabling again sends 0, while the button and the stored MUTE stay as they were.
    StripSend::changed(mStrip, mLastMute, kMute, enabled ? int(isOn(mMute)) : 1);
    if (hasLinkSet()) {
        StripSend::changed(mStrip, mLastMuteLeft, kMuteLeft, enabled ? int(isOn(mMuteLeft)) : 1);
        StripSend::changed(mStrip, mLastMuteRight, kMuteRight, enabled ? int(isOn(mMuteRight)) : 1);
    }
}

// ---- workspace load

void SourceStripCore::load()
{
    // Worked out before the load runs, because newGroupGain asks whether the workspace group is
    // still new.
    const QVariant gainDefault = newGroupGain();
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), mStrip.channelNameDefault() },
                                   { kAudioSource, mAudioSourceDefault } };
    // ChannelName has a default but is left out of the echoed keys. A key added to the defaults
    // below needs its own entry here if it is to be echoed.
    QStringList echoKeys { kAudioSource };
    if (hasLinkSet()) {
        defaults << qMakePair(kLink, QVariant(mLinkDefault)) << qMakePair(kGain, gainDefault)
                 << qMakePair(kGainLeft, gainDefault) << qMakePair(kGainRight, gainDefault)
                 << qMakePair(kMute, QVariant(false)) << qMakePair(kMuteLeft, QVariant(false))
                 << qMakePair(kMuteRight, QVariant(false));
        echoKeys << kLink << kGain << kGainLeft << kGainRight << kMute << kMuteLeft << kMuteRight;
    } else {
        defaults << qMakePair(kGain, gainDefault) << qMakePair(kMute, QVariant(false));
        echoKeys << kGain << kMute;
    }
    StripLoad::run(mStrip, mObserver, { [this] { resetCaches(); }, defaults, {}, [this] { showStored(); }, echoKeys });
}

// A gain handed to the strip before its group was made is the same device
// value from a control that loaded first (the Pro page's headphone equaliser
// hands over its output gain): a new group of such a strip keeps it rather
// than replace it with the fader's default.
QVariant SourceStripCore::newGroupGain() const
{
    if (mNewGroupKeepsHandedGain && StripLoad::isNewGroup(mObserver)) {
        // An invalid value means that no gain was handed over, and the fader's default is used
        // after all.
        const QVariant handed = mObserver.loadValue(kGain);
        if (handed.isValid())
            return handed;
    }
    return mFader->stored(mFader->defaultValue());
}

void SourceStripCore::resetCaches()
{
    // The side mutes keep what was last sent.
    mLastAudioSource.reset();
    // With these caches empty, the next apply sends source, MUTE and gains even if they equal what
    // went out before the load.
    mLastMute.reset();
    mLastGain.reset();
    mLastGainLeft.reset();
    mLastGainRight.reset();
}

// A stored gain outside the fader's range, or no number, gives the key's
// default: for all three gains the one fader's default, which a new group
// holds. The side faders show that default at their own end when it lies
// beyond their range, as they show any value there.
float SourceStripCore::storedGain(const QString& key, const SourceStripFader& fader) const
{
    // The accepted range is widened to include the default. With a fader from 0 to -30 and a
    // default of -40, a stored -35 is accepted, while -50 gives -40.
    const double byDefault = mFader->defaultValue();
    const double low = std::min(double(fader.minimum()), byDefault);
    const double high = std::max(double(fader.maximum()), byDefault);
    return float(WorkspaceNumber::read(mObserver, key, low, high, byDefault));
}

// A stored source that no submenu holds gives the strip's default source. A
// strip without submenus has nothing to check its source against.
QString SourceStripCore::storedAudioSource() const
{
    if (mAudioSources.isEmpty())
        return mObserver.loadValue(kAudioSource).toString();
    return WorkspaceWord::read(mObserver, kAudioSource, mAudioSources, mAudioSourceDefault);
}

void SourceStripCore::showStored()
{
    // Setting the text refits the field but does not end an edit, so showing the name does not
    // store it again.
    mNameField->setText(mObserver.loadValue(QStringLiteral("ChannelName")).toString());
    if (hasLinkSet()) {
        // Read before the controls are filled, so that the right set is on screen; both sets are
        // filled below whichever is visible.
        mLink = mObserver.loadValue(kLink).toBool();
        showLinkSet(mLink);
    }
    mSelector->setCurrentAction(storedAudioSource());
    resetMeters();
    // Gains read back as floats: a stored -2.5 stays -2.5.
    mFader->setValue(storedGain(kGain, *mFader));
    // toBool reads both forms the key can hold: muteChanged stores a bool, setMute stores 0 or 1.
    const auto showMute = [this](PushButtonGroupToggleBase* group, const QString& key) {
        group->setState(kMute, StripText::of(mObserver.loadValue(key).toBool()), false);
    };
    showMute(mMute, kMute);
    if (hasLinkSet()) {
        mFaderLeft->setValue(storedGain(kGainLeft, *mFaderLeft));
        mFaderRight->setValue(storedGain(kGainRight, *mFaderRight));
        showMute(mMuteLeft, kMuteLeft);
        showMute(mMuteRight, kMuteRight);
    }
}

void SourceStripCore::resetMeters()
{
    mMeterLeft->resetVolume();
    mMeterRight->resetVolume();
    // The stereo meter exists only with a link set.
    if (mStereoMeter) {
        mStereoMeter->resetVolumeLeft();
        mStereoMeter->resetVolumeRight();
    }
}

// ---- device reports

// The fader takes the report within its range, which is stored as the float
// it is (a -12.5 between the fader's steps stays -12.5); what the fader shows
// stands for the device's own value in the caches, so nothing goes back.
void SourceStripCore::setGain(float gain)
{
    // For a range of 0 to -30 and a report of -40, the fader is set to -30 and -30 is stored,
    // while the caches also take the reported -40.
    const double low = mFader->minimum();
    const double high = mFader->maximum();
    const float inRange = float(ReportRange::clamp(double(gain), low, high, "SourceStripCore::setGain"));
    mFader->setValue(inRange);
    const float shown = mFader->value();
    mLastGain.setReported(gain, shown);
    // While linked, apply sends the one fader's value as GAINLeft and GAINRight, so their caches
    // must know the report too, or the next apply would send it back. Unlinked, those caches
    // belong to the side faders and stay untouched.
    if (hasLinkSet() && mLink) {
        mLastGainLeft.setReported(gain, shown);
        mLastGainRight.setReported(gain, shown);
    }
    store(kGain, inRange);
}

void SourceStripCore::setMute(bool mute)
{
    // The cache takes the report, so an enabled strip's next apply finds nothing to send. A
    // disabled strip reported as 0 sends its 1 again. The side mutes are not affected.
    mLastMute.set(int(mute));
    mMute->setState(kMute, StripText::of(mute), false);
    store(kMute, int(mute));
}

void SourceStripCore::setEQ(bool on)
{
    // Only shown: the EQ state is not written to the workspace, and a strip without the button
    // ignores the report.
    if (mEq)
        mEq->setState(QStringLiteral("EQ"), StripText::of(on), false);
}

int SourceStripCore::sideGain(bool left) const
{
    // The meters take whole numbers, so a fader at -12.5 counts as -12 here, although apply sends
    // the unrounded value.
    if (sidesLinked())
        return isOn(mMute) ? kMutedGain : int(mFader->value());
    if (isOn(left ? mMuteLeft : mMuteRight))
        return kMutedGain;
    return int((left ? mFaderLeft : mFaderRight)->value());
}

void SourceStripCore::levelToSide(bool left, int level)
{
    // For shapes that ask for it, a level of -1000 is passed on as -900; other shapes pass it
    // unchanged.
    if (mShape.raiseLowLevels && level < kLowestLevel)
        level = kLowestLevel;
    const int gain = sideGain(left);
    if (left)
        mMeterLeft->setVolume(level, gain);
    else
        mMeterRight->setVolume(level, gain);
    // Both the single meters and the stereo meter are fed, whichever set is visible, so switching
    // Link shows current levels at once.
    if (mStereoMeter && left)
        mStereoMeter->setVolumeLeft(level, gain);
    else if (mStereoMeter)
        mStereoMeter->setVolumeRight(level, gain);
}

void SourceStripCore::setLevelLeft(int level)
{
    levelToSide(true, level);
}

void SourceStripCore::setLevelRight(int level)
{
    levelToSide(false, level);
}

void SourceStripCore::setMeterOriginLeft(int level)
{
    // Goes straight to the single meter, with neither the fader's gain nor the lower limit of
    // levelToSide applied. The stereo meter is not fed by this or the three setters after it.
    mMeterLeft->setVolumeOrigin(level);
}

void SourceStripCore::setMeterOriginRight(int level)
{
    mMeterRight->setVolumeOrigin(level);
}

void SourceStripCore::setMeterGainedLeft(int level)
{
    mMeterLeft->setVolumeGained(level);
}

void SourceStripCore::setMeterGainedRight(int level)
{
    mMeterRight->setVolumeGained(level);
}

// ---- layout

bool SourceStripCore::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class returns false, so the strip still handles its own
    // resize.
    if (watched == &mStrip && event->type() == QEvent::Resize)
        layout();
    return QObject::eventFilter(watched, event);
}

void SourceStripCore::layout()
{
    // Positions are shares of the size, with h as one hundredth of the height. At a height of 220
    // the name row is int(17.6), so 17 pixels high.
    const int W = mStrip.width();
    const int H = mStrip.height();
    const double h = H / 100.0;
    const int N = int(8 * h);
    mNameField->setGeometry(0, 0, W, N);
    if (mStrip.closeButton())
        mStrip.closeButton()->placeOver(mNameField->geometry());
    if (mOverlay)
        mOverlay->setGeometry(0, 0, W, N);
    // Comes after the field has its new geometry, because the name is fitted to the field's width.
    mNameFont->fit(mFont);
    if (hasLinkSet())
        layoutLinkSets(W, H);
    else
        layoutWideOrNarrow(W, H);
    // The radius depends on the width, so the corners are redone at each layout.
    StripCorners::apply(mFrame, mOverlay, mNameField, StripCorners::radius(W, mShape.cornerShare));
}

void SourceStripCore::layoutWideOrNarrow(int W, int H)
{
    const double w = W / 100.0;
    const double h = H / 100.0;
    const int N = int(8 * h);
    mSelector->setGeometry(0, int(2 * h) + N, W, N);
    const bool wide = mShape.layout == Layout::Wide;
    const double m = (wide ? 34 : 32) * w;
    const double f = (wide ? 24 : 22) * w;
    const double g = (wide ? 2 : 3) * w;
    // The left edge that centres meter, fader and meter. At a width of 100 the wide shares give 2,
    // and 2 + 34 + 2 + 24 + 2 + 34 leaves 2 on the right; the narrow ones give 4 and leave 4.
    const double a = wide ? (W - f - 4 * g - 2 * m) / 2 + g : int(4 * w) + (W - 2 * int(4 * w) - f - 2 * g - 2 * m) / 2;
    // The narrow strips' EQ row starts below the selector instead of under
    // it; their meters and fader start lower by as much (both narrow strips
    // alike, side by side in one band), ending where they did.
    const int selectorBottom = mSelector->geometry().bottom();
    const int eqTop = int(15.5 * h);
    // At a height of 220, a selector from 21 to 37 and an eqTop of 34 give 4. The narrow meters
    // then start at 61 instead of 57, and columnHeight shortens them from 136 to 132 so that both
    // end at 193.
    const int lowered = wide ? 0 : std::max(0, selectorBottom + 1 - eqTop);
    const double y0 = lowered
        + (wide ? int(4 * h) + 2 * N + int(2 * h) : N + int(11 * h) + 2 * int(3.1 * h) + int(2 * h));
    const double L = (wide ? 67 : 62) * h;
    // The fader starts this much above the meters and is longer by the same amount, so the three
    // columns end together.
    const double t = (wide ? 3.9 : 4) * h;
    const int muteY = int((wide ? 87 : 88) * h);
    const int meterHeight = columnHeight(int(y0), L, muteY);
    // The wide shares put the fader's top a rounding below the selector.
    const int faderTop = std::max(int(y0 - t), selectorBottom + 1);
    // At a height of 220 the wide shares alone would start the fader at 37, the selector's last
    // row, so it starts at 38.
    mMeterLeft->setGeometry(int(a), int(y0), int(m), meterHeight);
    mFader->widget()->setGeometry(int(a + m + g), faderTop, int(f), columnHeight(faderTop, L + t, muteY));
    mMeterRight->setGeometry(int(a + m + g + f + g), int(y0), int(m), meterHeight);
    const double muteX = (wide ? 7 : 14) * w;
    // The 12 and 7 match the minimum size buildForm gives this group, as the 12 and 5 below match
    // that of the EQ group.
    mMute->setGeometry(StripGroupFit::rect(muteX, muteY, int(W - 2 * muteX), 12, 7, H));
    if (mEq)
        mEq->setGeometry(StripGroupFit::rect(W / 2.0 - 35 * w, eqTop + lowered, int(70 * w), 12, 5, faderTop));
}

// Places both sets, hidden or not, so that toggleLink only has to change visibility.
void SourceStripCore::layoutLinkSets(int W, int H)
{
    const double w = W / 100.0;
    const double h = H / 100.0;
    const int N = int(8 * h);
    const int k = int(3.1 * h);
    mSelector->setGeometry(int(12 * w), int(2 * h) + N, int(W - 24 * w), N);
    // Sized from k, a share of the height, and centred on the width: at a height of 220 k is 6,
    // giving a button of 14 by 8.
    mLinkButton->setGeometry(int(W / 2.0 - 1.2 * k), 2 * N + int(2 * h), int(2.4 * k), int(1.4 * k));
    mLinkButton->setFont(StripFont::linkFont(mFont, int(1.4 * k)));

    const double y0 = N + int(2 * h) + int(11 * h) + 2 * k;
    const double L = 62 * h;
    const double t = 4 * h;
    const int g = int(2 * w);
    // Centres the linked set. At a width of 100 this is 14, and 14 + 25 + 2 + 18 + 2 + 25 leaves
    // 14 on the right.
    const double linkedX = 14 * w + (W - 18 * w - 28 * w - 2 * g - 50 * w) / 2;
    const int muteY = int(88 * h);
    const int meterHeight = columnHeight(int(y0), L, muteY);
    const int faderTop = int(y0 - t);
    const int faderHeight = columnHeight(faderTop, L + t, muteY);
    mMeterLeft->setGeometry(int(linkedX), int(y0), int(25 * w), meterHeight);
    mFader->widget()->setGeometry(int(linkedX + 25 * w + g), faderTop, int(18 * w), faderHeight);
    mMeterRight->setGeometry(int(linkedX + 25 * w + g + 18 * w + g), int(y0), int(25 * w), meterHeight);
    // Centres the side set, whose parts touch without gaps. At a width of 100 this is 11, and 11 +
    // 18 + 42 + 18 leaves 11 on the right.
    const double unlinkedX = int(10.5 * w) + (W - 2 * int(10.5 * w) - 42 * w - 36 * w) / 2;
    mFaderLeft->widget()->setGeometry(int(unlinkedX), faderTop, int(18 * w), faderHeight);
    mStereoMeter->setGeometry(int(unlinkedX + 18 * w), int(y0), int(42 * w), meterHeight);
    mFaderRight->widget()->setGeometry(int(unlinkedX + 60 * w), faderTop, int(18 * w), faderHeight);

    mMute->setGeometry(StripGroupFit::rect(20.1 * w, muteY, int(W - 40.2 * w), 12, 7, H));
    // Each side group is offered 40 hundredths of the width and the right one starts where the
    // left one's share ends: at a width of 100, from 10.5 to 50.5 and on to 90.5.
    const int sideWidth = int(W - 60 * w);
    mMuteLeft->setGeometry(StripGroupFit::rect(10.5 * w, muteY, sideWidth, 8, 7, H));
    mMuteRight->setGeometry(StripGroupFit::rect(sideWidth + 10.5 * w, muteY, sideWidth, 8, 7, H));
    // Before the first load the groups hidden by buildLinkSet have to stay hidden: with mLink
    // still false, these lines would show the side groups too early.
    if (mStrip.isLoaded() || mLink) {
        mMute->setVisible(mLink);
        mMuteLeft->setVisible(!mLink);
        mMuteRight->setVisible(!mLink);
    }
}
