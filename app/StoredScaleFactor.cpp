#include "app/StoredScaleFactor.h"

#include <QSettings>
#include <QVariant>

double StoredScaleFactor::read(double fallback)
{
    return fromValue(QSettings().value("ScaleFactor"), fallback);
}

double StoredScaleFactor::fromValue(const QVariant& value, double fallback)
{
    bool ok = false;
    const float factor = value.toFloat(&ok);
    if (!ok || !(factor > 0.0f) || factor > kLargest)
        return fallback;
    return double(factor);
}
