// The control face of the simulated R74: how tests and tools script it at run time.

#include "simulator/R74SimApi.h"
#include "simulator/SimBus.h"
#include "simulator/SimCallGauge.h"

#include <QDebug>

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

// C linkage keeps the names unmangled, so that they can be looked up in the library by their plain
// names.
#define SIM_EXPORT extern "C" Q_DECL_EXPORT

using Lock = std::unique_lock<std::mutex>;

SIM_EXPORT int QuorvixSim_LoadScenario(const char* json)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) {
        QString error;
        // A null json is read as empty text and left to loadScenario to judge. On a refusal the
        // reason goes to the log and the caller gets only -1.
        if (bus.loadScenario(QByteArray(json ? json : ""), &error))
            return 0;
        qWarning().noquote() << "QuorvixSim_LoadScenario //scenario refused:" << error;
        return -1;
    });
}

SIM_EXPORT void QuorvixSim_SetFailure(const char* call, unsigned status)
{
    SimBus::withLock(0, [=](SimBus& bus, Lock&) {
        bus.setFailure(QString::fromUtf8(call ? call : ""), status);
        return 0;
    });
}

SIM_EXPORT void QuorvixSim_SetPlugged(int plugged)
{
    SimBus::withLock(0, [=](SimBus& bus, Lock&) {
        bus.setPlugged(plugged != 0);
        return 0;
    });
}

namespace {

// Returns the full size of the text, not the number of bytes copied, and writes no terminating
// zero. A 10-byte text with capacity 4 copies 4 bytes and returns 10; a null buffer or a capacity
// of 0 copies nothing and just asks for the size.
unsigned copyOut(const QByteArray& text, char* buffer, unsigned capacity)
{
    if (buffer && capacity > 0)
        std::memcpy(buffer, text.constData(), std::min<std::size_t>(capacity, std::size_t(text.size())));
    return unsigned(text.size());
}

} // namespace

SIM_EXPORT unsigned QuorvixSim_CallLog(char* buffer, unsigned capacity)
{
    // The copy is made inside the callback, while the bus is locked. The log can grow between a
    // call that asks for the size and the one that fetches the text, so compare the result with
    // the capacity each time.
    return SimBus::withLock(0u, [=](SimBus& bus, Lock&) { return copyOut(bus.callLog(), buffer, capacity); });
}

SIM_EXPORT void QuorvixSim_ClearCallLog()
{
    SimBus::withLock(0, [](SimBus& bus, Lock&) {
        bus.clearCallLog();
        return 0;
    });
}

SIM_EXPORT unsigned QuorvixSim_OpenHandleCount()
{
    return SimBus::withLock(0u, [](SimBus& bus, Lock&) { return bus.driver().openHandleCount(); });
}

SIM_EXPORT int QuorvixSim_Parameter(unsigned deviceIndex, unsigned id, int* value)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) {
        // The range of id is checked before the cast to 16 bits; without it 0x10001 would be cut
        // to 1 and read another parameter.
        if (!value || deviceIndex >= bus.devices().size() || id > 0xffff)
            return -1;
        const std::optional<std::int32_t> stored = bus.devices()[deviceIndex]->parameter(std::uint16_t(id));
        // When the device has no value for this id, the caller's variable is left untouched.
        if (!stored)
            return -1;
        *value = *stored;
        return 0;
    });
}

SIM_EXPORT int QuorvixSim_ReportParameter(unsigned deviceIndex, unsigned id, int value)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) {
        if (deviceIndex >= bus.devices().size() || id == 0 || id > 0xffff)
            return -1;
        SimDevice& device = *bus.devices()[deviceIndex];
        // The result is 0 when the report was queued and 1 when queue turned it down, while -1
        // means a bad index or id. change is called to build queue's argument, so it has already
        // run when the answer is 1.
        return bus.hid().queue(device, device.change(std::uint16_t(id), value)) ? 0 : 1;
    });
}

SIM_EXPORT int QuorvixSim_HoldLevel(unsigned deviceIndex, unsigned id, int held, int tenths)
{
    return SimBus::withLock(-1, [=](SimBus& bus, Lock&) {
        if (deviceIndex >= bus.devices().size() || id > 0xffff)
            return -1;
        // With held at 0 an empty optional is passed and tenths is ignored.
        const auto level = held ? std::optional<std::int32_t>(tenths) : std::nullopt;
        return bus.devices()[deviceIndex]->holdLevel(std::uint16_t(id), level) ? 0 : -1;
    });
}

SIM_EXPORT unsigned QuorvixSim_ReceivedReports(char* buffer, unsigned capacity)
{
    return SimBus::withLock(0u, [=](SimBus& bus, Lock&) { return copyOut(bus.receivedLog(), buffer, capacity); });
}

SIM_EXPORT void QuorvixSim_ClearReceivedReports()
{
    SimBus::withLock(0, [](SimBus& bus, Lock&) {
        bus.clearReceivedLog();
        return 0;
    });
}

SIM_EXPORT void QuorvixSim_SetCallDelay(unsigned microseconds)
{
    // This goes straight to the gauge without SimBus::withLock, so it does not wait for a call
    // that holds the bus.
    SimCallGauge::setDelay(microseconds);
}

SIM_EXPORT unsigned QuorvixSim_ConcurrentCallPeak(int reset)
{
    // The peak is read before the reset, so the caller gets the value that the reset clears.
    const unsigned peak = SimCallGauge::peak();
    if (reset)
        SimCallGauge::resetPeak();
    return peak;
}

// Stops the build when an export's type differs from its _t type. Names with C linkage carry no
// parameter types, so a lookup by name would not notice the difference. Add a line below for each
// new export.
#define SIM_SIGNATURE(name) static_assert(std::is_same_v<decltype(&name), name##_t>, #name);
SIM_SIGNATURE(QuorvixSim_LoadScenario)
SIM_SIGNATURE(QuorvixSim_SetFailure)
SIM_SIGNATURE(QuorvixSim_SetPlugged)
SIM_SIGNATURE(QuorvixSim_CallLog)
SIM_SIGNATURE(QuorvixSim_ClearCallLog)
SIM_SIGNATURE(QuorvixSim_OpenHandleCount)
SIM_SIGNATURE(QuorvixSim_Parameter)
SIM_SIGNATURE(QuorvixSim_ReportParameter)
SIM_SIGNATURE(QuorvixSim_HoldLevel)
SIM_SIGNATURE(QuorvixSim_ReceivedReports)
SIM_SIGNATURE(QuorvixSim_ClearReceivedReports)
SIM_SIGNATURE(QuorvixSim_SetCallDelay)
SIM_SIGNATURE(QuorvixSim_ConcurrentCallPeak)
