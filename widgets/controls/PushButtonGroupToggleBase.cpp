/*
 * Keeps a set of independent toggles in step with one picture. A click slot calls buttonClicked,
 * then setState updates the mask, the picture, the button's checked flag and, if asked, emits
 * stateChanged. On gesture buttons eventFilter swallows mouse releases and the single-shot timer
 * decides between single and double; a left single click then re-enters the normal path through
 * click().
 */
#include "widgets/controls/PushButtonGroupToggleBase.h"

#include "widgets/controls/PushButtonGroupPictureSet.h"

#include <QMouseEvent>
#include <QPushButton>

namespace {

// "LeftButtonSingle" ... "MiddleButtonDouble"; empty for other mouse buttons.
QString gestureWord(int mouseButton, const QString& clicks)
{
    switch (mouseButton) {
    case Qt::LeftButton:
        return "LeftButton" + clicks;
    case Qt::RightButton:
        return "RightButton" + clicks;
    case Qt::MiddleButton:
        return "MiddleButton" + clicks;
    default:
        return QString();
    }
}

} // namespace

PushButtonGroupToggleBase::PushButtonGroupToggleBase(
    QWidget* parent, int pictureSetNumber, const FontReference& font, const QStringList& gestureButtons)
    : PushButtonGroupBase(parent, pictureSetNumber, font, Buttons::Toggles)
{
    mTimer.setObjectName("mTimerGesture");
    mTimer.setSingleShot(true);
    mTimer.setInterval(kGestureInterval);
    connect(&mTimer, &QTimer::timeout, this, &PushButtonGroupToggleBase::endGestureAsSingle);
    // Names that are not in the picture set are skipped; buttons left out of this list get no
    // filter and react to a release at once.
    for (const QString& name : gestureButtons) {
        const int index = buttonIndex(name);
        if (index >= 0)
            buttonAt(index)->installEventFilter(this);
    }
    // Starts with all buttons off and the picture for mask 0, without emitting stateChanged.
    for (const QString& name : pictureSet().buttons)
        setState(name, "0", false);
}

PushButtonGroupToggleBase* PushButtonGroupToggleBase::setState(QString button, QString state, bool emitSignal)
{
    const int index = buttonIndex(button);
    if (index < 0)
        return this;
    const int bit = 1 << index;
    // A failed conversion gives 0, so "" and "abc" mean off, while "1", "2" and "-1" mean on.
    const bool on = state.toInt(nullptr, 10) != 0;
    // With mask 5, turning button 1 on gives 7; turning button 0 off gives 4. Other buttons' bits
    // stay as they were.
    mState = on ? mState | bit : mState & ~bit;
    showPicture(mState);
    // setChecked does not emit clicked, so this can't loop back through the click slots.
    buttonAt(index)->setChecked(on);
    if (emitSignal)
        emit stateChanged(button, state);
    return this;
}

QString PushButtonGroupToggleBase::getState(QString button) const
{
    const int index = buttonIndex(button);
    return index >= 0 && buttonAt(index)->isChecked() ? "1" : "0";
}

void PushButtonGroupToggleBase::buttonClicked(const QString& button, bool checked)
{
    setState(button, checked ? "1" : "0", true);
}

void PushButtonGroupToggleBase::emitMouseClickEvent(const QString&, const QString&)
{
}

// Releases on gesture buttons are held back for the gesture interval: a
// second release in it makes a double click, none makes a single click.
bool PushButtonGroupToggleBase::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    if (event->type() != QEvent::MouseButtonRelease || !button)
        return PushButtonGroupBase::eventFilter(watched, event);

    // The button never sees this release, so it would stay drawn pressed.
    button->setDown(false);
    const int mouseButton = static_cast<QMouseEvent*>(event)->button();
    if (!mTimer.isActive()) {
        mMouseButton = mouseButton;
        mPressedButton = button;
        mTimer.start();
        return true;
    }
    mTimer.stop();
    // A double click needs the same button widget and the same mouse button in both releases.
    if (mouseButton == mMouseButton && button == mPressedButton)
        emitMouseClickEvent(buttonName(button), gestureWord(mMouseButton, "Double"));
    return true;
}

void PushButtonGroupToggleBase::endGestureAsSingle()
{
    if (!mPressedButton)
        return;
    emitMouseClickEvent(buttonName(mPressedButton), gestureWord(mMouseButton, "Single"));
    // click() flips the checked state and emits clicked, which the swallowed release could not do;
    // right and middle clicks are only reported.
    if (mMouseButton == Qt::LeftButton)
        mPressedButton->click();
}
