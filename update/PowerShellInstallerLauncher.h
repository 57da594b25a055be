/*
 * Declares the launcher that passes its three paths to PowerShell.
 */
#pragma once

#include "update/InstallerLauncher.h"

// The detached hand-over through PowerShell on Windows.
class PowerShellInstallerLauncher : public InstallerLauncher
{
public:
    bool launchDetached(const QString& setupProgram, const QString& archive, const QString& folder,
        QString* error) override;
    // Text may stand around "Setup", but the name must end in ".exe".
    QString setupPattern() const override { return QStringLiteral("Quorvane*Setup*.exe"); }
};
