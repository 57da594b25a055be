/*
 * Runs a compact input strip with a checkable MUTE button and a whole-number gain slider. A user
 * change is stored and then goes through apply, which sends MUTE and gain only where they differ
 * from their last-sent caches, with the subclass's attributes before and after MUTE. A load goes
 * through StripLoad::run and sets the controls without reaching the slots that store.
 */
#include "strips/compact/CompactInputStrip.h"

#include "app/GlobalFont.h"
#include "app/WorkspaceNumber.h"
#include "strips/StripFrameForm.h"
#include "strips/StripSend.h"
#include "widgets/controls/HSliderS2M1.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The type selector also matches frames nested in this one, labels included, since QLabel derives
// from QFrame.
const char* const FrameStyle = "QFrame {   background-color: #161616;   border-radius: 8px;}";
const char* const NameFieldStyle = "QLineEdit {   color: rgb(161, 161, 161);   background-color: transparent;   "
                                   "border-radius: 5px;   selection-color: rgb(0, 121, 107);   "
                                   "selection-background-color: rgb(224, 247, 250);}";

} // namespace

CompactInputStrip::CompactInputStrip(QWidget* parent, const QString& name, const Form& form)
    : OriginBase(parent)
    , WorkspaceObserver(name)
    , AppSettingsObserver(name)
{
    // The object name is the first argument of the strip's attributeChanged signals, so a strip
    // without a name goes by its class name.
    setObjectName(name.isEmpty() ? QString(form.className) : name);
    mFrame = StripFrameForm::build(this, QSize(226, 60), form.minimumSize, FrameStyle);

    mLineEdit = new QLineEdit(mFrame);
    mLineEdit->setObjectName("lineEdit");
    mLineEdit->setAlignment(Qt::AlignCenter);
    mLineEdit->setText(QCoreApplication::translate(form.className, form.nameText));
    mLineEdit->setStyleSheet(NameFieldStyle);
    mButtonMute = new QPushButton(QCoreApplication::translate(form.className, "MUTE"), mFrame);
    mButtonMute->setObjectName("buttonMute");
    mButtonMute->setCheckable(true);
    mSlider = new HSliderS2M1(mFrame);
    mSlider->setObjectName("slider");

    attachNameField(mLineEdit, 12);
    // clicked comes from the user alone, not from setChecked, so a load can set the button without
    // storing or sending.
    connect(mButtonMute, &QPushButton::clicked, this, &CompactInputStrip::on_buttonMute_clicked);
    connect(mSlider, &HSliderS2M1::valueChanged, this, &CompactInputStrip::on_slider_valueChanged);
}

CompactInputStrip::~CompactInputStrip()
{
    // The children outlive this destructor body, so their signals are cut before the strip's own
    // part is gone.
    disconnect(mButtonMute, nullptr, this, nullptr);
    disconnect(mSlider, nullptr, this, nullptr);
}

void CompactInputStrip::loadFromWorkspace()
{
    StripLoad::Defaults defaults { { "ChannelName", channelNameDefault() } };
    // The subclass's keys come before MUTE and GAIN, both when a new group is written and when the
    // keys are echoed.
    defaults << ownDefaults() << qMakePair(QStringLiteral("MUTE"), QVariant(false))
             << qMakePair(QStringLiteral("GAIN"), QVariant(0));
    QStringList keys;
    // Skips "ChannelName", the first entry, because echoStored sends it on its own.
    for (const auto& [key, value] : defaults.mid(1))
        keys.append(key);
    // The empty braces after the defaults stand for announceNew: a new group announces nothing
    // here.
    StripLoad::run(*this, *this,
                   { [this] {
                        mLastMute.reset();
                        mLastGain.reset();
                        resetOwnCaches();
                    },
                     defaults, {}, [this] { showStored(); }, keys });
}

void CompactInputStrip::showStored()
{
    mLineEdit->setText(loadValue("ChannelName").toString());
    showOwnStored();
    mButtonMute->setChecked(loadValue("MUTE").toBool());
    // Unlike setChecked, setValue would reach the connected slot, which stores and applies; the
    // blocker holds until the method returns.
    const QSignalBlocker silent(mSlider);
    // A stored gain outside the slider's range is shown as 0.
    mSlider->setValue(int(WorkspaceNumber::read(*this, "GAIN", mSlider->minimum(), mSlider->maximum(), 0)));
}

void CompactInputStrip::settingsChanged(QString, QString, QString)
{
}

void CompactInputStrip::apply()
{
    // A disabled strip sends nothing at all, and during a load the sending waits for the final
    // apply.
    if (!isLoaded() || !isStripEnabled())
        return;
    sendBeforeMute();
    StripSend::changed(*this, mLastMute, "MUTE", int(mButtonMute->isChecked()));
    sendAfterMute();
    // The text of a whole float has no fraction: 26 goes out as "26".
    StripSend::changed(*this, mLastGain, "GAIN", float(mSlider->value()));
}

void CompactInputStrip::on_buttonMute_clicked(bool checked)
{
    // Stored even while the strip is disabled; apply alone decides about sending, so the value
    // goes out with the first apply after enabling.
    saveValue("MUTE", checked);
    apply();
}

void CompactInputStrip::on_slider_valueChanged(int value)
{
    saveValue("GAIN", value);
    apply();
}

void CompactInputStrip::in_widgetPushButtonGroup2_buttonStateChanged(PushButtonS1M2::ButtonID button, bool state)
{
    Q_UNUSED(button)
    Q_UNUSED(state)
}

int CompactInputStrip::scaledPointSize(int height, double share) const
{
    // Truncated, then held at 1 because QFont refuses a point size of 0 or less: a suitable size
    // of 14 at share 0.4 gives 5.6 and so 5, while 2 gives 0.8 and so 1.
    return std::max(1, int(share * GlobalFont::instance().getSuitablePointSize(mFont, height)));
}

void CompactInputStrip::fitNameFont()
{
    QFont font = mFont;
    font.setPointSize(scaledPointSize(mLineEdit->width(), 0.4));
    mLineEdit->setFont(font);
}

QString CompactInputStrip::toggleStyle(double radius, const char* checkedColour)
{
    // Hover adds only a border, so a checked button under the pointer keeps its checked colours.
    // The precision of -1 writes the radius in its shortest exact form: 7.5 gives "7.5px".
    return QString("QPushButton {   color: rgb(161, 161, 161);   background-color: rgb(60, 60, 60);   "
                   "border-radius: %1px;}"
                   "QPushButton:checked {   color: rgb(229, 229, 229);   background-color: %2;}"
                   "QPushButton:hover {   border: 2px solid gray;}")
        .arg(QString::number(radius, 'g', -1), QLatin1String(checkedColour));
}
