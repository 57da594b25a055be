#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QAction;
class QMenu;

#include <functional>

class QAbstractButton;
class QWidget;

// The one way tests answer modal dialogs (message boxes, file dialogs, any
// exec(), and menus run by QMenu::exec): the code under test runs its real
// exec(), and while the answers object lives a 10 ms poll hands every visible
// active pop-up menu or modal widget to the next queued answer. An answer acts as a user would (clicks a button, types,
// picks a file); an answer that leaves the dialog open lets the next answer
// act on it too. A modal widget that appears when no answer is left is
// rejected and counted, so a test never hangs on an unexpected question.
//
//   ModalAnswers answers;
//   answers.then(ModalAnswers::click("PushButton2"));
//   QCOMPARE(selector.deleteSomething(), ...);
//   QVERIFY(answers.allGiven());
class ModalAnswers : public QObject
{
public:
    using Answer = std::function<void(QWidget* modal)>;
    using Condition = std::function<bool(QWidget* modal)>;

    explicit ModalAnswers(QObject* parent = nullptr);

    ModalAnswers& then(const Answer& answer);
    // An answer that waits until the active modal meets the condition (for
    // example a submenu that opens a moment after its entry was clicked); after
    // 10 s of waiting the modal is rejected and the answer dropped.
    ModalAnswers& then(const Answer& answer, const Condition& when);
    // Waits for a pop-up menu with that entry (data or text) and clicks it.
    ModalAnswers& thenMenuEntry(const QString& dataOrText);

    bool allGiven() const { return mAnswers.isEmpty(); }
    int given() const { return mGiven; }
    int unexpected() const { return mUnexpected; }
    // The class names of the modal widgets answered so far, in order.
    const QStringList& answeredClasses() const { return mAnsweredClasses; }

    // A left click on the modal's child button of that object name.
    static Answer click(const QString& objectName);
    // The title-bar close button of a frameless window.
    static Answer closeButton();
    // A key press (Escape, Return ...) on the modal.
    static Answer key(Qt::Key key);
    // Ends a QDialog with a result directly.
    static Answer done(int result);
    // Picks a file in a QFileDialog and accepts it; an empty path cancels.
    static Answer chooseFile(const QString& path);
    // Clicks the entry of a pop-up menu whose data or text is the given text
    // (a disabled entry takes no click: the menu stays open).
    static Answer menuEntry(const QString& dataOrText);
    // True for a pop-up menu with an entry of that data or text.
    static Condition hasMenuEntry(const QString& dataOrText);
    // Runs answers one after the other on the same modal.
    static Answer all(const QList<Answer>& answers);

    // Clicks a button where a user would: a check box or radio button on its
    // indicator, any other button in its middle.
    static void clickButton(QAbstractButton* button);

private:
    void poll();

    struct Queued {
        Answer answer;
        Condition when;
    };

    QTimer mTimer;
    QList<Queued> mAnswers;
    // An answer handed on by the poll and not yet begun.
    bool mAnswerPending = false;
    // The modals whose answers are running. An answer may spin the event loop
    // (a simulated mouse move does), and a poll meanwhile must not hand the
    // same, still open modal to the next answer; a modal the answer opens
    // (a question asked by a menu entry) is another widget and is answered.
    QList<QWidget*> mAnswering;
    int mWaitedTicks = 0;
    QStringList mAnsweredClasses;
    int mGiven = 0;
    int mUnexpected = 0;
};
