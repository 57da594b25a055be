// The driver API library's exports of the simulated R74: the calls the
// program makes behave, every other exported name answers with a failure.
// Each call is logged and may be scripted to fail by the scenario.

#include "driver/TUsbAudioApi.h"
#include "simulator/SimBus.h"
#include "simulator/SimCallGauge.h"

#include <QStringList>

#include <cstring>
#include <type_traits>

#define SIM_EXPORT extern "C" Q_DECL_EXPORT

using TUsbAudio::Handle;
using TUsbAudio::Status;

namespace {

// The common path of the driver exports. Under the bus lock it writes the log line, then asks the
// scenario for a scripted failure, and runs call on the simulated driver only when there is none.
// The line is the name followed by the arguments in decimal, such as "SetSampleRate 1 48000" for
// handle 1. The name is also the key for scripted failures, so it must be spelled as scenarios
// spell it, without the TUSBAUDIO_ prefix.
template <typename Call>
Status driverCall(const char* name, std::initializer_list<qulonglong> arguments, Call call)
{
    // Created before the lock is taken and destroyed after it is released, so its lifetime covers
    // the wait for the bus. Inside the lock two of these could not overlap, and no concurrent
    // calls could be seen.
    const SimCallGauge::Call inside;
    return SimBus::withLock(SimScenario::GeneralFailure, [&](SimBus& bus, std::unique_lock<std::mutex>&) {
        QStringList line { QString::fromLatin1(name) };
        for (qulonglong argument : arguments)
            line.append(QString::number(argument));
        // Logging comes before the failure check, so a call that is scripted to fail still appears
        // in the log.
        bus.logCall(line.join(' '));
        // Status 0 means nothing is scripted and falls through to the real call; any other status
        // is returned as it is.
        if (const Status failure = bus.scriptedFailure(QString::fromLatin1(name)))
            return failure;
        return call(bus.driver());
    });
}

// The two version functions and the device count answer with a number; a
// scripted failure makes it 0.
template <typename Call>
std::uint32_t numberCall(const char* name, std::initializer_list<qulonglong> arguments, Call call)
{
    // driverCall can only hand back a Status, so the number leaves through this captured variable
    // and the callback reports success. Capturing by reference works because driverCall runs the
    // callback before it returns. When the callback is skipped, the status is a failure and the
    // answer is 0.
    std::uint32_t result = 0;
    const Status status = driverCall(name, arguments, [&](SimDriverFace& driver) {
        result = call(driver);
        return TUsbAudio::StatusSuccess;
    });
    return status == TUsbAudio::StatusSuccess ? result : 0;
}

// Counts the units up to the terminating zero, which the text must have; a null pointer gives an
// empty string.
QString fromUtf16(const char16_t* text)
{
    if (!text)
        return QString();
    int length = 0;
    while (text[length] != 0)
        ++length;
    return QString::fromUtf16(text, length);
}

// Reads the 32-bit word at position index, counted from 0, so index 1 means bytes 4 to 7. memcpy
// lets the record have any alignment. A null record gives 0; any other must hold at least 4 *
// (index + 1) bytes.
std::uint32_t recordWord(const void* record, int index)
{
    std::uint32_t value = 0;
    if (record)
        std::memcpy(&value, static_cast<const char*>(record) + 4 * index, sizeof value);
    return value;
}

} // namespace

SIM_EXPORT std::uint32_t TUSBAUDIO_GetApiVersion()
{
    return numberCall("GetApiVersion", {}, [](SimDriverFace& d) { return d.apiVersion(); });
}

SIM_EXPORT std::uint32_t TUSBAUDIO_CheckApiVersion(std::uint32_t major, std::uint32_t minor)
{
    return numberCall("CheckApiVersion", { major, minor },
        [=](SimDriverFace& d) { return d.checkApiVersion(major, minor); });
}

SIM_EXPORT Status TUSBAUDIO_EnumerateDevices()
{
    return driverCall("EnumerateDevices", {}, [](SimDriverFace& d) { return d.enumerateDevices(); });
}

SIM_EXPORT std::uint32_t TUSBAUDIO_GetDeviceCount()
{
    return numberCall("GetDeviceCount", {}, [](SimDriverFace& d) { return d.deviceCount(); });
}

SIM_EXPORT Status TUSBAUDIO_OpenDeviceByIndex(std::uint32_t index, Handle* handle)
{
    // The log line holds the index but not the handle pointer, an address that can differ from run
    // to run. The other exports leave out their pointers too.
    return driverCall("OpenDeviceByIndex", { index }, [=](SimDriverFace& d) { return d.openDeviceByIndex(index, handle); });
}

SIM_EXPORT Status TUSBAUDIO_CloseDevice(Handle handle)
{
    return driverCall("CloseDevice", { handle }, [=](SimDriverFace& d) { return d.closeDevice(handle); });
}

SIM_EXPORT Status TUSBAUDIO_GetDeviceProperties(Handle handle, void* record)
{
    return driverCall("GetDeviceProperties", { handle },
        [=](SimDriverFace& d) { return d.deviceProperties(handle, record); });
}

SIM_EXPORT Status TUSBAUDIO_GetSupportedSampleRates(Handle handle, std::uint32_t capacity, std::uint32_t* rates,
    std::uint32_t* count)
{
    return driverCall("GetSupportedSampleRates", { handle, capacity },
        [=](SimDriverFace& d) { return d.supportedSampleRates(handle, capacity, rates, count); });
}

SIM_EXPORT Status TUSBAUDIO_GetCurrentSampleRate(Handle handle, std::uint32_t* rate)
{
    return driverCall("GetCurrentSampleRate", { handle },
        [=](SimDriverFace& d) { return d.currentSampleRate(handle, rate); });
}

SIM_EXPORT Status TUSBAUDIO_SetSampleRate(Handle handle, std::uint32_t rate)
{
    return driverCall("SetSampleRate", { handle, rate }, [=](SimDriverFace& d) { return d.setSampleRate(handle, rate); });
}

SIM_EXPORT Status TUSBAUDIO_GetASIOInstanceDetails(std::uint32_t instanceIndex, void* record)
{
    return driverCall("GetASIOInstanceDetails", { instanceIndex },
        [=](SimDriverFace& d) { return d.asioInstanceDetails(instanceIndex, record); });
}

SIM_EXPORT Status TUSBAUDIO_GetASIOInstanceInfo(std::uint32_t instanceId, void* record)
{
    return driverCall("GetASIOInstanceInfo", { instanceId },
        [=](SimDriverFace& d) { return d.asioInstanceInfo(instanceId, record); });
}

SIM_EXPORT Status TUSBAUDIO_SetASIOBufferPreferredSize(std::uint32_t instanceId, std::uint32_t word,
    std::uint32_t size, std::uint32_t flags)
{
    return driverCall("SetASIOBufferPreferredSize", { instanceId, word, size, flags },
        [=](SimDriverFace& d) { return d.setAsioBufferPreferredSize(instanceId, word, size, flags); });
}

SIM_EXPORT Status TUSBAUDIO_SetPreferredASIODevice(Handle handle, std::uint32_t reserved)
{
    // reserved appears in the log line but is not passed to the simulated driver.
    return driverCall("SetPreferredASIODevice", { handle, reserved },
        [=](SimDriverFace& d) { return d.setPreferredAsioDevice(handle); });
}

SIM_EXPORT Status TUSBAUDIO_LoadFirmwareImageFromFile(const char16_t* path, std::uint32_t deviceIndex)
{
    // The path is missing from the log line, which shows only the device index. It is converted
    // inside the callback, so a scripted failure returns without reading it.
    return driverCall("LoadFirmwareImageFromFile", { deviceIndex },
        [=](SimDriverFace& d) { return d.loadFirmwareImage(fromUtf16(path), deviceIndex); });
}

SIM_EXPORT Status TUSBAUDIO_GetFirmwareImageSize(std::uint32_t* size, std::uint32_t reserved)
{
    return driverCall("GetFirmwareImageSize", { reserved }, [=](SimDriverFace& d) { return d.firmwareImageSize(size); });
}

SIM_EXPORT Status TUSBAUDIO_UnloadFirmwareImage()
{
    return driverCall("UnloadFirmwareImage", {}, [](SimDriverFace& d) { return d.unloadFirmwareImage(); });
}

SIM_EXPORT Status TUSBAUDIO_StartDfuDownload(std::uint32_t deviceIndex, std::uint32_t reserved1,
    std::uint32_t reserved2)
{
    // Both reserved values are only logged; the download depends on deviceIndex alone.
    return driverCall("StartDfuDownload", { deviceIndex, reserved1, reserved2 },
        [=](SimDriverFace& d) { return d.startDfuDownload(deviceIndex); });
}

SIM_EXPORT Status TUSBAUDIO_GetDfuStatus(std::uint32_t* state, std::uint32_t* done, std::uint32_t* total,
    std::uint32_t* extra)
{
    return driverCall("GetDfuStatus", {}, [=](SimDriverFace& d) { return d.dfuStatus(state, done, total, extra); });
}

SIM_EXPORT Status TUSBAUDIO_EndDfuProc()
{
    return driverCall("EndDfuProc", {}, [](SimDriverFace& d) { return d.endDfuProc(); });
}

SIM_EXPORT Status TUSBAUDIO_GetDspProperty(Handle handle, void* record, std::uint32_t length)
{
    // Word 1 is read while the arguments are being built, before the simulated driver is given the
    // record, so the log shows what the caller passed in.
    return driverCall("GetDspProperty", { handle, recordWord(record, 1) },
        [=](SimDriverFace& d) { return d.dspProperty(handle, record, length); });
}

SIM_EXPORT Status TUSBAUDIO_SetDspProperty(Handle handle, const void* record, std::uint32_t length)
{
    // Words 1 and 2 are logged as unsigned numbers, so a word holding -1 appears as 4294967295.
    // Both are read before length is looked at, so a record that is not null must hold at least 12
    // bytes.
    return driverCall("SetDspProperty", { handle, recordWord(record, 1), recordWord(record, 2) },
        [=](SimDriverFace& d) { return d.setDspProperty(handle, record, length); });
}

// The names the program only resolves.
#define SIM_STUB_Called(name)
// A stub still goes through driverCall, so it is logged, and a scripted failure takes the place of
// NotSupported. It takes no parameters, whatever the name suggests, and has to match Resolved_t in
// the check below.
#define SIM_STUB_Resolved(name)                                                                   \
    SIM_EXPORT Status TUSBAUDIO_##name()                                                         \
    {                                                                                            \
        return driverCall(#name, {}, [](SimDriverFace&) { return SimDriverFace::NotSupported; }); \
    }
// The third column of the function list, Called or Resolved, is pasted onto the macro name and
// picks the expansion. Called expands to nothing because those exports are written out above;
// Resolved produces a stub. A new Called entry therefore needs its own function here, or the
// signature check does not compile.
#define SIM_STUB(name, gate, use) SIM_STUB_##use(name)
TUSBAUDIO_FUNCTIONS(SIM_STUB)

// Every call the program makes has the signature it expects.
#define SIM_SIGNATURE_Called(name) \
    static_assert(std::is_same_v<decltype(&TUSBAUDIO_##name), TUsbAudio::name##_t>, #name);
#define SIM_SIGNATURE_Resolved(name) \
    static_assert(std::is_same_v<decltype(&TUSBAUDIO_##name), TUsbAudio::Resolved_t>, #name);
#define SIM_SIGNATURE(name, gate, use) SIM_SIGNATURE_##use(name)
TUSBAUDIO_FUNCTIONS(SIM_SIGNATURE)
