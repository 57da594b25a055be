#pragma once

#include "update/UpdaterBase.h"

#include <QElapsedTimer>

#include <memory>

class ArchiveExpander;
class FirmwareDfu;

// Installs a firmware file (".bin", or a ".zip" holding one) on the active
// device through the driver's DFU download, reporting every step.
class UpdaterFirmwareM1 : public UpdaterBase
{
    Q_OBJECT

public:
    static constexpr int kStallTimeoutMs = 60000;
    static constexpr int kSpeedIntervalMs = 1000;

    static UpdaterFirmwareM1* instance();

    explicit UpdaterFirmwareM1(QObject* parent = nullptr);
    ~UpdaterFirmwareM1() override;

    void installFile(const QString& path) override;

    // The DFU the updater drives; by default the driver interface's.
    void setDfu(std::unique_ptr<FirmwareDfu> dfu);
    void setArchiveExpander(std::unique_ptr<ArchiveExpander> expander);
    // A transfer without progress for this long is ended as failed.
    void setStallTimeout(int milliseconds);
    // How often the transfer speed is reported.
    void setSpeedInterval(int milliseconds);

    // Bytes per second between two byte counts; 0 when the count did not grow.
    static qint64 transferSpeed(quint32 bytesBefore, quint32 bytesNow, qint64 elapsedMs);

public slots:
    void updateFirmware(const QString& path);

private:
    QString imageFor(const QString& path, QString* expandedFolder);
    bool runDfu(const QString& imagePath);

    std::unique_ptr<FirmwareDfu> mDfu;
    std::unique_ptr<ArchiveExpander> mExpander;
    void reportSpeed(quint32 bytesNow);

    int mStallTimeoutMs = kStallTimeoutMs;
    int mSpeedIntervalMs = kSpeedIntervalMs;
    QElapsedTimer mSpeedTimer;
    quint32 mBytesAtLastSpeed = 0;
};
