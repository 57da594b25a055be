#pragma once

#include "update/UpdaterBase.h"

#include <functional>
#include <memory>

class ArchiveExpander;
class InstallerLauncher;

// Installs a new version of the application: the downloaded archive's setup
// program is checked, handed to a detached process, and the application
// exits so that the setup can replace it.
class UpdaterSoftware : public UpdaterBase
{
    Q_OBJECT

public:
    static UpdaterSoftware* instance();

    explicit UpdaterSoftware(QObject* parent = nullptr);
    ~UpdaterSoftware() override;

    void installFile(const QString& path) override;
    bool startInstaller(const QString& archivePath);

    void setArchiveExpander(std::unique_ptr<ArchiveExpander> expander);
    void setInstallerLauncher(std::unique_ptr<InstallerLauncher> launcher);
    // What a successful hand-over does at the end; by default the application
    // leaves its event loop with code 0.
    void setExitRequest(std::function<void()> exitRequest);

public slots:
    void updateSoftware(const QString& archivePath);

private:
    QString unpackSetupProgram(const QString& archivePath, const QString& folder, QString* error);

    std::unique_ptr<ArchiveExpander> mExpander;
    std::unique_ptr<InstallerLauncher> mLauncher;
    std::function<void()> mExitRequest;
};
