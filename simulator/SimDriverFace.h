/*
 * Declares the driver-side calls and the state they share. The enumeration list and the open
 * handles both store Listed snapshots, and live() turns such a snapshot back into a usable device
 * or null. Results go through pointers given by the caller, with a status as the return value. One
 * FirmwareDownload record serves all download calls, so there is one download at a time.
 */
#pragma once

#include "driver/TUsbAudioApi.h"
#include "simulator/SimDevice.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

class SimBus;

// The driver API library's side of the simulated R74: device enumeration
// and handles, the properties record, sample rates, the ASIO instances with
// buffer size and safe mode, DSP properties and a scripted firmware download.
// Called with the bus locked.
class SimDriverFace
{
public:
    using Status = TUsbAudio::Status;
    using Handle = TUsbAudio::Handle;

    // An index or ASIO instance ID leads to no device present now.
    static constexpr Status NoDevice = 0xEE000005;
    // The handle is unknown or closed, or its device is no longer live.
    static constexpr Status InvalidHandle = 0xEE000006;
    static constexpr Status InvalidParameter = 0xEE000007;
    // A download call came out of order, or the scenario makes the open fail.
    static constexpr Status WrongState = 0xEE000008;
    static constexpr Status NotSupported = 0xEE000009;

    // Firmware download states besides TUsbAudio::DfuStateFailed.
    static constexpr std::uint32_t DfuStateRunning = 2;
    static constexpr std::uint32_t DfuStateDone = 3;

    explicit SimDriverFace(SimBus& bus);
    void reset();

    std::uint32_t apiVersion() const;
    std::uint32_t checkApiVersion(std::uint32_t major, std::uint32_t minor) const;
    Status enumerateDevices();
    // Counts the last snapshot, devices that have left since included.
    std::uint32_t deviceCount() const { return std::uint32_t(mEnumerated.size()); }
    Status openDeviceByIndex(std::uint32_t index, Handle* handle);
    Status closeDevice(Handle handle);
    Status deviceProperties(Handle handle, void* record);
    Status supportedSampleRates(Handle handle, std::uint32_t capacity, std::uint32_t* rates, std::uint32_t* count);
    Status currentSampleRate(Handle handle, std::uint32_t* rate);
    Status setSampleRate(Handle handle, std::uint32_t rate);
    Status asioInstanceDetails(std::uint32_t instanceIndex, void* record);
    Status asioInstanceInfo(std::uint32_t instanceId, void* record);
    Status setAsioBufferPreferredSize(std::uint32_t instanceId, std::uint32_t word, std::uint32_t size,
        std::uint32_t flags);
    Status setPreferredAsioDevice(Handle handle);
    Status loadFirmwareImage(const QString& path, std::uint32_t deviceIndex);
    Status firmwareImageSize(std::uint32_t* size);
    Status unloadFirmwareImage();
    Status startDfuDownload(std::uint32_t deviceIndex);
    Status dfuStatus(std::uint32_t* state, std::uint32_t* done, std::uint32_t* total, std::uint32_t* extra);
    Status endDfuProc();
    Status dspProperty(Handle handle, void* record, std::uint32_t length);
    Status setDspProperty(Handle handle, const void* record, std::uint32_t length);

    // Counts handles not yet closed, even those whose device has gone.
    unsigned openHandleCount() const { return unsigned(mHandles.size()); }

private:
    struct Listed {
        SimDevice* device;
        // The device's generation when it was listed, compared again by live().
        std::uint64_t generation;
    };

    // A started download has its image loaded. The device is not owned.
    struct FirmwareDownload {
        bool imageLoaded = false;
        std::uint32_t imageSize = 0;
        SimDevice* device = nullptr;
        bool started = false;
        // Steps counted by dfuStatus polls since the start.
        std::uint32_t step = 0;
        // 0 before a start and again after the end.
        std::uint32_t state = 0;
    };

    SimDevice* live(const Listed& listed) const;
    SimDevice* deviceOf(Handle handle) const;
    SimDevice* listedDevice(std::uint32_t index) const;
    std::vector<SimDevice*> asioInstances() const;
    SimDevice* asioDevice(std::uint32_t instanceId) const;
    std::uint32_t asioInstanceId(const SimDevice* device) const;
    void advanceDownload();

    // Not owned; it must outlive this face.
    SimBus& mBus;
    std::vector<Listed> mEnumerated;
    std::map<Handle, Listed> mHandles;
    Handle mNextHandle = 1;
    SimDevice* mPreferredAsio = nullptr;
    FirmwareDownload mDownload;
};
