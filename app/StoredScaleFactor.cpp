/*
 * Reads the stored factor and lets through only an offered one: read fetches the value, fromValue
 * converts and tests it, and isOffered compares it with the steps.
 */
#include "app/StoredScaleFactor.h"

#include <QSettings>
#include <QVariant>

#include <cmath>

namespace {

const char* const kKey = "ScaleFactor";

} // namespace

const QList<double>& StoredScaleFactor::offeredSteps()
{
    static const QList<double> steps { 1.0, 1.25, 1.5, 1.75, 2.0, 2.25 };
    return steps;
}

bool StoredScaleFactor::isOffered(double factor)
{
    for (double step : offeredSteps()) {
        if (std::abs(step - factor) < 1e-6)
            return true;
    }
    return false;
}

double StoredScaleFactor::read(double fallback)
{
    return fromValue(QSettings().value(kKey), fallback);
}

bool StoredScaleFactor::isChosen()
{
    // No offered step is negative, so getting this back means that nothing usable is stored.
    const double none = -1.0;
    return read(none) != none;
}

double StoredScaleFactor::fromValue(const QVariant& value, double fallback)
{
    bool ok = false;
    // A missing key gives an invalid value, which fails to convert here.
    const float factor = value.toFloat(&ok);
    if (!ok || !std::isfinite(factor) || !isOffered(double(factor)))
        return fallback;
    return double(factor);
}
