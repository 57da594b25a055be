#pragma once

#include <QPoint>
#include <QWidget>

// Turns the wheel over a widget the way the window system does: the event is
// spontaneous, so Qt hands an ignored wheel on to the parents (a page behind
// a combo box scrolls). angleDelta is in eighths of a degree (120 = one step).
void sendWheel(QWidget* widget, QPoint position, int angleDelta);

// A page behind a widget under test that counts the wheel events reaching it.
class WheelCountingPage : public QWidget
{
public:
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override;
};
