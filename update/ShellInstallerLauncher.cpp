/*
 * Starts a detached shell that runs the setup program and then removes the files.
 */
#include "update/ShellInstallerLauncher.h"

#include <QFile>
#include <QProcess>

// The exit status is saved before rm replaces it, and "--" keeps a path with a leading dash from
// being read as an option.
const char* ShellInstallerLauncher::script()
{
    // $1 setup program, $2 archive, $3 private folder.
    return "\"$1\"; status=$?; rm -f -- \"$2\"; rm -rf -- \"$3\"; exit $status";
}

bool ShellInstallerLauncher::launchDetached(const QString& setupProgram, const QString& archive,
    const QString& folder, QString* error)
{
    // An extracted file may lack the execute bit, without which the shell cannot run it.
    QFile::setPermissions(setupProgram, QFile::permissions(setupProgram) | QFileDevice::ExeOwner);
    QProcess process;
    process.setProgram("/bin/sh");
    // The text after the script becomes $0, so the paths start at $1.
    process.setArguments({ "-c", QString::fromLatin1(script()), "quorvix-update", setupProgram, archive, folder });
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        *error = process.errorString();
        return false;
    }
    return true;
}
