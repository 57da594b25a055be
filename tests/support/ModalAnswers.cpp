/*
 * Answers modal widgets from a queue while the code under test sits in its own exec(). A timer,
 * driven by that nested event loop, looks for the active pop-up or modal and takes the first
 * queued answer once its condition holds. The answer then runs from a queued call rather than
 * inside the poll, so the poll can go on to serve a modal which that answer opens. The static
 * functions build the closures that are queued as answers and conditions.
 */
#include "support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

ModalAnswers::ModalAnswers(QObject* parent)
    : QObject(parent)
{
    mTimer.setInterval(10);
    connect(&mTimer, &QTimer::timeout, this, &ModalAnswers::poll);
    mTimer.start();
}

ModalAnswers& ModalAnswers::then(const Answer& answer)
{
    // An empty condition tests as false in poll(), so this answer goes to the first modal that
    // appears.
    return then(answer, Condition());
}

ModalAnswers& ModalAnswers::then(const Answer& answer, const Condition& when)
{
    mAnswers.append({ answer, when });
    return *this;
}

ModalAnswers& ModalAnswers::thenMenuEntry(const QString& dataOrText)
{
    // Both closures search for the same entry, so a different menu opening first makes the answer
    // wait instead of being used up on it.
    return then(menuEntry(dataOrText), hasMenuEntry(dataOrText));
}

namespace {

QAction* menuAction(QWidget* modal, const QString& dataOrText)
{
    auto* menu = qobject_cast<QMenu*>(modal);
    if (!menu)
        return nullptr;
    // The match is exact and the first hit wins; text() still holds any "&" mnemonic, so the
    // caller must give it too.
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == dataOrText || action->text() == dataOrText)
            return action;
    }
    return nullptr;
}

constexpr int kPatienceTicks = 1000; // 10 s of 10 ms polls

} // namespace

void ModalAnswers::poll()
{
    // Until the handed-on answer begins, its modal is not yet in mAnswering, and another poll
    // would spend the next answer on it.
    if (mAnswerPending)
        return;
    // A pop-up comes first: a menu opened from a modal dialog has to be dealt with before the
    // dialog beneath it.
    QWidget* modal = QApplication::activePopupWidget();
    if (!modal)
        modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || mAnswering.contains(modal))
        return;
    if (mAnswers.isEmpty()) {
        ++mUnexpected;
        qWarning("ModalAnswers::poll //no answer left for a %s: rejected", modal->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    const Queued& next = mAnswers.first();
    // Only polls that find a modal failing the condition count: the first 999 return, the 1000th
    // gives up. The dropped answer leaves the queue without raising mGiven.
    if (next.when && !next.when(modal)) {
        if (++mWaitedTicks < kPatienceTicks)
            return;
        qWarning("ModalAnswers::poll //gave up waiting on a %s: rejected", modal->metaObject()->className());
        // This ends the life of the entry that next refers to, so next must not be used from here
        // on.
        mAnswers.removeFirst();
        mWaitedTicks = 0;
        modal->close();
        return;
    }
    mWaitedTicks = 0;
    const Answer answer = mAnswers.takeFirst().answer;
    ++mGiven;
    mAnsweredClasses.append(modal->metaObject()->className());
    // The answer runs outside this poll: a timer does not fire again while
    // its own timeout is still being handled, so a modal that the answer
    // opens (a menu entry that asks a question) would never be polled.
    mAnswerPending = true;
    // The QPointer turns null if the modal is destroyed before the queued call runs; the answer is
    // then skipped, though already counted as given.
    QMetaObject::invokeMethod(
        this,
        [this, answer, target = QPointer<QWidget>(modal)] {
            // Cleared before the answer runs, not after, because the answer may block in a nested
            // exec() that needs polling.
            mAnswerPending = false;
            if (!target)
                return;
            // A plain copy of the pointer: if the answer deletes the modal, target becomes null
            // and removeOne could no longer find the entry. The copy is only compared afterwards,
            // not dereferenced.
            QWidget* const answered = target;
            mAnswering.append(answered);
            answer(answered);
            mAnswering.removeOne(answered);
        },
        Qt::QueuedConnection);
}

ModalAnswers::Answer ModalAnswers::click(const QString& objectName)
{
    return [objectName](QWidget* modal) {
        auto* button = modal->findChild<QAbstractButton*>(objectName);
        if (!button) {
            qWarning("ModalAnswers::click //no button %s", qPrintable(objectName));
            return;
        }
        clickButton(button);
    };
}

void ModalAnswers::clickButton(QAbstractButton* button)
{
    // The middle suits a push button, but in a check box stretched wider than its label it can lie
    // beyond the part that takes clicks.
    QPoint point = button->rect().center();
    QStyleOptionButton option;
    // Gives the style the button's rectangle and layout direction, on which the indicator's
    // position depends.
    option.initFrom(button);
    if (qobject_cast<QCheckBox*>(button))
        point = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button).center();
    else if (qobject_cast<QRadioButton*>(button))
        point = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

ModalAnswers::Answer ModalAnswers::closeButton()
{
    return click("closeButton");
}

ModalAnswers::Answer ModalAnswers::key(Qt::Key key)
{
    return [key](QWidget* modal) { QTest::keyClick(modal, key); };
}

ModalAnswers::Answer ModalAnswers::done(int result)
{
    return [result](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(result);
    };
}

ModalAnswers::Answer ModalAnswers::chooseFile(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            qWarning("ModalAnswers::chooseFile //not a file dialog: %s", modal->metaObject()->className());
            return;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the file name field, as a user gives it: selectFile leaves
        // that field alone once the field has the focus.
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            name->setText(path);
        else
            dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // still reaches the file dialog's version.
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the choice
    };
}

ModalAnswers::Answer ModalAnswers::menuEntry(const QString& dataOrText)
{
    return [dataOrText](QWidget* modal) {
        QAction* action = menuAction(modal, dataOrText);
        if (!action) {
            qWarning("ModalAnswers::menuEntry //no entry %s in a %s", qPrintable(dataOrText),
                modal->metaObject()->className());
            return;
        }
        // The cast holds because menuAction finds an action only in a QMenu.
        auto* menu = static_cast<QMenu*>(modal);
        const QPoint centre = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, centre);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, centre);
    };
}

ModalAnswers::Condition ModalAnswers::hasMenuEntry(const QString& dataOrText)
{
    return [dataOrText](QWidget* modal) { return menuAction(modal, dataOrText) != nullptr; };
}

ModalAnswers::Answer ModalAnswers::all(const QList<Answer>& answers)
{
    // Every answer gets the same pointer, so one that destroys the modal has to come last.
    return [answers](QWidget* modal) {
        for (const Answer& answer : answers)
            answer(modal);
    };
}
