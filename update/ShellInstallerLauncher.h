/*
 * Declares the launcher that passes its three paths to a shell script as positional arguments.
 */
#pragma once

#include "update/InstallerLauncher.h"

// The detached hand-over through /bin/sh.
class ShellInstallerLauncher : public InstallerLauncher
{
public:
    bool launchDetached(const QString& setupProgram, const QString& archive, const QString& folder,
        QString* error) override;
    // No ending is required, unlike the Windows pattern.
    QString setupPattern() const override { return QStringLiteral("Quorvane*Setup*"); }

    static const char* script();
};
