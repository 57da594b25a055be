#include "support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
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
    mAnswers.append(answer);
    return *this;
}

void ModalAnswers::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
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
    const Answer answer = mAnswers.takeFirst();
    ++mGiven;
    mAnsweredClasses.append(modal->metaObject()->className());
    answer(modal);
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
    QPoint point = button->rect().center();
    QStyleOptionButton option;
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
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog checks the choice
    };
}

ModalAnswers::Answer ModalAnswers::all(const QList<Answer>& answers)
{
    return [answers](QWidget* modal) {
        for (const Answer& answer : answers)
            answer(modal);
    };
}
