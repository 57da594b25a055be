/*
 * Pairs a lit flag with a single-shot timer whose expiry leaves the flag set until turnOff() runs.
 */
#include "widgets/display/ClipLamp.h"

ClipLamp::ClipLamp()
{
    mHold.setSingleShot(true);
    mHold.setInterval(kHoldMs);
}

bool ClipLamp::light()
{
    mHold.start(kHoldMs);
    const bool wasDark = !mLit;
    mLit = true;
    return wasDark;
}

bool ClipLamp::turnOff()
{
    const bool wasLit = mLit;
    mLit = false;
    return wasLit;
}
