/*
 * Picks who receives a setup program: the platform's launcher, or the recording one when its
 * environment value is set.
 */
#include "update/InstallerLauncher.h"

#include "update/RecordingInstallerLauncher.h"

#include <QDebug>

#ifdef Q_OS_WIN
#include "update/PowerShellInstallerLauncher.h"
using PlatformInstallerLauncher = PowerShellInstallerLauncher;
#else
#include "update/ShellInstallerLauncher.h"
using PlatformInstallerLauncher = ShellInstallerLauncher;
#endif

std::unique_ptr<InstallerLauncher> InstallerLauncher::create()
{
    // Built even when recording, because the recorder takes over its setupPattern() and so selects
    // the same setup programs from an archive.
    auto platform = std::make_unique<PlatformInstallerLauncher>();
    const QString record = qEnvironmentVariable(RecordingInstallerLauncher::FileVariable);
    if (record.isEmpty())
        return platform;
    qWarning().noquote() << "InstallerLauncher::create //setup programs are recorded in" << record << "and never run";
    return std::make_unique<RecordingInstallerLauncher>(record, platform->setupPattern());
}
