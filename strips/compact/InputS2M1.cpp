/*
 * Runs a strip whose own settings, the microphone type and 48V, are added to the gain and mute of
 * its base. A click updates the buttons, stores the value and calls apply; the send hooks then
 * read the buttons, not the store, and compare each value with its cache. A load goes the other
 * way: showOwnStored puts the stored values into the buttons without raising click signals. The
 * buttons must therefore show the right state before apply runs.
 */
#include "strips/compact/InputS2M1.h"

#include "device/R74Words.h"
#include "widgets/controls/HSliderS2M1.h"
#include "widgets/display/StyleSheet.h"
#include "widgets/display/VolumeMeterS2M1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const BlackIcon = ":/Icon/VerticalRoundedRectBlack.png";
const char* const GreenIcon = ":/Icon/VerticalRoundedRectGreen.png";

// formName is the object name only during construction; the constructor then renames the button to
// type, the word stored and sent as "MIC".
struct MicButton {
    const char* formName;
    const char* text;
    const char* type;
};

// Entry i belongs to mMicButtons[i]: the constructor and showMicType pair the two by index. The
// order here is also the order on screen, left to right.
const MicButton MicButtons[] = {
    { "buttonMic1", "Mic 1", "Mic1" },
    { "buttonMic35", "Mic-3.5", "Mic35" },
    { "buttonMicHP", "Mic-HP", "MicHP" },
};

QString micStyle(double paddingLeft)
{
    return QString("QPushButton {   color: rgb(161, 161, 161);   background-color: transparent;   "
                   "text-align: left;   padding-left: %1px;}"
                   "QPushButton:hover {   color: rgb(255, 255, 255);}")
        .arg(QString::number(paddingLeft, 'g', -1));
}

} // namespace

InputS2M1::InputS2M1(QWidget* parent, const QString& name)
    : CompactInputStrip(parent, name, { "InputS2M1", "IN 1", QSize(226, 60) })
{
    mButton48V = new QPushButton(QCoreApplication::translate("InputS2M1", "48V"), frame());
    mButton48V->setObjectName("button48V");
    mButton48V->setCheckable(true);
    mVolume = new VolumeMeterS2M1(frame());
    mVolume->setObjectName("volume");
    for (const MicButton& mic : MicButtons) {
        auto* button = new QPushButton(QCoreApplication::translate("InputS2M1", mic.text), frame());
        button->setObjectName(mic.formName);
        button->setCheckable(true);
        mMicButtons.append(button);
    }
    // Checked before the buttons join the exclusive group, which takes over an already checked
    // button as its current choice.
    showMicType(R74Words::defaultMicrophone());
    // From here on the object name is the "MIC" value: micType and the click handler read it back,
    // so another name would change what is stored and sent.
    for (int i = 0; i < mMicButtons.size(); ++i)
        mMicButtons[i]->setObjectName(MicButtons[i].type);
    mMicGroup = new QButtonGroup(this);
    mMicGroup->setExclusive(true);
    for (QPushButton* button : std::as_const(mMicButtons))
        mMicGroup->addButton(button);
    // buttonClicked and clicked fire for clicks, not for setChecked, so showMicType and
    // showOwnStored can set the buttons without storing or applying.
    connect(mMicGroup, &QButtonGroup::buttonClicked, this, &InputS2M1::in_micGroup_buttonClicked);
    connect(mButton48V, &QPushButton::clicked, this, &InputS2M1::on_button48V_clicked);
}

InputS2M1::~InputS2M1()
{
    // Cuts the signals while the object is still a whole InputS2M1; the group, a child of this, is
    // deleted later by the QObject base.
    disconnect(mMicGroup, nullptr, this, nullptr);
    disconnect(mButton48V, nullptr, this, nullptr);
}

InputS2M1& InputS2M1::hideMicType()
{
    for (QPushButton* button : std::as_const(mMicButtons))
        button->hide();
    return *this;
}

QString InputS2M1::micType() const
{
    // Null while no button is checked, which gives an empty type.
    QAbstractButton* checked = mMicGroup->checkedButton();
    return checked ? checked->objectName() : QString();
}

// Every icon black, then the named type checked and green; a type that is
// none of the three leaves the check where it is.
void InputS2M1::showMicType(const QString& type)
{
    for (QPushButton* button : std::as_const(mMicButtons))
        button->setIcon(QIcon(BlackIcon));
    for (int i = 0; i < mMicButtons.size(); ++i) {
        if (type == QLatin1String(MicButtons[i].type)) {
            // In the exclusive group this also unchecks the previous button. The icons have no
            // such link, hence the black pass over all of them first.
            mMicButtons[i]->setChecked(true);
            mMicButtons[i]->setIcon(QIcon(GreenIcon));
            return;
        }
    }
}

void InputS2M1::in_micGroup_buttonClicked(QAbstractButton* button)
{
    const QString type = button->objectName();
    // The click has already moved the check; this call brings the icons into line.
    showMicType(type);
    saveValue("MIC", type);
    apply();
}

void InputS2M1::on_button48V_clicked(bool checked)
{
    saveValue("48V", checked);
    apply();
}

StripLoad::Defaults InputS2M1::ownDefaults() const
{
    return { { "MIC", R74Words::defaultMicrophone() }, { "48V", false } };
}

void InputS2M1::showOwnStored()
{
    showMicType(StripLoad::storedMicrophone(*this));
    mButton48V->setChecked(loadValue("48V").toBool());
}

void InputS2M1::resetOwnCaches()
{
    mLastMic.reset();
    mLast48V.reset();
}

void InputS2M1::sendBeforeMute()
{
    StripSend::changed(*this, mLastMic, "MIC", micType());
}

void InputS2M1::sendAfterMute()
{
    // Sent as 1 or 0, while the store keeps the same state as a boolean.
    StripSend::changed(*this, mLast48V, "48V", int(mButton48V->isChecked()));
}

void InputS2M1::resizeEvent(QResizeEvent* event)
{
    CompactInputStrip::resizeEvent(event);
    const float w = width() / 100.0f;
    const float h = height() / 100.0f;
    // right() is x + width - 1, so neighbours share one pixel column. At 226x60 the name field is
    // 29 wide and 48V starts at x 28, 27 wide; MUTE sits below it and ends at 54, and the slider
    // and meter start at 54 + 11 = 65.
    nameEdit()->setGeometry(0, 0, int(13 * w), height());
    mButton48V->setGeometry(nameEdit()->geometry().right(), int(20 * h), int(12 * w), int(25 * h));
    muteButton()->setGeometry(mButton48V->geometry().left(), int(55 * h), int(12 * w), int(25 * h));
    const int controlsX = muteButton()->geometry().right() + int(5 * w);
    slider()->setGeometry(controlsX, int(10 * h), int(70 * w), int(20 * h));
    mVolume->setGeometry(controlsX, int(33 * h), int(70 * w), int(35 * h));
    int micX = muteButton()->geometry().right();
    for (QPushButton* button : std::as_const(mMicButtons)) {
        button->setGeometry(micX, int(76 * h), int(20 * w), int(20 * h));
        micX = button->geometry().right() + int(5 * w);
    }

    fitNameFont();
    QFont toggles = layoutFont();
    // Font sizes follow the heights just assigned, so they must come after the setGeometry calls.
    toggles.setPointSize(scaledPointSize(mButton48V->height(), 0.7));
    mButton48V->setFont(toggles);
    muteButton()->setFont(toggles);
    QFont mics = layoutFont();
    mics.setPointSize(scaledPointSize(mMicButtons.first()->height(), 0.8));

    const double radius = 5.0 * height() / 100.0;
    StyleSheet::set(muteButton(), toggleStyle(radius, "rgb(149, 40, 37)"));
    StyleSheet::set(mButton48V, toggleStyle(radius, "rgb(234, 78, 80)"));
    // The padding and the icon width are both a fifth of the button's width, 9 px for a 45 px
    // button, so the text keeps clear of the icon.
    const QString style = micStyle(0.2 * mMicButtons.first()->width());
    for (QPushButton* button : std::as_const(mMicButtons)) {
        button->setFont(mics);
        StyleSheet::set(button, style);
        button->setIconSize(QSize(int(0.2 * button->width()), int(0.8 * button->height())));
    }
}
