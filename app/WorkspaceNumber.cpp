/*
 * Turns a stored value into a checked double: one overload loads the value and hands it to the
 * other, so both apply one rule.
 */
#include "app/WorkspaceNumber.h"

#include "app/WorkspaceObserver.h"

#include <QDebug>
#include <QVariant>

#include <cmath>

double WorkspaceNumber::read(WorkspaceObserver& observer, QAnyStringView key, double low, double high, double byDefault)
{
    return read(observer, key, observer.loadValue(key), low, high, byDefault);
}

double WorkspaceNumber::read(const WorkspaceObserver& observer, QAnyStringView key, const QVariant& stored, double low,
                             double high, double byDefault)
{
    bool readable = false;
    const double number = stored.toDouble(&readable);
    // Both bounds are inclusive; the finite test still matters when a bound is itself infinite.
    if (readable && std::isfinite(number) && number >= low && number <= high)
        return number;
    // With no workspace open, loadValue's 0 gets here if the range excludes it, as 1..10 does, and
    // gives the default silently.
    if (!observer.holdsStoredValue(stored))
        return byDefault;
    qWarning().noquote() << QStringLiteral("WorkspaceNumber::read //%1/%2 \"%3\" is not a number in %4..%5, "
                                           "its default %6 taken")
                                .arg(observer.groupName(), key.toString(), stored.toString())
                                .arg(low)
                                .arg(high)
                                .arg(byDefault);
    return byDefault;
}
