/*
 * Starts the setup program found in a downloaded archive and then asks the application to exit.
 * installFile queues the path to the updater thread; there updateSoftware calls startInstaller,
 * which unpacks one setup program into a temporary folder and launches it detached. The folder
 * deletes itself on each failure and is kept only once the launch has succeeded. A failure is
 * reported as "Failed" and leaves the application running.
 */
#include "update/UpdaterSoftware.h"

#include "update/ArchiveExpander.h"
#include "update/InstallerLauncher.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The request comes from the updater thread; queuing it on the application object makes the exit
// run on that object's thread.
void exitApplication()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

UpdaterSoftware* UpdaterSoftware::instance()
{
    return sharedInstance<UpdaterSoftware>();
}

UpdaterSoftware::UpdaterSoftware(QObject* parent)
    : UpdaterBase(parent)
    , mExpander(ArchiveExpander::create())
    , mLauncher(InstallerLauncher::create())
    , mExitRequest(exitApplication)
{
    setCurrentVersion("1.6.0");
}

UpdaterSoftware::~UpdaterSoftware() = default;

void UpdaterSoftware::setArchiveExpander(std::unique_ptr<ArchiveExpander> expander)
{
    mExpander = std::move(expander);
}

void UpdaterSoftware::setInstallerLauncher(std::unique_ptr<InstallerLauncher> launcher)
{
    mLauncher = std::move(launcher);
}

void UpdaterSoftware::setExitRequest(std::function<void()> exitRequest)
{
    mExitRequest = std::move(exitRequest);
}

void UpdaterSoftware::installFile(const QString& path)
{
    handOverToWorker();
    QMetaObject::invokeMethod(this, "updateSoftware", Qt::QueuedConnection, Q_ARG(QString, path));
}

void UpdaterSoftware::updateSoftware(const QString& archivePath)
{
    takeOverOnWorker();
    emitProgress("UpdateState", "Start");
    bool success = false;
    if (!QFileInfo(archivePath).isFile())
        qWarning() << "Update file does not exist:" << archivePath;
    else
        success = startInstaller(archivePath);
    if (success)
        emitProgress("UpdateProgress", "100");
    emitProgress("UpdateState", success ? "Success" : "Failed");
    // Comes last, so the final state is emitted before the exit is requested. An empty function is
    // allowed and simply skips the exit.
    if (success && mExitRequest)
        mExitRequest();
}

// The first top-level entry matching the setup pattern, in name order, taken
// out of the archive into the private folder.
QString UpdaterSoftware::unpackSetupProgram(const QString& archivePath, const QString& folder, QString* error)
{
    QStringList entries;
    if (!mExpander->list(archivePath, &entries, error))
        return QString();
    // The whole list is checked before anything is unpacked, so one bad entry rejects the archive
    // even if the setup program itself would pass.
    if (!ArchiveExpander::entriesStayInside(entries)) {
        *error = "archive entries leave the folder";
        return QString();
    }
    // The wildcard must fit the entire name: "Setup*.exe" would accept "setup-2.exe" but not
    // "MySetup.exe".
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(mLauncher->setupPattern()),
        QRegularExpression::CaseInsensitiveOption);
    QStringList candidates;
    for (const QString& entry : entries) {
        if (!entry.contains('/') && !entry.contains('\\') && pattern.match(entry).hasMatch())
            candidates << entry;
    }
    if (candidates.isEmpty()) {
        *error = "archive holds no setup program matching " + mLauncher->setupPattern();
        return QString();
    }
    // Makes the choice independent of the archive's own order. Of "Setup-B.exe" and "setup-a.exe"
    // the second is taken, where a case-sensitive sort would put the capital first.
    candidates.sort(Qt::CaseInsensitive);
    if (!mExpander->expandMembers(archivePath, { candidates.first() }, folder, error))
        return QString();
    return QDir(folder).filePath(candidates.first());
}

bool UpdaterSoftware::startInstaller(const QString& archivePath)
{
    if (!mExpander || !mLauncher)
        return false;
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath("Quorvix-install-XXXXXX"));
    if (!folder.isValid()) {
        qWarning() << "Failed to start update process:" << "cannot create a private folder";
        return false;
    }
    QString error;
    const QString setupProgram = unpackSetupProgram(QFileInfo(archivePath).absoluteFilePath(), folder.path(), &error);
    if (setupProgram.isEmpty()) {
        qWarning() << "Failed to start update process:" << error;
        return false;
    }
    if (!mLauncher->launchDetached(setupProgram, QFileInfo(archivePath).absoluteFilePath(), folder.path(), &error)) {
        qWarning() << "Failed to start update process:" << error;
        return false;
    }
    // From here the detached setup needs the folder, so it must survive this function; any return
    // above still removes it.
    folder.setAutoRemove(false);
    return true;
}
