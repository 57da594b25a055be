/*
 * Watches the strip, its name field and the button through one event filter, and turns hover,
 * press and move events into starts of a single-shot timer or hiding of the button. The timer's
 * timeout is what shows the button. The mActive callback is asked again at each stage, because the
 * strip's state can change while a delay or a queued check is pending.
 */
#include "strips/StripCloseButton.h"

#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shared by the sheet's selectors and the constructor's setProperty; the look applies only while
// both use the same name.
const char* const kLookProperty = "stripClose";

} // namespace

const QString& StripCloseButton::hostRules()
{
    static const QString rules = QStringLiteral("QPushButton[%1=\"true\"] {   background-color: transparent;"
                                                "   image: url(:/Icon/WidgetCloseBlack.png);}"
                                                "QPushButton[%1=\"true\"]:hover {   border: 2px solid rgb(46, 46, 46);"
                                                "   border-radius: 3px;}")
                                     .arg(QLatin1String(kLookProperty));
    return rules;
}

StripCloseButton::StripCloseButton(QWidget* strip, QLineEdit* nameField, std::function<bool()> active,
                                   QPushButton* button)
    : QObject(strip)
    , mStrip(strip)
    , mNameField(nameField)
    , mButton(button ? button : new QPushButton(strip))
    , mActive(std::move(active))
{
    if (!button)
        mButton->setObjectName(QStringLiteral("pushButtonClose"));
    mButton->setParent(strip);
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setProperty(kLookProperty, true);
    // Qt sends HoverEnter and HoverLeave only to widgets with this attribute, and the filter
    // depends on them.
    mButton->setAttribute(Qt::WA_Hover);
    mNameField->setAttribute(Qt::WA_Hover);
    mButton->hide();
    mTimer.setSingleShot(true);
    mTimer.setInterval(HoverDelayMs);
    connect(&mTimer, &QTimer::timeout, this, &StripCloseButton::in_mTimer_timeout);
    connect(mButton, &QPushButton::clicked, this, &StripCloseButton::in_mButton_clicked);
    strip->installEventFilter(this);
    nameField->installEventFilter(this);
    mButton->installEventFilter(this);
}

void StripCloseButton::placeOver(const QRect& nameField, Truncate truncate)
{
    // A field at x 10, 100 wide and 25 high gives side 12 and right end 110. The distance is 15.6,
    // so Distance yields 110 - 15 = 95 and Position yields int(94.4) = 94.
    const int side = int(nameField.height() / 100.0 * 50);
    const int right = nameField.x() + nameField.width();
    const int x = truncate == Truncate::Distance ? right - int(1.3 * side) : int(right - 1.3 * side);
    mButton->setGeometry(x, nameField.y() + (nameField.height() - side) / 2, side, side);
}

bool StripCloseButton::eventFilter(QObject* watched, QEvent* event)
{
    if (!mActive())
        return QObject::eventFilter(watched, event);
    if (watched == mNameField || watched == mButton) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            if (mButton->isHidden())
                mTimer.start();
            // Consumes the event, so the watched widget's own hover handling does not run.
            return true;
        case QEvent::HoverLeave:
            // Crossing from field to button leaves one before entering the other; waiting a turn
            // lets underMouse() settle, so the button does not flicker.
            QTimer::singleShot(0, mStrip, [this] {
                if (!mNameField->underMouse() && !mButton->underMouse())
                    hideButton();
            });
            break;
        case QEvent::MouseButtonPress:
            if (watched == mNameField && mNameField->isEnabled())
                hideButton();
            break;
        default:
            break;
        }
    } else if (watched == mStrip && event->type() == QEvent::Move) {
        QTimer::singleShot(0, mStrip, [this] {
            if (mActive() && cursorOverNameField())
                mTimer.start();
        });
    }
    return QObject::eventFilter(watched, event);
}

bool StripCloseButton::cursorOverNameField() const
{
    return mNameField->rect().contains(mNameField->mapFromGlobal(QCursor::pos()));
}

void StripCloseButton::hideButton()
{
    // Without this, a delay still running would show the button after the cursor has left.
    mTimer.stop();
    mButton->hide();
}

void StripCloseButton::in_mTimer_timeout()
{
    if (mActive())
        mButton->show();
}

void StripCloseButton::in_mButton_clicked()
{
    emit hideRequested();
    mButton->hide();
}
