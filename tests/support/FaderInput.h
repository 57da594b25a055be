#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

// Input for the faders' slider and value box as the user gives it.
namespace FaderInput {

inline QLineEdit* box(QWidget* fader)
{
    return fader->findChild<QLineEdit*>("mLineEdit");
}

inline QSlider* slider(QWidget* fader)
{
    return fader->findChild<QSlider*>("mSlider");
}

inline void wheel(QWidget* target, int delta)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Replaces the box's text as typed keys and ends with Return.
inline void type(QWidget* fader, const QString& text)
{
    QLineEdit* edit = box(fader);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // QTest has no key for "∞"; insert() goes through the validator as typing does.
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(edit, QString(c));
        else
            edit->insert(QString(c));
    }
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace FaderInput
