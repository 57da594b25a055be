/*
 * Answers driver API calls for simulated devices, reading settings from the scenario and the bus
 * and writing results into caller memory at fixed offsets. A caller enumerates first, then opens a
 * device by its list index and passes the handle to later calls. List indices, handles and ASIO
 * instance IDs are resolved anew on use, so a device that left the bus turns into an error status.
 * A firmware download runs in order: load, start, poll dfuStatus, end, unload; the polling itself
 * moves it forward.
 */
#include "simulator/SimDriverFace.h"

#include "simulator/SimBus.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

// The bytes are copied, not assigned through a cast pointer, so the record needs no alignment. The
// offset counts bytes.
void putWord(void* record, int offset, std::uint32_t value)
{
    std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
}

// Unlike putWord's offset, the index counts words: index 2 reads bytes 8 to 11.
std::uint32_t wordAt(const void* record, int index)
{
    std::uint32_t value = 0;
    std::memcpy(&value, static_cast<const char*>(record) + 4 * index, sizeof value);
    return value;
}

// The name is normally cut to capacity - 1 units and followed by zeros. With nameUnterminated set
// it repeats to the very end, so "AB" becomes ABAB and so on with no zero; an empty name gives
// zeros either way.
void putProductName(void* record, const SimScenario::Device& config)
{
    const int capacity = (TUsbAudio::DevicePropertiesSize - TUsbAudio::ProductNameOffset) / 2;
    const QString name = config.name;
    for (int i = 0; i < capacity; ++i) {
        char16_t c = 0;
        if (i < name.size())
            c = name[i].unicode();
        else if (config.nameUnterminated && !name.isEmpty())
            c = name[i % name.size()].unicode();
        if (i == capacity - 1 && !config.nameUnterminated)
            c = 0;
        std::memcpy(static_cast<char*>(record) + TUsbAudio::ProductNameOffset + 2 * i, &c, 2);
    }
}

// The device's position on the bus is added to this: the first device has ID 0x100, the third
// 0x102.
constexpr std::uint32_t kAsioInstanceIdBase = 0x100;

} // namespace

SimDriverFace::SimDriverFace(SimBus& bus)
    : mBus(bus)
{
}

// Leaves the devices' own driverState as it is. Handle numbers start at 1 again, so handles from
// before a reset must not be used after it.
void SimDriverFace::reset()
{
    mEnumerated.clear();
    mHandles.clear();
    mNextHandle = 1;
    mPreferredAsio = nullptr;
    mDownload = FirmwareDownload();
}

std::uint32_t SimDriverFace::apiVersion() const
{
    return mBus.scenario().apiVersion;
}

std::uint32_t SimDriverFace::checkApiVersion(std::uint32_t major, std::uint32_t minor) const
{
    // The major number must be equal and the minor no newer: version 0x00020005 accepts 2.3 but
    // neither 2.6 nor 3.0.
    const std::uint32_t version = apiVersion();
    return major == (version >> 16) && minor <= (version & 0xffff) ? 1 : 0;
}

// The snapshot taken here gives list indices their meaning until the next call. Open handles hold
// their own copy of an entry and survive a new enumeration.
SimDriverFace::Status SimDriverFace::enumerateDevices()
{
    const auto now = SimBus::Clock::now();
    mEnumerated.clear();
    for (const auto& device : mBus.devices()) {
        if (mBus.present(*device, now))
            mEnumerated.push_back({ device.get(), device->generation() });
    }
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::openDeviceByIndex(std::uint32_t index, Handle* handle)
{
    if (!handle)
        return InvalidParameter;
    // The device may have left since it was listed, so the entry is tested again.
    if (index >= mEnumerated.size() || !live(mEnumerated[index]))
        return NoDevice;
    if (mEnumerated[index].device->config().openFails)
        return WrongState;
    *handle = mNextHandle++;
    mHandles.emplace(*handle, mEnumerated[index]);
    return TUsbAudio::StatusSuccess;
}

// Needs no live device, so a handle whose device has left can still be closed. Closing it twice
// gives InvalidHandle.
SimDriverFace::Status SimDriverFace::closeDevice(Handle handle)
{
    return mHandles.erase(handle) ? TUsbAudio::StatusSuccess : InvalidHandle;
}

SimDriverFace::Status SimDriverFace::deviceProperties(Handle handle, void* record)
{
    SimDevice* device = deviceOf(handle);
    // The handle is judged before the pointer: a stale handle gives InvalidHandle even when record
    // is null.
    if (!device || !record)
        return device ? InvalidParameter : InvalidHandle;
    // Fields not set below read as zero. The caller's buffer must hold DevicePropertiesSize bytes.
    std::memset(record, 0, TUsbAudio::DevicePropertiesSize);
    putWord(record, 0, device->config().vendorId);
    putWord(record, 4, device->config().productId);
    putProductName(record, device->config());
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::supportedSampleRates(Handle handle, std::uint32_t capacity,
    std::uint32_t* rates, std::uint32_t* count)
{
    SimDevice* device = deviceOf(handle);
    if (!device || !rates || !count)
        return device ? InvalidParameter : InvalidHandle;
    const QList<std::uint32_t>& supported = device->config().sampleRates;
    // At most capacity rates are copied, but count reports them all: with 6 rates and capacity 4,
    // four are copied and count is 6. A scripted sampleRateCount replaces the reported number
    // only.
    const std::uint32_t written = std::min(capacity, std::uint32_t(supported.size()));
    std::copy_n(supported.cbegin(), written, rates);
    *count = device->config().sampleRateCount.value_or(std::uint32_t(supported.size()));
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::currentSampleRate(Handle handle, std::uint32_t* rate)
{
    SimDevice* device = deviceOf(handle);
    if (!device || !rate)
        return device ? InvalidParameter : InvalidHandle;
    *rate = device->driverState().sampleRate;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::setSampleRate(Handle handle, std::uint32_t rate)
{
    SimDevice* device = deviceOf(handle);
    if (!device)
        return InvalidHandle;
    if (!device->config().sampleRates.contains(rate))
        return InvalidParameter;
    device->driverState().sampleRate = rate;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::asioInstanceDetails(std::uint32_t instanceIndex, void* record)
{
    // The index follows this list's order, which setPreferredAsioDevice can change. The ID written
    // below stays with its device.
    const std::vector<SimDevice*> instances = asioInstances();
    if (!record)
        return InvalidParameter;
    if (instanceIndex >= instances.size())
        return NoDevice;
    std::memset(record, 0, TUsbAudio::AsioInstanceDetailsSize);
    putWord(record, TUsbAudio::AsioInstanceIdOffset, asioInstanceId(instances[instanceIndex]));
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::asioInstanceInfo(std::uint32_t instanceId, void* record)
{
    SimDevice* device = asioDevice(instanceId);
    if (!device || !record)
        return device ? InvalidParameter : NoDevice;
    const SimScenario::Device& config = device->config();
    const std::uint32_t sizes = std::uint32_t(config.bufferSizes.size());
    std::memset(record, 0, TUsbAudio::AsioInstanceInfoSize);
    putWord(record, TUsbAudio::AsioInfoWordOffset, config.asioWord);
    putWord(record, TUsbAudio::AsioSafeModeOffset, device->driverState().safeModeFlags);
    putWord(record, TUsbAudio::AsioPreferredSizeOffset, device->driverState().bufferSize);
    // Gives the number of configured sizes or the scripted override, while the loop below stops at
    // AsioMaxBufferSizes entries to stay inside the record.
    putWord(record, TUsbAudio::AsioSizeCountOffset, config.bufferSizeCount.value_or(sizes));
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(sizes, TUsbAudio::AsioMaxBufferSizes); ++i)
        putWord(record, TUsbAudio::AsioSizesOffset + 4 * int(i), config.bufferSizes[int(i)]);
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::setAsioBufferPreferredSize(std::uint32_t instanceId, std::uint32_t word,
    std::uint32_t size, std::uint32_t flags)
{
    SimDevice* device = asioDevice(instanceId);
    if (!device)
        return NoDevice;
    // Everything is checked before anything is stored, so a refusal changes neither value. The
    // word must equal the one asioInstanceInfo reports, and no flag but AsioSafeModeOn may be set.
    if (word != device->config().asioWord || !device->config().bufferSizes.contains(size)
        || (flags & ~TUsbAudio::AsioSafeModeOn) != 0)
        return InvalidParameter;
    device->driverState().bufferSize = size;
    device->driverState().safeModeFlags = flags;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::setPreferredAsioDevice(Handle handle)
{
    SimDevice* device = deviceOf(handle);
    if (!device)
        return InvalidHandle;
    // The choice has no effect while the device is absent and applies again once it is back.
    mPreferredAsio = device;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::loadFirmwareImage(const QString& path, std::uint32_t deviceIndex)
{
    SimDevice* device = listedDevice(deviceIndex);
    if (!device)
        return NoDevice;
    // A loaded image must be unloaded before another is taken.
    if (mDownload.imageLoaded)
        return WrongState;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return InvalidParameter;
    // A non-zero scripted size replaces the file's, so a small file can pass for a large image;
    // the content is not read.
    const std::uint64_t size = mBus.scenario().dfu.imageSize ? mBus.scenario().dfu.imageSize : std::uint64_t(file.size());
    mDownload = FirmwareDownload();
    mDownload.imageLoaded = true;
    // A size beyond 32 bits is held at the maximum instead of wrapping to a small number.
    mDownload.imageSize = std::uint32_t(std::min<std::uint64_t>(size, 0xffffffffu));
    mDownload.device = device;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::firmwareImageSize(std::uint32_t* size)
{
    if (!size)
        return InvalidParameter;
    if (!mDownload.imageLoaded)
        return WrongState;
    *size = mDownload.imageSize;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::unloadFirmwareImage()
{
    if (!mDownload.imageLoaded)
        return WrongState;
    // Drops a running download too; dfuStatus and endDfuProc then answer WrongState.
    mDownload = FirmwareDownload();
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::startDfuDownload(std::uint32_t deviceIndex)
{
    SimDevice* device = listedDevice(deviceIndex);
    if (!device)
        return NoDevice;
    // The device must be the one the image was loaded for, and a started download must be ended
    // before the next start.
    if (!mDownload.imageLoaded || mDownload.started || device != mDownload.device)
        return WrongState;
    mDownload.started = true;
    mDownload.step = 0;
    mDownload.state = DfuStateRunning;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::dfuStatus(std::uint32_t* state, std::uint32_t* done, std::uint32_t* total,
    std::uint32_t* extra)
{
    if (!state || !done || !total || !extra)
        return InvalidParameter;
    if (!mDownload.started)
        return WrongState;
    // Progress depends on the number of polls, not on time. With a 1000-byte image and 4 steps,
    // successive polls give done as 250, 500, 750 and 1000, the last with DfuStateDone.
    advanceDownload();
    const SimScenario::Dfu& script = mBus.scenario().dfu;
    // At least 1, since done is divided by it.
    const std::uint32_t steps = std::max<std::uint32_t>(script.steps, 1);
    *state = mDownload.state;
    *done = std::uint32_t(std::uint64_t(mDownload.imageSize) * std::min(mDownload.step, steps) / steps);
    *total = script.reportTotalZero ? 0 : mDownload.imageSize;
    *extra = 0;
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::endDfuProc()
{
    if (!mDownload.started)
        return WrongState;
    // The device is told only if polling reached DfuStateDone; a running or failed download is
    // just stopped.
    if (mDownload.state == DfuStateDone && mDownload.device)
        mDownload.device->firmwareDownloaded(SimBus::Clock::now());
    // The image stays loaded, so it can be started again without a new load.
    mDownload.started = false;
    mDownload.state = 0;
    // Wakes threads waiting on the bus, such as one in SimHidFace::read.
    mBus.changed().notify_all();
    return TUsbAudio::StatusSuccess;
}

// The record is request and answer in one: word 0 holds the magic and word 1 the property, and the
// values are written from word 2 on.
SimDriverFace::Status SimDriverFace::dspProperty(Handle handle, void* record, std::uint32_t length)
{
    SimDevice* device = deviceOf(handle);
    if (!device)
        return InvalidHandle;
    if (!record || length < TUsbAudio::DspRecordShort || wordAt(record, 0) != TUsbAudio::DspRecordMagic)
        return InvalidParameter;
    const SimScenario::Dsp& dsp = device->config().dsp;
    const std::uint32_t property = wordAt(record, 1);
    if (property == 42) {
        // This property fills two value words and so needs the longer record.
        if (length < TUsbAudio::DspRecordLong)
            return InvalidParameter;
        putWord(record, 8, dsp.format);
        putWord(record, 12, dsp.second);
    } else if (property >= 100 && property <= 105) {
        // Properties 100 to 105 map to counts[0] to counts[5].
        putWord(record, 8, dsp.counts[property - 100]);
    } else if (property == 300) {
        putWord(record, 8, device->driverState().dspEnabled);
    } else {
        return NotSupported;
    }
    return TUsbAudio::StatusSuccess;
}

SimDriverFace::Status SimDriverFace::setDspProperty(Handle handle, const void* record, std::uint32_t length)
{
    SimDevice* device = deviceOf(handle);
    if (!device)
        return InvalidHandle;
    if (!record || length < TUsbAudio::DspRecordShort || wordAt(record, 0) != TUsbAudio::DspRecordMagic)
        return InvalidParameter;
    // The one property that can be set; dspProperty reads the stored word back unchanged.
    if (wordAt(record, 1) != 300)
        return NotSupported;
    device->driverState().dspEnabled = wordAt(record, 2);
    return TUsbAudio::StatusSuccess;
}

// Presence alone is not enough: the generation test keeps an old entry dead when the same device
// is back with a new generation.
SimDevice* SimDriverFace::live(const Listed& listed) const
{
    const bool alive = listed.device && listed.device->generation() == listed.generation
        && mBus.present(*listed.device, SimBus::Clock::now());
    return alive ? listed.device : nullptr;
}

SimDevice* SimDriverFace::deviceOf(Handle handle) const
{
    // An unknown handle and one whose device has gone look alike to callers.
    const auto found = mHandles.find(handle);
    return found == mHandles.end() ? nullptr : live(found->second);
}

SimDevice* SimDriverFace::listedDevice(std::uint32_t index) const
{
    return index < mEnumerated.size() ? live(mEnumerated[index]) : nullptr;
}

// Instance 0 is the preferred ASIO device while it is present, then the
// other devices on the bus in their order.
std::vector<SimDevice*> SimDriverFace::asioInstances() const
{
    const auto now = SimBus::Clock::now();
    std::vector<SimDevice*> instances;
    for (const auto& device : mBus.devices()) {
        if (mBus.present(*device, now))
            instances.push_back(device.get());
    }
    const auto preferred = std::find(instances.begin(), instances.end(), mPreferredAsio);
    // Only the preferred device moves: with C preferred, A B C becomes C A B.
    if (preferred != instances.end())
        std::rotate(instances.begin(), preferred, preferred + 1);
    return instances;
}

SimDevice* SimDriverFace::asioDevice(std::uint32_t instanceId) const
{
    for (SimDevice* device : asioInstances()) {
        if (asioInstanceId(device) == instanceId)
            return device;
    }
    return nullptr;
}

// The position counts absent devices too, so an ID does not shift when another device is unplugged
// or preferred. The device must be in the bus's list.
std::uint32_t SimDriverFace::asioInstanceId(const SimDevice* device) const
{
    const auto& devices = mBus.devices();
    const auto position = std::find_if(devices.begin(), devices.end(),
        [device](const auto& candidate) { return candidate.get() == device; });
    return kAsioInstanceIdBase + std::uint32_t(position - devices.begin());
}

void SimDriverFace::advanceDownload()
{
    const SimScenario::Dfu& script = mBus.scenario().dfu;
    // Failed and done are final; only a running download moves on.
    if (mDownload.state != DfuStateRunning)
        return;
    if (!mDownload.device || !mBus.present(*mDownload.device, SimBus::Clock::now())) {
        mDownload.state = TUsbAudio::DfuStateFailed;
        return;
    }
    // Tested before the step is counted: with stallAtStep 2 the step reaches 2 and stays there,
    // still running.
    if (script.stallAtStep != 0 && mDownload.step >= script.stallAtStep)
        return;
    ++mDownload.step;
    // Tested before completion, so a failAtStep equal to the last step ends in failure.
    if (script.failAtStep != 0 && mDownload.step >= script.failAtStep)
        mDownload.state = TUsbAudio::DfuStateFailed;
    else if (mDownload.step >= script.steps)
        mDownload.state = DfuStateDone;
}
