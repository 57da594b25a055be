#include "update/InstallerLauncher.h"

#ifdef Q_OS_WIN
#include "update/PowerShellInstallerLauncher.h"
using PlatformInstallerLauncher = PowerShellInstallerLauncher;
#else
#include "update/ShellInstallerLauncher.h"
using PlatformInstallerLauncher = ShellInstallerLauncher;
#endif

std::unique_ptr<InstallerLauncher> InstallerLauncher::create()
{
    return std::make_unique<PlatformInstallerLauncher>();
}
