/*
 * Raises the number at once in follow() but lets it fall there only while no hold runs; endHold()
 * sets it without checking the timer.
 */
#include "widgets/display/PeakReadout.h"

PeakReadout::PeakReadout(int floor)
    : mNumber(floor)
{
    mHold.setSingleShot(true);
    mHold.setInterval(kHoldMs);
}

QColor PeakReadout::colour() const
{
    if (mNumber >= 0)
        return QColor(246, 72, 71);
    if (mNumber >= -8)
        return QColor(186, 113, 68);
    return QColor(161, 161, 161);
}

bool PeakReadout::follow(int displayed)
{
    // An equal level does not restart the hold: with -6 held, -3 shows at once and restarts it, -6
    // or -10 changes nothing.
    if (displayed > mNumber) {
        mHold.start(kHoldMs);
        return setNumber(displayed);
    }
    if (mHold.isActive())
        return false;
    return setNumber(displayed);
}

bool PeakReadout::endHold(int displayed)
{
    return setNumber(displayed);
}

bool PeakReadout::setNumber(int number)
{
    const bool changed = number != mNumber;
    mNumber = number;
    return changed;
}
