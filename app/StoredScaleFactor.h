#pragma once

class QVariant;

// The user's size factor ("ScaleFactor" in the per-user settings store) as
// windows size themselves from it. A value that is not a number, not above 0
// or absurdly large would make a window of no size or overflow an integer
// size, so it counts as the caller's fallback.
class StoredScaleFactor
{
public:
    static constexpr double kLargest = 10.0;

    // The factor in the per-user settings store, read with a short-lived
    // QSettings.
    static double read(double fallback);
    // The factor a stored value gives.
    static double fromValue(const QVariant& value, double fallback);
};
