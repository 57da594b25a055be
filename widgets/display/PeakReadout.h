#pragma once

#include <QColor>
#include <QRect>
#include <QTimer>

// The number above a meter's bar: the highest level shown, held for 2 s after
// each new high, otherwise following the level shown at each new value.
class PeakReadout
{
public:
    static constexpr int kHoldMs = 2000;

    explicit PeakReadout(int floor);
    PeakReadout(const PeakReadout&) = delete;
    PeakReadout& operator=(const PeakReadout&) = delete;

    int number() const { return mNumber; }
    QString text() const { return QString::number(mNumber); }
    // Grey below -8 dB, amber from -8 dB up, red at 0 dB.
    QColor colour() const;

    // A new value has made the meter show displayed. Returns whether the
    // number changed.
    bool follow(int displayed);
    // The hold is over: the number shows displayed. Returns whether it changed.
    bool endHold(int displayed);

    // Single shot; its owner connects the timeout to the slot that ends the hold.
    QTimer& holdTimer() { return mHold; }
    const QTimer& holdTimer() const { return mHold; }

    QRect rect() const { return mRect; }
    void setRect(const QRect& rect) { mRect = rect; }

private:
    bool setNumber(int number);

    int mNumber;
    QTimer mHold;
    QRect mRect;
};
