/*
 * Builds one input channel from a Form, which decides what widgets exist, what keys are loaded and
 * what attributes are sent; later code tests the widget pointers to see which parts it has. A user
 * change is stored and then sent by apply(), which reads the widgets and not the workspace. A
 * device report goes the other way: it marks the attribute's cache, shows the value silently and
 * stores it, so that apply() finds nothing new to send. Loading clears the caches and shows the
 * stored values, and apply() stays quiet until the strip counts as loaded.
 */
#include "strips/InputStrip.h"

#include "app/WorkspaceNumber.h"
#include "device/R74Words.h"
#include "device/ReportRange.h"
#include "editors/AutoGainS1M1.h"
#include "strips/AutoGainOnDemand.h"
#include "strips/AutoGainRun.h"
#include "strips/StripCloseButton.h"
#include "strips/StripCorners.h"
#include "strips/StripFont.h"
#include "strips/StripGroupFit.h"
#include "strips/StripLoad.h"
#include "strips/StripSend.h"
#include "strips/StripText.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/DialS1M6.h"
#include "widgets/controls/HSliderS1M1.h"
#include "widgets/controls/PushButtonGroupS1M11.h"
#include "widgets/controls/PushButtonGroupS1M12.h"
#include "widgets/controls/PushButtonGroupS1M2.h"
#include "widgets/controls/PushButtonGroupS1M3.h"
#include "widgets/controls/PushButtonGroupS1M9.h"
#include "widgets/display/VolumeMeterS1M1.h"
#include "widgets/display/VolumeMeterS1M2.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QResizeEvent>

#include <algorithm>
#include <iterator>

namespace {

// The balance slider runs from 0 (left) to 200 (right).
constexpr double kBalanceMaximum = 200;

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

QString stateText(bool on)
{
    return on ? kOn : kOff;
}

// QString::toInt() gives 0 for text that is not a number, so an empty or unknown state reads as
// off.
bool isOn(const QString& state)
{
    return state.toInt() != 0;
}

// A button group keeps the aspect of its minimum size and ends at `bottom`.
void placeGroup(QWidget* group, int x, int y, int width, int bottom)
{
    // Callers pass optional groups unchecked: a line strip, for one, has no option group.
    if (!group)
        return;
    const QSize minimum = group->minimumSize();
    group->setGeometry(StripGroupFit::rect(x, y, width, minimum.width(), minimum.height(), bottom));
}

} // namespace

InputStrip::InputStrip(QWidget* parent, const QString& name, const Form& form)
    : InputBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
    , mForm(form)
{
    // The parts are built before their signals are connected, so values set while building cannot
    // reach the dial, button or slider slots and be stored as user changes.
    setObjectName(name);
    buildForm();
    connectForm();
}

namespace {

// Derives the key and send lists from the parts. With a selector, ANTI and no balance, the keys
// are MIC, 48V, ANTI, SOLO, MUTE, GAIN; an enabled strip sends MIC, 48V, GAIN, MUTE, ANTI, a
// disabled one GAIN, MUTE, ANTI. A new attribute needs an entry here as well as a branch in
// send().
InputStrip::Form sharedForm(bool micSelector, bool line, bool anti, bool balance)
{
    InputStrip::Form f;
    f.micSelector = micSelector;
    f.line = line;
    f.anti = anti;
    f.balance = balance;
    f.balanceLoad = balance;
    if (micSelector) {
        f.keys << "MIC";
        f.applyEnabled << "MIC";
    }
    if (!line) {
        f.keys << "48V";
        f.applyEnabled << "48V";
    }
    if (anti)
        f.keys << "ANTI";
    f.keys << "SOLO" << "MUTE" << "GAIN";
    if (balance)
        f.keys << "Balance";
    f.applyDisabled = { "GAIN", "MUTE" };
    if (anti)
        f.applyDisabled << "ANTI";
    // Appended once the disabled list is complete, so an enabled strip sends everything a disabled
    // one does; an attribute added to that list after this line would be missing while enabled.
    f.applyEnabled << f.applyDisabled;
    return f;
}

} // namespace

InputStrip::Form InputStrip::microphoneForm(bool micSelector, Options options, bool anti, bool balance)
{
    Form f = sharedForm(micSelector, false, anti, balance);
    f.minimumSize = QSize(80, 220);
    f.options = options;
    // EQ is not among the stored keys, so a new workspace group has no value to show for it; this
    // flag makes the load report EQ as "Off" instead.
    f.eqOffOnNewGroup = options != Options::None;
    const int shares[4] = { 23, 30, 6, 35 };
    std::copy(std::begin(shares), std::end(shares), f.meterShares);
    f.layout.cornerShare = 0.04;
    return f;
}

InputStrip::Form InputStrip::lineForm(bool anti)
{
    Form f = sharedForm(false, true, anti, false);
    f.minimumSize = QSize(51, 220);
    const int shares[4] = { 5, 10, 20, 26 };
    std::copy(std::begin(shares), std::end(shares), f.meterShares);
    f.layout.cornerShare = 0.06;
    return f;
}

InputStrip::~InputStrip()
{
    // The form's children outlive this part of the strip; none may reach it.
    for (QObject* child : mFrame->children())
        disconnect(child, nullptr, this, nullptr);
}

void InputStrip::buildForm()
{
    setWindowTitle(QStringLiteral("Form"));
    setMinimumSize(mForm.minimumSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    mFrame = new QFrame(this);
    mFrame->setObjectName(QStringLiteral("frame"));
    grid->addWidget(mFrame, 0, 0);

    mNameField = new QLineEdit(mFrame);
    mNameField->setObjectName(QStringLiteral("lineEdit"));
    mNameField->setAlignment(Qt::AlignCenter);
    mNameField->setAttribute(Qt::WA_Hover);

    // Exactly one meter and one dial are made, always as a pair. dial(), showGain() and the
    // setters tell the two kinds of strip apart by which pointer is set, so a form must not create
    // both.
    if (mForm.line) {
        mStereoMeter = new VolumeMeterS1M2(mFrame);
        mStereoMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
        const int* s = mForm.meterShares;
        mStereoMeter->setWidthRatio(s[0], s[1], s[2], s[3]);
        mStereoMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
        mStereoMeter->setScaleLineHidden(true);
        mLineDial = new DialS1M6(mFrame);
        mLineDial->setShowArc(false);
        mLineDial->setShowMinusInfinity(true);
    } else {
        mMonoMeter = new VolumeMeterS1M1(mFrame);
        mMonoMeter->setObjectName(QStringLiteral("widgetVolumeMeter"));
        const int* s = mForm.meterShares;
        mMonoMeter->setWidthRatio(s[0], s[1], s[2], s[3]);
        mMonoMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
        mMonoMeter->setScaleLineHidden(true);
        mMicDial = new DialS1M5(mFrame);
        mMicDial->setShowArc(false);
        mMicDial->setShowSign(true);
    }
    dial()->setObjectName(QStringLiteral("widgetDial"));
    dial()->setMinimumSize(0, 0);

    if (mForm.micSelector) {
        mMicButtons = new PushButtonGroupS1M9(mFrame);
        mMicButtons->setObjectName(QStringLiteral("widgetPushButtonGroup1"));
        mMicButtons->setMinimumSize(1, 1);
    }
    if (mForm.options != Options::None) {
        if (mForm.options == Options::EqAndDucking) {
            mOptionButtons = new PushButtonGroupS1M11(mFrame);
            mOptionButtons->setMinimumSize(6, 10);
        } else {
            mOptionButtons = new PushButtonGroupS1M12(mFrame);
            mOptionButtons->setMinimumSize(6, 8);
        }
        // The name ending in 1 belongs to the selector if there is one and otherwise to the option
        // group, so a lookup by object name finds different widgets on different forms.
        mOptionButtons->setObjectName(mForm.micSelector ? QStringLiteral("widgetPushButtonGroup3")
                                                        : QStringLiteral("widgetPushButtonGroup1"));
        // The callback runs much later, on the first AUTO press; it captures nothing and so
        // depends on no state of the strip.
        mAutoGain = std::make_unique<AutoGainOnDemand>([](AutoGainS1M1& dialog) {
            dialog.setWindowModality(Qt::ApplicationModal);
            dialog.setMovable(false);
            dialog.setResizable(false);
        });
    }
    if (mForm.anti) {
        mSoloButtons = new PushButtonGroupS1M3(mFrame);
        mSoloButtons->setMinimumSize(6, 7);
    } else {
        mSoloButtons = new PushButtonGroupS1M2(mFrame);
        mSoloButtons->setMinimumSize(6, 5);
    }
    mSoloButtons->setObjectName(QStringLiteral("widgetPushButtonGroup2"));
    if (mForm.balance) {
        mSlider = new HSliderS1M1(mFrame);
        mSlider->setObjectName(QStringLiteral("widgetHSlider"));
    }

    // Made after the other parts of the frame, so Qt stacks it above them; being transparent for
    // the mouse, it still lets clicks through to the name field it covers.
    mOverlay = new QWidget(mFrame);
    mOverlay->setObjectName(QStringLiteral("widgetOverlay"));
    mOverlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mOverlay->setAttribute(Qt::WA_StyledBackground);
    mOverlay->hide();

    attachNameField(mNameField);
    attachCloseButton(mNameField);
    resize(mForm.minimumSize);
}

// These connections are matched by text at run time: renaming a slot or changing its parameter
// types still compiles, but the connection then fails with only a warning and the control goes
// dead.
void InputStrip::connectForm()
{
    const auto unique = Qt::UniqueConnection;
    connect(dial(), SIGNAL(valueChanged(float)), this, SLOT(in_widgetDial_valueChanged(float)), unique);
    connect(mSoloButtons, SIGNAL(stateChanged(QString, QString)), this,
            SLOT(in_soloButtons_stateChanged(QString, QString)), unique);
    if (mMicButtons)
        connect(mMicButtons, SIGNAL(stateChanged(QString, QString)), this,
                SLOT(in_micButtons_stateChanged(QString, QString)), unique);
    if (mOptionButtons) {
        connect(mOptionButtons, SIGNAL(stateChanged(QString, QString)), this,
                SLOT(in_optionButtons_stateChanged(QString, QString)), unique);
        // Clicks share the slot with state changes. The second argument then holds a gesture word
        // instead of "0" or "1", and gestureOrState() tells them apart for EQ and DUCKING.
        connect(mOptionButtons, SIGNAL(mouseClickEvent(QString, QString)), this,
                SLOT(in_optionButtons_stateChanged(QString, QString)), unique);
    }
    if (mSlider)
        connect(mSlider, SIGNAL(valueChanged(float)), this, SLOT(in_widgetHSlider_valueChanged(float)), unique);
}

DialBase* InputStrip::dial() const
{
    if (mMicDial)
        return mMicDial;
    return mLineDial;
}

float InputStrip::gain() const
{
    return dial()->value();
}

// The stored gain within the dial's range, else the dial's default.
float InputStrip::storedGain()
{
    const DialBase* knob = dial();
    return float(WorkspaceNumber::read(*this, "GAIN", double(knob->minimum()), double(knob->maximum()),
                                       double(knob->defaultValue())));
}

// A microphone dial clamps; a line dial keeps its value when the gain lies
// outside its range.
void InputStrip::showGain(float gain)
{
    if (mMicDial)
        mMicDial->setValue(gain);
    else
        mLineDial->setValue(gain);
}

// The pointer serves only as a yes or no. Where a part has no widget of its own, as with ANTI,
// callers pass this or nullptr by the form's flag. True means the caller must leave everything
// unchanged; a setter still returns the strip, so chained calls go on.
bool InputStrip::refuses(const void* part, const char* method) const
{
    if (part)
        return false;
    qWarning().noquote() << QStringLiteral("InputStrip::%1 //%2 has no such part").arg(method, objectName());
    return true;
}

// Page builder setters.

InputStrip& InputStrip::setName(const QString& name)
{
    // The constructor gives one name to the widget and to both observers, so all three change
    // together here. The object name is also the sender name in attributeChanged.
    setObjectName(name);
    setGroupName(name);
    setObserverName(name);
    return *this;
}

InputStrip& InputStrip::setChannelNameDefault(const QString& name)
{
    InputBase::setChannelNameDefault(name);
    return *this;
}

InputStrip& InputStrip::setSaveNotify(bool on)
{
    InputBase::setSaveNotify(on);
    return *this;
}

InputStrip& InputStrip::setFont(const QFont& font)
{
    // Kept because placeChildren() derives the name field's font from it, which is why the layout
    // runs again below. QWidget::setFont() is not virtual, so a call through a QWidget pointer
    // would bypass this method and leave the parts with their old font.
    mFont = font;
    if (mMonoMeter)
        mMonoMeter->setFont(font);
    if (mStereoMeter)
        mStereoMeter->setFont(font);
    for (PushButtonGroupBase* group :
         { static_cast<PushButtonGroupBase*>(mMicButtons), static_cast<PushButtonGroupBase*>(mOptionButtons),
           static_cast<PushButtonGroupBase*>(mSoloButtons) })
        if (group)
            group->setFont(font);
    if (mMicDial)
        mMicDial->setFont(font);
    if (mLineDial)
        mLineDial->setFont(font);
    if (mSlider)
        mSlider->setFont(font);
    if (mAutoGain)
        mAutoGain->setFont(font);
    placeChildren();
    update();
    return *this;
}

// The two overloads serve different dials and take their limits in opposite order: minimum first
// for a microphone, maximum first with two thresholds for a line input. The number of arguments
// picks the overload, and the wrong one for the strip is refused with a warning.
InputStrip& InputStrip::setGainRange(float minimum, float maximum)
{
    if (!refuses(mMicDial, "setGainRange"))
        mMicDial->setRange(minimum, maximum);
    return *this;
}

InputStrip& InputStrip::setGainRange(int maximum, int threshold1, int threshold2, int minimum)
{
    if (!refuses(mLineDial, "setGainRange"))
        mLineDial->setRange(maximum, threshold1, threshold2, minimum);
    return *this;
}

InputStrip& InputStrip::setGainDefault(float gain)
{
    if (mMicDial)
        mMicDial->setDefault(gain);
    else
        mLineDial->setDefault(gain);
    return *this;
}

InputStrip& InputStrip::setChannelNameEditable(bool editable)
{
    mNameField->setEnabled(editable);
    return *this;
}

InputStrip& InputStrip::setUnmuteOnGain(bool on)
{
    mUnmuteOnGain = on;
    return *this;
}

InputStrip& InputStrip::setOverlayVisible(bool visible)
{
    mOverlay->setVisible(visible);
    return *this;
}

InputStrip& InputStrip::setAutoGainChannelName(const QHash<QString, QString>& names)
{
    if (!refuses(mAutoGain.get(), "setAutoGainChannelName"))
        mAutoGain->setChannelName(names);
    return *this;
}

// Device reports.

InputStrip& InputStrip::setMic(const QString& word)
{
    if (refuses(mMicButtons, "setMic"))
        return *this;
    // Checked before anything changes, so an unknown word leaves the cache, the buttons and the
    // stored value as they were.
    if (!R74Words::codeOf(R74Words::microphones(), word)) {
        qWarning().noquote() << "InputStrip::setMic //unknown microphone" << word << "for" << objectName();
        return *this;
    }
    // The cache takes the device's value first, so the next apply() sees no difference and does
    // not send the report back. The false below keeps the button silent, so the user-change slot
    // does not run either.
    mLastMic.set(word);
    mMicButtons->setState(word, kOn, false);
    saveValue("MIC", word);
    return *this;
}

InputStrip& InputStrip::set48V(bool on)
{
    if (refuses(mOptionButtons, "set48V"))
        return *this;
    mLast48V.set(int(on));
    mOptionButtons->setState(QStringLiteral("48V"), stateText(on), false);
    saveValue("48V", int(on));
    return *this;
}

// The dial shows the report within its range; what it shows is stored and
// stands for the device's own value in the cache, so nothing goes back.
InputStrip& InputStrip::setGain(float gain)
{
    const double shown = ReportRange::clamp(double(gain), double(dial()->minimum()), double(dial()->maximum()),
                                            "InputStrip::setGain");
    showGain(float(shown));
    // The value is read back from the dial, since that is what later sends compare, and the cache
    // gets the raw report along with it. If 60 arrives for a range ending at 50, the dial shows 50
    // and 50 is stored. The this-> is needed because the parameter hides the method.
    mLastGain.setReported(gain, this->gain());
    saveValue("GAIN", this->gain());
    return *this;
}

InputStrip& InputStrip::setMute(bool on)
{
    mLastMute.set(int(on));
    showMute(on);
    // muteChanged() takes no argument, so the button has to show the new state before it is asked.
    // Its answer decides whether the mute is stored as the strip's own, as it does for a click.
    if (muteChanged())
        saveValue("MUTE", int(on));
    return *this;
}

InputStrip& InputStrip::setAnti(bool on)
{
    // ANTI is a button inside the SOLO/MUTE group, which every strip has, so the form's flag has
    // to answer in place of a widget pointer.
    if (refuses(mForm.anti ? this : nullptr, "setAnti"))
        return *this;
    mLastAnti.set(int(on));
    mSoloButtons->setState(QStringLiteral("ANTI"), stateText(on), false);
    saveValue("ANTI", int(on));
    return *this;
}

// Only the button changes: EQ has neither a cache nor a stored key, so there is nothing to mark or
// save. DUCKING works the same way.
InputStrip& InputStrip::setEQ(bool on)
{
    if (!refuses(mOptionButtons, "setEQ"))
        mOptionButtons->setState(QStringLiteral("EQ"), stateText(on), false);
    return *this;
}

InputStrip& InputStrip::setDucking(bool on)
{
    if (!refuses(mForm.options == Options::EqAndDucking ? this : nullptr, "setDucking"))
        mOptionButtons->setState(QStringLiteral("DUCKING"), stateText(on), false);
    return *this;
}

InputStrip& InputStrip::setBalance(float balance)
{
    if (!refuses(mSlider, "setBalance"))
        mSlider->setValue(balance, true);
    return *this;
}

InputStrip& InputStrip::setMeterLevel(int level)
{
    if (refuses(mMonoMeter, "setMeterLevel"))
        return *this;
    mMonoMeter->setVolume(level);
    // The dialog takes a tenth of the meter's number: -235 reaches it as -23.5. Before the first
    // AUTO press the reading is simply dropped.
    if (mAutoGain)
        mAutoGain->appendLevel(level / 10.0f);
    return *this;
}

InputStrip& InputStrip::setMeterLevelLeft(int level)
{
    if (!refuses(mStereoMeter, "setMeterLevelLeft"))
        mStereoMeter->setVolumeLeft(level);
    return *this;
}

InputStrip& InputStrip::setMeterLevelRight(int level)
{
    if (!refuses(mStereoMeter, "setMeterLevelRight"))
        mStereoMeter->setVolumeRight(level);
    return *this;
}

// Solo operations on the SOLO/MUTE group.

void InputStrip::showSolo(bool state)
{
    mSoloButtons->setState(QStringLiteral("SOLO"), stateText(state), false);
}

void InputStrip::showMute(bool state)
{
    mSoloButtons->setState(QStringLiteral("MUTE"), stateText(state), false);
}

// Unlike showSolo(), this lets the group signal the change, so it runs through
// in_soloButtons_stateChanged() and is stored like a click. Using it while loading or for a report
// would store values that nobody chose.
void InputStrip::pressSolo(bool state)
{
    mSoloButtons->setState(QStringLiteral("SOLO"), stateText(state), true);
}

void InputStrip::pressMute(bool state)
{
    mSoloButtons->setState(QStringLiteral("MUTE"), stateText(state), true);
}

bool InputStrip::isSolo() const
{
    return isOn(mSoloButtons->getState(QStringLiteral("SOLO")));
}

bool InputStrip::isMute() const
{
    return isOn(mSoloButtons->getState(QStringLiteral("MUTE")));
}

// User changes.

void InputStrip::in_micButtons_stateChanged(QString button, QString)
{
    // The pressed button's name is itself the stored word, so the state argument is not needed.
    saveValue("MIC", button);
    apply();
}

void InputStrip::in_optionButtons_stateChanged(QString button, QString state)
{
    if (button == QLatin1String("48V")) {
        saveValue("48V", state);
        apply();
    } else if (button == QLatin1String("AUTO")) {
        // The strip may be destroyed while the dialog runs, so no member may be touched after this
        // call, here or at the end of runAutoGain().
        runAutoGain();
    } else if (button == QLatin1String("EQ") || button == QLatin1String("DUCKING")) {
        gestureOrState(button, state);
    }
}

// EQ and DUCKING open or switch their editor; nothing is stored.
void InputStrip::gestureOrState(const QString& attribute, const QString& word)
{
    // A right click or a left double-click on EQ gives ("EQ", "Show"), the state "1" gives "On"
    // and "0" gives "Off". Other words emit nothing, so a new gesture has no effect until it is
    // added here.
    QString value;
    if (word == QLatin1String("RightButtonSingle") || word == QLatin1String("LeftButtonDouble"))
        value = QStringLiteral("Show");
    else if (word == kOn)
        value = QStringLiteral("On");
    else if (word == kOff)
        value = QStringLiteral("Off");
    else
        return;
    emit attributeChanged(objectName(), attribute, value);
}

void InputStrip::in_soloButtons_stateChanged(QString button, QString state)
{
    if (button == QLatin1String("SOLO")) {
        // No apply() follows in this branch, because send() has no case for SOLO.
        soloChanged();
        saveValue("SOLO", isOn(state));
    } else if (button == QLatin1String("MUTE")) {
        // Only the storing depends on muteChanged(). The send below happens either way, so a mute
        // that is not stored still reaches the device.
        if (muteChanged())
            saveValue("MUTE", isOn(state));
        apply();
    } else if (button == QLatin1String("ANTI")) {
        saveValue("ANTI", isOn(state));
        apply();
    }
}

void InputStrip::in_widgetDial_valueChanged(float value)
{
    saveValue("GAIN", value);
    apply();
    // Unmuting comes last, so the new gain is stored and sent before the channel opens.
    // pressMute() leads to a second apply(), but GAIN then equals its cache and is not sent twice.
    if (mUnmuteOnGain && isMute())
        pressMute(false);
}

// Not change-only and not held back before a load or while disabled: the
// mixer strip that combines the inputs follows every move.
void InputStrip::in_widgetHSlider_valueChanged(float value)
{
    saveValue("Balance", value);
    emit attributeChanged(objectName(), QStringLiteral("Balance"), StripText::of(value));
}

void InputStrip::runAutoGain()
{
    // Both a microphone dial and the on-demand dialog are needed, so the two conditions are folded
    // into one pointer.
    if (refuses(mMicDial ? mAutoGain.get() : nullptr, "runAutoGain"))
        return;
    // The fields are filled by position. The last two callbacks have the same type, so swapping
    // them would compile, yet one only stores the gain while the other also sends it and may
    // unmute. dialog() creates the dialog here on the first run.
    AutoGainRun::run({ this, &mAutoGain->dialog(), mMicDial, mOptionButtons,
                       [this] { return storedGain(); },
                       [this](float gain) { saveValue("GAIN", gain); },
                       [this](float gain) { in_widgetDial_valueChanged(gain); } });
}

void InputStrip::settingsChanged(QString, QString attribute, QString value)
{
    // The language is handed over even before the dialog exists; AutoGainOnDemand keeps it until
    // then.
    if (mAutoGain && attribute == QLatin1String("Language"))
        mAutoGain->setLanguage(value);
}

// Sending.

void InputStrip::apply()
{
    // Before a load the widgets still show their initial values, and sending those would overwrite
    // the device's settings.
    if (!isLoaded())
        return;
    const bool enabled = isStripEnabled();
    for (const QString& attribute : enabled ? mForm.applyEnabled : mForm.applyDisabled)
        send(attribute, enabled);
}

// Each value is compared with its own cache and sent only when it differs. A disabled strip sends
// MUTE as 1 and ANTI as 0 whatever its buttons show; the buttons stay untouched, so enabling it
// again sends the user's own states. Attributes without a branch are ignored.
void InputStrip::send(const QString& attribute, bool enabled)
{
    if (attribute == QLatin1String("MIC") && mMicButtons)
        StripSend::changed(*this, mLastMic, attribute, mMicButtons->getState(QString()));
    else if (attribute == QLatin1String("48V") && mOptionButtons)
        StripSend::changed(*this, mLast48V, attribute, mOptionButtons->getState(attribute).toInt());
    else if (attribute == QLatin1String("GAIN"))
        StripSend::changed(*this, mLastGain, attribute, gain());
    else if (attribute == QLatin1String("MUTE"))
        StripSend::changed(*this, mLastMute, attribute, enabled ? int(isMute()) : 1);
    else if (attribute == QLatin1String("ANTI") && mForm.anti)
        StripSend::changed(*this, mLastAnti, attribute, enabled ? mSoloButtons->getState(attribute).toInt() : 0);
}

// Loading.

QVariant InputStrip::defaultOf(const QString& key) const
{
    if (key == QLatin1String("ChannelName"))
        return channelNameDefault();
    if (key == QLatin1String("MIC"))
        return R74Words::defaultMicrophone();
    // Read from the dial at load time, so setGainRange() and setGainDefault() have to be called
    // before the first load to affect a new group.
    if (key == QLatin1String("GAIN"))
        return dial()->defaultValue();
    if (key == QLatin1String("Balance"))
        return mBalanceDefault;
    // Serves the on/off keys: 48V, ANTI, SOLO and MUTE all start as off.
    return false;
}

// An empty cache matches no value, so the next apply() sends every attribute on its list again,
// even those that did not change. An attribute with a new cache must be reset here too, or a load
// could leave the device with the old workspace's value.
void InputStrip::resetCaches()
{
    mLastMic.reset();
    mLast48V.reset();
    mLastMute.reset();
    mLastAnti.reset();
    mLastGain.reset();
}

void InputStrip::loadFromWorkspace()
{
    // ChannelName is added by hand because the form's keys do not contain it; the key list passed
    // at the end of the call therefore lacks it as well.
    StripLoad::Defaults defaults { { QStringLiteral("ChannelName"), defaultOf(QStringLiteral("ChannelName")) } };
    for (const QString& key : mForm.keys)
        defaults.append({ key, defaultOf(key) });
    StripLoad::run(*this, *this,
                   { [this] { resetCaches(); }, defaults,
                     [this] {
                         if (mForm.eqOffOnNewGroup)
                             emit attributeChanged(objectName(), QStringLiteral("EQ"), QStringLiteral("Off"));
                     },
                     [this] { showStored(); }, mForm.keys });
}

// Buttons are set without signals, so showing a stored value does not store it again or send it
// piece by piece.
void InputStrip::showStored()
{
    mNameField->setText(loadValue("ChannelName").toString());
    if (mMicButtons)
        mMicButtons->setState(StripLoad::storedMicrophone(*this), kOn, false);
    if (mOptionButtons)
        mOptionButtons->setState(QStringLiteral("48V"), stateText(loadValue("48V").toBool()), false);
    if (mForm.anti)
        mSoloButtons->setState(QStringLiteral("ANTI"), stateText(loadValue("ANTI").toBool()), false);
    showGain(storedGain());
    if (mSlider) {
        // A stored balance outside 0 to 200, such as 250, is replaced by the default rather than
        // cut to 200.
        const double balance = WorkspaceNumber::read(*this, "Balance", 0, kBalanceMaximum, mBalanceDefault);
        mSlider->setValue(float(balance), false);
        // Reported under its own name, so a receiver can tell a loaded balance from one the user
        // has just moved.
        if (mForm.balanceLoad)
            emit attributeChanged(objectName(), QStringLiteral("BalanceLoad"), StripText::of(float(balance)));
    }
    loadSoloState(true, loadValue("SOLO").toBool(), false, false, loadValue("MUTE").toBool(), false, false);
}

// Layout.

void InputStrip::resizeEvent(QResizeEvent* event)
{
    InputBase::resizeEvent(event);
    placeChildren();
}

// The layout's shares are percentages of the strip's width and height, and each result is cut to
// whole pixels. The order matters: the meter fixes the top of the dial, and the column beside it
// is fitted between the name row and that line.
void InputStrip::placeChildren()
{
    const Layout& l = mForm.layout;
    const int W = width();
    const double w = W / 100.0;
    const double h = height() / 100.0;
    const int N = int(8 * h);

    const QRect nameRect(0, 0, W, N);
    mNameField->setGeometry(nameRect);
    mOverlay->setGeometry(nameRect);
    if (closeButton())
        closeButton()->placeOver(nameRect);

    QWidget* meter = mMonoMeter ? static_cast<QWidget*>(mMonoMeter) : mStereoMeter;
    meter->setGeometry(int(l.meterX * w), N, int(l.meterWidth * w), int(l.meterHeight * h));
    const int dialTop = int(N + l.meterHeight * h + int(h));
    placeBesideMeter(meter->geometry(), N, dialTop);
    // The dial ends where the SOLO/MUTE group begins, which ends at the strip's edge.
    const int soloTop = int(l.soloY * h);
    // At 80 x 220 with InputS1M2's shares, the name row is 17 high, the dial starts at 144 and the
    // SOLO group at 181. The dial's share would be 41 pixels, but only 37 are free, so it gets 37.
    dial()->setGeometry(0, dialTop, W, std::min(int(19 * h), soloTop - dialTop));
    placeGroup(mSoloButtons, int(l.soloX * w), soloTop, int(W - 2 * l.soloX * w), height());

    QFont nameFont = mFont;
    // The size is set on a copy, so mFont keeps the size it was given and repeated layouts do not
    // build on each other.
    nameFont.setPointSize(StripFont::nameFieldPointSize(mFont, N));
    mNameField->setFont(nameFont);
    StripCorners::apply(mFrame, mOverlay, mNameField, StripCorners::radius(W, l.cornerShare));
}

// The column beside the meter stacks down: microphone group, option group,
// balance slider, each beginning where the one above ends (their shares let
// them meet on the strips the pages give). The option group's share reaches
// 2 % into the meter: it begins right of it.
void InputStrip::placeBesideMeter(const QRect& meter, int nameHeight, int dialTop)
{
    const Layout& l = mForm.layout;
    const double w = width() / 100.0;
    const double h = height() / 100.0;
    int columnTop = 0;
    if (mMicButtons) {
        placeGroup(mMicButtons, int(l.micX * w), int(nameHeight + l.micTop * h), int(l.micWidth * w), dialTop);
        // QRect::bottom() is the last row inside the rectangle, so the next free row is one
        // further down.
        columnTop = mMicButtons->geometry().bottom() + 1;
    }
    // At width 80 with InputS1M2's shares, the option share gives 30, but the meter covers 6 to
    // 30, so the group starts at 31.
    const int optionsX = std::max(int(l.optionsX * w), meter.right() + 1);
    const int optionsTop = std::max(int(l.optionsY * h), columnTop);
    // The slider gives up at most half its height before the group shrinks.
    const int optionsBottom = mSlider ? dialTop - nameHeight / 2 : dialTop;
    placeGroup(mOptionButtons, optionsX, optionsTop, int(l.optionsWidth * w), optionsBottom);
    if (!mSlider)
        return;
    // columnTop may still hold the end of the microphone group; the larger value keeps the slider
    // below both groups.
    if (mOptionButtons)
        columnTop = std::max(columnTop, mOptionButtons->geometry().bottom() + 1);
    // At 80 x 220 with InputS1M2's shares, the slider would start at 122, leaving 22 pixels above
    // the dial at 144, and takes the full 17. If the option group reaches its limit of 136, the
    // slider starts there and gets the remaining 8.
    const int sliderTop = std::max(int(nameHeight + l.sliderTop * h), columnTop);
    mSlider->setGeometry(
        int(l.sliderX * w), sliderTop, int(l.sliderWidth * w), std::min(nameHeight, dialTop - sliderTop));
}
