#include "support/Wheel.h"

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

void sendWheel(QWidget* widget, QPoint position, int angleDelta)
{
    QWheelEvent wheel(QPointF(position), QPointF(widget->mapToGlobal(position)), QPoint(), QPoint(0, angleDelta),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent would clear the spontaneous mark; QTest delivers its own
    // spontaneous events through notify the same way.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(widget, &wheel);
}

void WheelCountingPage::wheelEvent(QWheelEvent* event)
{
    ++wheels;
    event->accept();
}
