#pragma once

// User input for the knob tests: mouse, wheel and double-click events sent
// straight to a knob, the way the window system would deliver them.

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace DialInput {

inline void mouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPointF& position)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, const QPointF& position, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonPress, button, position);
}

inline void moveTo(QWidget* widget, const QPointF& position)
{
    QMouseEvent event(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void release(QWidget* widget, const QPointF& position, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseButtonRelease, button, position);
}

// Press at the centre, move `up` pixels upward (negative: downward), release.
inline void drag(QWidget* widget, double up, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF centre = QRectF(widget->rect()).center();
    press(widget, centre, button);
    moveTo(widget, centre - QPointF(0, up));
    release(widget, centre - QPointF(0, up), button);
}

inline void doubleClick(QWidget* widget, const QPointF& position)
{
    mouse(widget, QEvent::MouseButtonDblClick, Qt::LeftButton, position);
}

inline void doubleClick(QWidget* widget)
{
    doubleClick(widget, QRectF(widget->rect()).center());
}

// A wheel turn with the given vertical angle delta; returns whether the
// knob kept the event.
inline bool wheel(QWidget* widget, int angleDelta)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace DialInput
