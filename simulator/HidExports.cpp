// The HID face of the simulated R74: what the program's HID layer talks to.

#include "simulator/R74SimApi.h"
#include "simulator/SimBus.h"

#include <type_traits>

#define SIM_EXPORT extern "C" Q_DECL_EXPORT

using Lock = std::unique_lock<std::mutex>;

SIM_EXPORT int QuorvixSim_HidOpen(unsigned short vendorId, unsigned short productId)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) { return bus.hid().open(vendorId, productId); });
}

SIM_EXPORT int QuorvixSim_HidRead(unsigned char* data, std::size_t length, int timeoutMs)
{
    // Unlike the other calls here, read is given the lock along with the timeout, which lets it
    // release the bus while it waits for a report.
    return SimBus::withLock(-1, [=](SimBus& bus, Lock& lock) { return bus.hid().read(lock, data, length, timeoutMs); });
}

SIM_EXPORT int QuorvixSim_HidWrite(const unsigned char* data, std::size_t length)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) { return bus.hid().write(data, length); });
}

SIM_EXPORT void QuorvixSim_HidClose()
{
    SimBus::withLock(0, [](SimBus& bus, Lock&) {
        bus.hid().close();
        // The value only gives withLock something to return; the export drops it.
        return 0;
    });
}

// Ties each export to the type callers use for it, so a parameter changed on one side only fails
// at build time.
#define SIM_SIGNATURE(name) static_assert(std::is_same_v<decltype(&name), name##_t>, #name);
SIM_SIGNATURE(QuorvixSim_HidOpen)
SIM_SIGNATURE(QuorvixSim_HidRead)
SIM_SIGNATURE(QuorvixSim_HidWrite)
SIM_SIGNATURE(QuorvixSim_HidClose)
