#pragma once

#include "device/HidTransport.h"
#include "simulator/R74SimApi.h"

#include <memory>

class TUsbAudioApiDll;

// HidLink's transport when the loaded driver library is the simulated R74:
// the library's own HID face, so the device link and the driver talk to the
// same simulated device. It holds the library in memory while it exists.
class SimulatedHidTransport : public HidTransport
{
public:
    // The transport over the loaded driver library's HID face; null when the
    // library has none (a real driver library) or nothing is loaded.
    static std::unique_ptr<SimulatedHidTransport> fromDriverLibrary(TUsbAudioApiDll& driverLibrary);
    // Puts the simulated HID face under HidLink when the loaded driver library
    // is the simulated one; otherwise HidLink stays on hidapi. True when it did.
    static bool installIfSimulated(TUsbAudioApiDll& driverLibrary);

    ~SimulatedHidTransport() override;
    SimulatedHidTransport(const SimulatedHidTransport&) = delete;
    SimulatedHidTransport& operator=(const SimulatedHidTransport&) = delete;

    bool open(unsigned short vendorId, unsigned short productId) override;
    int read(unsigned char* data, std::size_t length, int timeoutMs) override;
    int write(const unsigned char* data, std::size_t length) override;
    void close() override;

private:
    SimulatedHidTransport() = default;

    void* mHold = nullptr;
    QuorvixSim_HidOpen_t mOpen = nullptr;
    QuorvixSim_HidRead_t mRead = nullptr;
    QuorvixSim_HidWrite_t mWrite = nullptr;
    QuorvixSim_HidClose_t mClose = nullptr;
    bool mDeviceOpen = false;
};
