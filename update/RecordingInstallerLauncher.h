#pragma once

#include "update/InstallerLauncher.h"

// Runs nothing: writes each hand-over as a line into a file (the setup
// program, the archive and the private folder, tab-separated) and leaves
// them in place. Chosen by InstallerLauncher::create when the environment
// value QUORVIX_INSTALLER_RECORD names the file, so that the end-to-end
// tests can follow a software update to its end without installing what
// they downloaded.
class RecordingInstallerLauncher : public InstallerLauncher
{
public:
    static constexpr char FileVariable[] = "QUORVIX_INSTALLER_RECORD";

    RecordingInstallerLauncher(const QString& recordFile, const QString& setupPattern);

    bool launchDetached(const QString& setupProgram, const QString& archive, const QString& folder,
        QString* error) override;
    QString setupPattern() const override { return mSetupPattern; }

private:
    QString mRecordFile;
    QString mSetupPattern;
};
