#pragma once

#include "driver/DspChannelLayout.h"
#include "driver/DspPropertyHelper.h"
#include "driver/TUsbAudioApi.h"
#include "driver/TUsbAudioApiDll.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>

// The program's one window onto the device's USB audio driver: whether a
// usable driver is installed, the connected devices by product name, the
// active device with its sample rate, the ASIO buffer size and safe mode,
// the firmware download (DFU) and the decibel conversions. Every driver call
// goes through the table of the loaded driver library; a call the table lacks
// counts as failed. Failures answer false, 0 or an empty list and log one
// warning. Most calls run on the GUI thread; the DFU calls run on the updater
// thread. Every operation holds the object's lock for its whole length, so the
// two threads never use the driver library (or the active handle) at once.
class USBAudioAPI
{
public:
    using Handle = TUsbAudio::Handle;

    // A device properties record and the driver index it was read at.
    struct DeviceProperties {
        QByteArray record;
        std::uint32_t index = 0;
        QString productName() const;
    };

    static USBAudioAPI& instance();

    USBAudioAPI();
    ~USBAudioAPI();
    USBAudioAPI(const USBAudioAPI&) = delete;
    USBAudioAPI& operator=(const USBAudioAPI&) = delete;

    bool Init();
    bool isDriverInstalled() const;
    bool isApiVersionSupported() const;

    unsigned getNumberOfAvailableDevice();
    QStringList getNameOfAllDevice();
    QList<DeviceProperties> getPropertiesOfAllDevice();
    bool getDuplicateNameOfAllDevice(QStringList& names);
    bool isActiveDeviceConnected();
    void setDeviceIdList(const QList<QPair<QString, QString>>& ids);
    bool setDeviceToActiveByName(const QString& name);

    unsigned getSampleRateOfActiveDevice();
    QList<unsigned> getSampleRateOfActiveDeviceSupported();
    bool setSampleRateOfActiveDevice(unsigned rate);
    unsigned getBufferSizeOfActiveDevice();
    QList<unsigned> getBufferSizeOfActiveDeviceSupported();
    bool setBufferSizeOfActiveDevice(unsigned size);
    bool getSafeModeOfActiveDevice();
    bool setSafeModeOfActiveDevice(bool on);

    static qint64 dbToLinear(double db, double floorDb);
    static double linearToDb(qint64 linear);

    int setDFUStart(const QString& path);
    unsigned getDFUBytesCurrent();
    unsigned getDFUBytesTotal();
    // With bytesCurrent, also the byte count of the same status (0 on failure).
    unsigned getDFUPercentageComplete(unsigned* bytesCurrent = nullptr);
    bool setDFUTerminate();

    TUsbAudioApiDll& driverLibrary() { return mDll; }
    const DspPropertyHelper& dspProperties() const { return mDsp; }
    // Built from the DSP counts at every binding; sent nowhere yet.
    const QByteArray& channelTable() const { return mChannelTable; }
    // Built after a device is made active; read by nothing yet.
    const QList<DspChannelLayout::OutputMap>& outputChannelMaps() const { return mOutputChannelMaps; }
    QString activeDeviceName() const;
    Handle activeDeviceHandle() const;
    QList<QPair<QString, QString>> deviceIdList() const;

private:
    // The ASIO instance 0's identifier and info record.
    struct AsioInfo {
        std::uint32_t instanceId = 0;
        QByteArray record;
        std::uint32_t word(int offset) const;
        QList<unsigned> supportedSizes() const;
    };

    struct DfuStatus {
        std::uint32_t state = 0;
        std::uint32_t done = 0;
        std::uint32_t total = 0;
    };

    template <TUsbAudioApiDll::Function F, typename... Args>
    TUsbAudio::Status call(Args... args) const;
    QList<DeviceProperties> readAllProperties(const char* operation);
    bool readAsioInfo(const char* operation, AsioInfo* info);
    bool setAsioBuffer(const char* operation, const AsioInfo& info, std::uint32_t size, std::uint32_t flags);
    bool readDfuStatus(const char* operation, DfuStatus* status);
    void takeActiveHandle(const char* operation, Handle handle);
    bool closeDevice(const char* operation, Handle handle);
    static void warn(const char* operation, const char* message);
    // Held for the length of one operation; operations call each other.
    std::unique_lock<std::recursive_mutex> serialise() const;

    mutable std::recursive_mutex mMutex;
    TUsbAudioApiDll mDll;
    Handle mActiveHandle = 0;
    QString mActiveName = QStringLiteral("None");
    QList<QPair<QString, QString>> mDeviceIds;
    DspPropertyHelper mDsp;
    QByteArray mChannelTable;
    QList<DspChannelLayout::OutputMap> mOutputChannelMaps;
};
