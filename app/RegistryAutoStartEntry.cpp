/*
 * Keeps one value per application name under the current user's Run key, whose commands Windows
 * starts at logon.
 */
#include "app/RegistryAutoStartEntry.h"

#include <QSettings>

namespace {

const char* const kRunKey = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

} // namespace

bool RegistryAutoStartEntry::write(const QString& applicationName, const QString& applicationPath)
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    // The quotes keep a path with spaces together as one program name.
    run.setValue(applicationName, QStringLiteral("\"%1\"").arg(applicationPath));
    // Writes out now, so that status() covers this change.
    run.sync();
    return run.status() == QSettings::NoError;
}

bool RegistryAutoStartEntry::remove(const QString& applicationName)
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    run.remove(applicationName);
    run.sync();
    return run.status() == QSettings::NoError;
}
