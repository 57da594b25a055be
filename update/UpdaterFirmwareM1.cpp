/*
 * Carries a firmware file onto the device: installFile queues the path to the updater thread,
 * where updateFirmware finds or unpacks the image, runs the transfer and deletes the unpacking
 * folder. The transfer is a polling loop in runDfu that blocks that thread until the device is
 * done, fails or stalls. Callers get no return value and follow the emitted pairs, which close
 * with an UpdateState of Success or Failed. No lock guards the DFU or the expander, so replace
 * them before handing over a file.
 */
#include "update/UpdaterFirmwareM1.h"

#include "driver/DriverFirmwareDfu.h"
#include "driver/USBAudioAPI.h"
#include "update/ArchiveExpander.h"
#include "update/FirmwareDfu.h"

#include <QDebug>
#include <QScopeGuard>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

UpdaterFirmwareM1* UpdaterFirmwareM1::instance()
{
    return sharedInstance<UpdaterFirmwareM1>();
}

UpdaterFirmwareM1::UpdaterFirmwareM1(QObject* parent)
    : UpdaterBase(parent)
    , mDfu(std::make_unique<DriverFirmwareDfu>(USBAudioAPI::instance()))
    , mExpander(ArchiveExpander::create())
{
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// types, which the header only forward-declares.
UpdaterFirmwareM1::~UpdaterFirmwareM1() = default;

void UpdaterFirmwareM1::setDfu(std::unique_ptr<FirmwareDfu> dfu)
{
    mDfu = std::move(dfu);
}

void UpdaterFirmwareM1::setArchiveExpander(std::unique_ptr<ArchiveExpander> expander)
{
    mExpander = std::move(expander);
}

void UpdaterFirmwareM1::setStallTimeout(int milliseconds)
{
    mStallTimeoutMs = milliseconds;
}

void UpdaterFirmwareM1::setSpeedInterval(int milliseconds)
{
    mSpeedIntervalMs = milliseconds;
}

qint64 UpdaterFirmwareM1::transferSpeed(quint32 bytesBefore, quint32 bytesNow, qint64 elapsedMs)
{
    if (bytesNow <= bytesBefore || elapsedMs <= 0)
        return 0;
    // The guard above keeps the unsigned subtraction from wrapping, and widening before the
    // multiplication keeps it from overflowing 32 bits. From 1000 to 51000 bytes in 500 ms gives
    // 50000 * 1000 / 500 = 100000 bytes per second.
    return qint64(bytesNow - bytesBefore) * 1000 / elapsedMs;
}

void UpdaterFirmwareM1::installFile(const QString& path)
{
    handOverToWorker();
    QMetaObject::invokeMethod(this, "updateFirmware", Qt::QueuedConnection, Q_ARG(QString, path));
}

// The image of a ".bin" is the file itself; a ".zip" named X.zip must hold
// X.bin, which is taken out into a private folder of its own.
QString UpdaterFirmwareM1::imageFor(const QString& path, QString* expandedFolder)
{
    const QFileInfo file(path);
    if (path.endsWith(".bin"))
        return path;
    if (!path.endsWith(".zip"))
        return QString();
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath("Quorvix-firmware-XXXXXX"));
    if (!folder.isValid() || !mExpander)
        return QString();
    // The folder has to outlive this function, so its removal passes to updateFirmware. The path
    // is handed out before unpacking starts, so a failed expansion is cleaned up too.
    folder.setAutoRemove(false);
    *expandedFolder = folder.path();
    // Only the last suffix is dropped: "fw.1.2.zip" must hold "fw.1.2.bin".
    const QString member = file.completeBaseName() + ".bin";
    QString error;
    if (!mExpander->expandMembers(file.absoluteFilePath(), { member }, folder.path(), &error)) {
        qWarning() << "UpdaterFirmwareM1::updateFirmware //cannot expand" << path << ":" << error;
        return QString();
    }
    return QDir(folder.path()).filePath(member);
}

void UpdaterFirmwareM1::updateFirmware(const QString& path)
{
    takeOverOnWorker();
    bool success = false;
    QString expandedFolder;
    if (QFileInfo(path).isFile()) {
        const QString image = imageFor(path, &expandedFolder);
        success = !image.isEmpty() && runDfu(image);
    }
    if (!expandedFolder.isEmpty())
        QDir(expandedFolder).removeRecursively();
    // The next transfer counts from zero again; a leftover total would make its first speed come
    // out as 0 or too low.
    mBytesAtLastSpeed = 0;
    emitProgress("UpdateState", success ? "Success" : "Failed");
}

bool UpdaterFirmwareM1::runDfu(const QString& imagePath)
{
    if (!mDfu) {
        qWarning() << "UpdaterFirmwareM1::updateFirmware //no DFU available";
        return false;
    }
    // From here the download runs to its end: a device left half written has
    // no firmware. A quit waits for it; only a quit that came first stops it.
    UpdaterWorkerThread::beginUninterruptible();
    const auto ended = qScopeGuard([] { UpdaterWorkerThread::endUninterruptible(); });
    // Tested after the run is marked, not before: a quit that cancels first and then looks for the
    // mark either is seen here or sees the mark.
    if (UpdaterWorkerThread::jobsCancelled()) {
        qWarning() << "UpdaterFirmwareM1::updateFirmware //the program is quitting: no download started";
        return false;
    }
    // A refused start returns before "Start" is emitted, so listeners then see only "Failed".
    if (!QFileInfo(imagePath).isFile() || mDfu->start(imagePath) == 0)
        return false;
    emitProgress("UpdateState", "Start");
    emitProgress("UpdateFileSize", formatSize(mDfu->bytesTotal()));
    mSpeedTimer.restart();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    unsigned previous = 0;
    unsigned lastBytes = 0;
    unsigned percentage = 0;
    while (true) {
        // Percentage and byte count come from one status: a failed one ends
        // the transfer before any of its numbers is used.
        const FirmwareDfu::Reading reading = mDfu->read();
        percentage = reading.percentage;
        if (percentage != previous) {
            emitProgress("UpdateProgress", QString::number(percentage));
            emitProgress("UpdateCompleted", formatSize(reading.bytesCurrent));
        }
        // 0 is a failed reading and 100 a finished transfer; anything between keeps the loop
        // going.
        if (percentage == 0 || percentage == 100)
            break;
        // Either figure counts as progress, so a slow transfer that gains bytes within the same
        // percent is not taken for a stall.
        if (percentage != previous || reading.bytesCurrent != lastBytes)
            sinceProgress.restart();
        else if (sinceProgress.elapsed() >= mStallTimeoutMs) {
            qWarning() << "UpdaterFirmwareM1::updateFirmware //no progress for" << mStallTimeoutMs / 1000 << "s";
            // Makes the result below false, even if the transfer stalled at 60 percent.
            percentage = 0;
            break;
        }
        lastBytes = reading.bytesCurrent;
        if (mSpeedTimer.elapsed() >= mSpeedIntervalMs)
            reportSpeed(reading.bytesCurrent);
        QThread::msleep(10);
        previous = percentage;
    }
    // Reached from every exit of the loop, so a DFU that started is also terminated after a
    // failure or a stall.
    mDfu->terminate();
    return percentage == 100;
}

void UpdaterFirmwareM1::reportSpeed(quint32 bytesNow)
{
    const qint64 speed = transferSpeed(mBytesAtLastSpeed, bytesNow, mSpeedTimer.elapsed());
    // Count and timer are reset together, so each speed covers only the time since the last
    // report.
    mBytesAtLastSpeed = bytesNow;
    mSpeedTimer.restart();
    emitProgress("UpdateSpeed", formatSize(speed, true));
}
