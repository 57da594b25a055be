#pragma once

#include <QList>

class QVariant;

// The user's size factor ("ScaleFactor" in the per-user settings store) as
// windows size themselves from it. Only the factors the System page offers
// count: any other value (not a number, 0, negative, huge, a factor between
// two steps) would size windows as the program never shows them, so it counts
// as the caller's fallback.
class StoredScaleFactor
{
public:
    static constexpr double kDefault = 1.5;

    // The factors the System page offers, smallest first.
    static const QList<double>& offeredSteps();
    static bool isOffered(double factor);

    // The factor in the per-user settings store, read with a short-lived
    // QSettings.
    static double read(double fallback);
    // Whether the store holds a factor the user chose (an offered one).
    static bool isChosen();
    // The factor a stored value gives.
    static double fromValue(const QVariant& value, double fallback);
};
