#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QWidget;

// The one way tests answer modal dialogs (message boxes, file dialogs, any
// exec()): the code under test runs its real exec(), and while the answers
// object lives a 10 ms poll hands every visible active modal widget to the
// next queued answer. An answer acts as a user would (clicks a button, types,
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

    explicit ModalAnswers(QObject* parent = nullptr);

    ModalAnswers& then(const Answer& answer);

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
    // Runs answers one after the other on the same modal.
    static Answer all(const QList<Answer>& answers);

    // Clicks a button where a user would: a check box or radio button on its
    // indicator, any other button in its middle.
    static void clickButton(QAbstractButton* button);

private:
    void poll();

    QTimer mTimer;
    QList<Answer> mAnswers;
    QStringList mAnsweredClasses;
    int mGiven = 0;
    int mUnexpected = 0;
};
