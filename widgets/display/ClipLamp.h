#pragma once

#include <QRect>
#include <QTimer>

// The clip lamp of a level meter: lit by the device's clip code, dark again
// when its 5 s hold ends or the user double-clicks it.
class ClipLamp
{
public:
    static constexpr int kHoldMs = 5000;

    ClipLamp();
    ClipLamp(const ClipLamp&) = delete;
    ClipLamp& operator=(const ClipLamp&) = delete;

    bool isLit() const { return mLit; }
    // Lights the lamp and restarts the hold. Returns whether it was dark.
    bool light();
    // Returns whether it was lit.
    bool turnOff();

    // Single shot; its owner connects the timeout to the slot that ends the hold.
    QTimer& holdTimer() { return mHold; }
    const QTimer& holdTimer() const { return mHold; }

    QRect rect() const { return mRect; }
    void setRect(const QRect& rect) { mRect = rect; }

private:
    bool mLit = false;
    QTimer mHold;
    QRect mRect;
};
