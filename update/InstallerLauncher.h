#pragma once

#include <QString>

#include <memory>

// Hands a verified setup program over to a detached process that runs it,
// waits for it and then removes the setup program, the archive and the
// private folder. The process's script is fixed text; the paths are its
// arguments.
class InstallerLauncher
{
public:
    virtual ~InstallerLauncher() = default;

    virtual bool launchDetached(const QString& setupProgram, const QString& archive, const QString& folder,
        QString* error) = 0;

    // The setup programs an update archive may carry, as a file-name pattern.
    virtual QString setupPattern() const = 0;

    static std::unique_ptr<InstallerLauncher> create();
};
