/*
 * Reads version texts strictly and compares them as numbers; a text that does not parse makes
 * isNewer() answer false.
 */
#include "update/SoftwareVersion.h"

#include <QRegularExpression>
#include <QVersionNumber>

namespace {

// Digits only, so "1.7.0-rc1", "v1.7" or "1..7" are not taken for versions.
QVersionNumber parsed(const QString& text)
{
    // Nine digits at most keep each number below the int limit of 2147483647.
    static const QRegularExpression pattern(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
    if (!pattern.match(text).hasMatch())
        return QVersionNumber();
    // Trailing zeros are dropped, so 1.6.0 becomes 1.6 and the two compare equal.
    return QVersionNumber::fromString(text).normalized();
}

} // namespace

bool SoftwareVersion::isReadable(const QString& text)
{
    return !parsed(text).isNull();
}

bool SoftwareVersion::isNewer(const QString& candidate, const QString& installed)
{
    if (!isReadable(candidate) || !isReadable(installed))
        return false;
    return QVersionNumber::compare(parsed(candidate), parsed(installed)) > 0;
}
