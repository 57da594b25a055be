#pragma once

#include <QPointF>

class QWidget;

// Drives a window the way the window system does for drags: hover moves
// carry the pointer's window and global positions (what FramelessWindow
// follows), presses and releases go to the window itself.
class WindowPointer
{
public:
    explicit WindowPointer(QWidget* window);

    // Puts the pointer at a window position (no button held).
    void hover(QPointF local);
    void press(Qt::MouseButton button = Qt::LeftButton);
    // Moves the pointer by delta from where it is, in global coordinates.
    void moveBy(QPointF delta);
    void release();
    void drag(QPointF from, QPointF delta);

private:
    QPointF local() const;
    void sendHover(QPointF local);

    QWidget* mWindow;
    QPointF mGlobal;
};
