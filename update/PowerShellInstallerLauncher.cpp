/*
 * Starts a detached PowerShell that runs the setup program and cleans up afterwards, so the work
 * goes on when this program quits.
 */
#include "update/PowerShellInstallerLauncher.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

// -Wait holds the removal back until the setup program has ended. -LiteralPath keeps brackets in a
// path from being read as wildcards.
const char* const kScript =
    "Start-Process -FilePath $env:QUORVIX_SETUP -Wait; "
    "Remove-Item -LiteralPath $env:QUORVIX_ARCHIVE, $env:QUORVIX_SETUP -Force; "
    "Remove-Item -LiteralPath $env:QUORVIX_FOLDER -Recurse -Force";

} // namespace

bool PowerShellInstallerLauncher::launchDetached(const QString& setupProgram, const QString& archive,
    const QString& folder, QString* error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVIX_SETUP", setupProgram);
    environment.insert("QUORVIX_ARCHIVE", archive);
    environment.insert("QUORVIX_FOLDER", folder);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram("powershell");
    process.setArguments({ "-NoProfile", "-ExecutionPolicy", "Bypass", "-Command", QString::fromLatin1(kScript) });
    // True means that PowerShell started; how the setup program fares is not reported back.
    if (!process.startDetached()) {
        *error = process.errorString();
        return false;
    }
    return true;
}
