/*
 * Ties a microphone strip's controls to the workspace and to what the strip sends. A user's change
 * of 48V or of the microphone is saved first and then goes through apply(), while
 * sendOwnAttributes() takes its values from the widgets, so these must already show the new state.
 * A 48V report from the device fills the last-sent value, the button and the workspace without
 * calling apply(). EQ and DUCKING skip the workspace and leave as requests, and a turn of the dial
 * is handed to the base through gainChangedByUser().
 */
#include "strips/compact/CompactMicStrip.h"

#include "device/R74Words.h"
#include "editors/AutoGainS1M1.h"
#include "strips/AutoGainRun.h"
#include "strips/StripCloseButton.h"
#include "strips/StripSend.h"
#include "widgets/controls/DialS1M5.h"
#include "widgets/controls/PushButtonGroupS1M11.h"
#include "widgets/controls/PushButtonGroupS1M4.h"
#include "widgets/controls/PushButtonGroupS1M9.h"
#include "widgets/display/VolumeMeterS1M1.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// Without the selector mMic stays null, and each later use of it checks for that.
CompactMicStrip::CompactMicStrip(QWidget* parent, const QString& name, const QString& className,
                                 bool withMicSelector)
    : CompactGainStrip(parent, name, { className, QSize(80, 220), "widgetPushButtonGroup2", { "GAIN" }, 0.04 })
    , mAutoGain([](AutoGainS1M1& dialog) {
        dialog.setModal(true);
        dialog.setMovable(false);
        dialog.setResizable(false);
    })
{
    if (withMicSelector) {
        mMic = new PushButtonGroupS1M9(frame());
        mMic->setObjectName("widgetPushButtonGroup1");
        mMic->setMinimumSize(1, 1);
        connect(mMic, &PushButtonGroupS1M9::stateChanged, this,
                &CompactMicStrip::in_widgetPushButtonGroup1_stateChanged);
    }
    mMeter = new VolumeMeterS1M1(frame());
    mMeter->setObjectName("widgetVolumeMeter");
    mMeter->setWidthRatio(23, 30, 6, 35);
    mMeter->setHeightRatio(8, 3, 2, 2, 85, 0);
    mMeter->setScaleLineHidden(true);
    mDial = new DialS1M5(frame());
    mDial->setObjectName("widgetDial");
    mDial->setShowArc(false);
    mDial->setShowSign(true);
    mDial->setMinimumSize(0, 0);
    mButtons = new PushButtonGroupS1M11(frame());
    mButtons->setObjectName("widgetPushButtonGroup3");
    mButtons->setMinimumSize(6, 10);

    stackInOrder({ mButtons, closeButton()->button(), lineEdit() });
    // raise() puts the selector above its siblings, so this has to stay ahead of the second
    // stacking call: moved behind it, the selector would lie over the meter and the dial.
    if (mMic)
        mMic->raise();
    stackInOrder({ mMeter, muteButtons(), overlay(), mDial });

    connect(mButtons, &PushButtonGroupS1M11::stateChanged, this,
            &CompactMicStrip::in_widgetPushButtonGroup3_stateChanged);
    // Both signals end in the same slot, whose second argument is therefore either a button state
    // such as "1" or the name of a mouse gesture.
    connect(mButtons, &PushButtonGroupS1M11::mouseClickEvent, this,
            &CompactMicStrip::in_widgetPushButtonGroup3_stateChanged);
    connect(mDial, &DialS1M5::valueChanged, this, &CompactMicStrip::in_widgetDial_valueChanged);
}

CompactMicStrip::~CompactMicStrip()
{
    // The controls are children of frame() and outlive this body. A signal from them during the
    // rest of the destruction would reach a strip whose own members are gone.
    disconnect(mButtons, nullptr, this, nullptr);
    disconnect(mDial, nullptr, this, nullptr);
    if (mMic)
        disconnect(mMic, nullptr, this, nullptr);
}

void CompactMicStrip::changeFont(const QFont& font)
{
    mMeter->setFont(font);
    if (mMic)
        mMic->setFont(font);
    mButtons->setFont(font);
    mDial->setFont(font);
    mAutoGain.setFont(font);
    changeLayoutFont(font);
}

void CompactMicStrip::changeGainRange(float minimum, float maximum)
{
    mDial->setRange(minimum, maximum);
}

void CompactMicStrip::changeGainDefault(float value)
{
    // No copy is kept in the strip: gainDefault() reads the value back from the dial, and
    // keyDefaults() passes it on as the "GAIN" default.
    mDial->setDefault(value);
}

void CompactMicStrip::changeAutoGainChannelNames(const QHash<QString, QString>& names)
{
    mAutoGain.setChannelName(names);
}

void CompactMicStrip::changeMic(const QString& name)
{
    if (!mMic)
        return;
    // Recorded as already sent, so that the next sendOwnAttributes() does not send the same
    // microphone again. A strip without a selector has returned by now and gets no "MIC" key from
    // here either.
    mLastMic.set(name);
    mMic->setState(name, "1", false);
    saveValue("MIC", name);
}

void CompactMicStrip::set48V(bool on)
{
    mLast48V.set(on);
    mButtons->setState("48V", on ? "1" : "0", false);
    saveValue("48V", int(on));
}

void CompactMicStrip::setEq(bool on)
{
    mButtons->setState("EQ", on ? "1" : "0", false);
}

void CompactMicStrip::setDucking(bool on)
{
    mButtons->setState("DUCKING", on ? "1" : "0", false);
}

void CompactMicStrip::setLevel(int level)
{
    mMeter->setVolume(level);
    // The meter takes the tenths as they come, the measurement takes decibels: -235 becomes -23.5.
    // Dividing by 10 as an integer would lose the half and give -23.
    mAutoGain.appendLevel(float(level / 10.0));
}

void CompactMicStrip::settingsChanged(QString, QString attribute, QString value)
{
    if (attribute == "Language")
        mAutoGain.setLanguage(value);
}

float CompactMicStrip::gainValue() const
{
    return mDial->value();
}

void CompactMicStrip::showGain(float gain)
{
    mDial->setValue(gain);
}

std::pair<float, float> CompactMicStrip::gainRange() const
{
    return { float(mDial->minimum()), float(mDial->maximum()) };
}

float CompactMicStrip::gainDefault() const
{
    return mDial->defaultValue();
}

StripLoad::Defaults CompactMicStrip::keyDefaults() const
{
    StripLoad::Defaults defaults;
    // "MIC" exists only on a strip with a selector and then comes ahead of the shared keys. The
    // gain default is read at the time of the call, so a changeGainDefault() made earlier counts.
    if (mMic)
        defaults.append({ "MIC", R74Words::defaultMicrophone() });
    defaults.append({ { "48V", false }, { "MUTE", false }, { "GAIN", gainDefault() } });
    return defaults;
}

void CompactMicStrip::resetOwnCaches()
{
    // With the last-sent values forgotten, the next sendOwnAttributes() sends the microphone and
    // 48V even if neither has changed.
    mLastMic.reset();
    mLast48V.reset();
}

void CompactMicStrip::announceNewGroup()
{
    emit attributeChanged(objectName(), "EQ", "Off");
}

void CompactMicStrip::showOwnStored()
{
    if (mMic)
        mMic->setState(StripLoad::storedMicrophone(*this), "1", false);
    // The stored value can be the false of keyDefaults() or the 0 or 1 of set48V(); toBool() reads
    // both forms alike.
    mButtons->setState("48V", loadValue("48V").toBool() ? "1" : "0", false);
}

void CompactMicStrip::sendOwnAttributes()
{
    if (mMic)
        StripSend::changed(*this, mLastMic, "MIC", mMic->getState(QString()));
    // Turned into 0 or 1 to compare with the integer that set48V() puts into the same cache.
    StripSend::changed(*this, mLast48V, "48V", int(mButtons->getState("48V") == "1"));
}

void CompactMicStrip::in_widgetPushButtonGroup1_stateChanged(QString button, QString)
{
    saveValue("MIC", button);
    apply();
}

void CompactMicStrip::in_widgetPushButtonGroup3_stateChanged(QString button, QString state)
{
    if (button == "48V") {
        saveValue("48V", state);
        apply();
    } else if (button == "AUTO") {
        runAutoGain();
    } else if (button == "EQ" || button == "DUCKING") {
        sendRequest(button, state);
    }
}

// A right click or a left double click asks for the window; the click that
// toggles the button switches. The other gestures mean nothing here.
void CompactMicStrip::sendRequest(const QString& button, const QString& gesture)
{
    QString request;
    if (gesture == "RightButtonSingle" || gesture == "LeftButtonDouble")
        request = "Show";
    else if (gesture == "1")
        request = "On";
    else if (gesture == "0")
        request = "Off";
    if (!request.isEmpty())
        emit attributeChanged(objectName(), button, request);
}

void CompactMicStrip::runAutoGain()
{
    // Asking for the dialog here creates it on the first run. The callbacks read the workspace
    // gain, store a gain, and report one through the dial's own slot, so that a measured gain
    // takes the same way as a turn by hand.
    AutoGainRun::run({ this, &mAutoGain.dialog(), mDial, mButtons, [this] { return gainInWorkspace(); },
                       [this](float gain) { saveValue("GAIN", gain); },
                       [this](float gain) { in_widgetDial_valueChanged(gain); } });
}

void CompactMicStrip::in_widgetDial_valueChanged(float value)
{
    gainChangedByUser(value);
}

void CompactMicStrip::layoutControls(int width, int height)
{
    const float u = height / 100.0f;
    const float v = width / 100.0f;
    const int bar = int(8 * u);
    const int meterHeight = int(57 * u);
    mMeter->setGeometry(int(8 * v), bar, int(32 * v), meterHeight);
    if (mMic)
        mMic->setGeometry(int(48 * v), int(bar + 8 * u), int(38 * v), int(38 * v / 1 * 1));
    // The group's share reaches 2 % into the meter: it begins right of it.
    const int buttonsX = std::max(int(38 * v), mMeter->geometry().right() + 1);
    // At 80 by 220 the meter covers x 6 to 30. The group's own share gives int(30.4) = 30, so the
    // maximum moves it to 31; it is then 48 wide and 80 high.
    mButtons->setGeometry(buttonsX, int(32.5f * u), int(60 * v), int(60 * v / 6 * 10));
    placeDial(mDial, int(meterHeight + int(u) + bar + 5 * u), 87);
    placeMuteButtons(20.1, 87, 40.2);
}
