/*
 * Sends synthetic hover and mouse events straight to one window. The pointer is remembered in
 * global coordinates only, and its window position is worked out for each press, move and release,
 * so it stays right when the window itself moves during a drag.
 */
#include "support/WindowPointer.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>

WindowPointer::WindowPointer(QWidget* window)
    : mWindow(window)
{
}

void WindowPointer::hover(QPointF local)
{
    // hover() gives the pointer its place, so it comes before press() and moveBy(), which start
    // from mGlobal.
    mGlobal = mWindow->mapToGlobal(local);
    sendHover(local);
}

void WindowPointer::press(Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, local(), local(), mGlobal, button, button, Qt::NoModifier);
    QApplication::sendEvent(mWindow, &event);
}

void WindowPointer::moveBy(QPointF delta)
{
    mGlobal += delta;
    sendHover(local());
}

void WindowPointer::release()
{
    // The buttons still held are none, as the event describes the state after the release.
    QMouseEvent event(QEvent::MouseButtonRelease, local(), local(), mGlobal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mWindow, &event);
}

void WindowPointer::drag(QPointF from, QPointF delta)
{
    hover(from);
    press();
    moveBy(delta);
    release();
}

QPointF WindowPointer::local() const
{
    return mGlobal - QPointF(mWindow->mapToGlobal(QPoint(0, 0)));
}

void WindowPointer::sendHover(QPointF local)
{
    QHoverEvent event(QEvent::HoverMove, local, mGlobal, local);
    QApplication::sendEvent(mWindow, &event);
}
