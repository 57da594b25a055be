/*
 * Turns requests about USB audio devices into calls through the loaded driver library's function
 * table. Operations that reach the driver take the recursive lock first, and the private helpers
 * rely on it being held. Enumerating is more than a query: readAllProperties opens the listed
 * devices and, on meeting the active name, swaps in the new handle, so even asking for names can
 * replace mActiveHandle and rebind the DSP object. Init has to load the library first, and a
 * device must be made active by name before the sample rate calls have its handle. Buffer size and
 * safe mode go through ASIO instance 0 instead.
 */
#include "driver/USBAudioAPI.h"

#include "device/ValueConversion.h"

#include <QDebug>
#include <QMap>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr std::uint32_t kRequiredMajor = 5;
constexpr std::uint32_t kRequiredMinor = 13;
constexpr std::uint32_t kDspCountLimit = 1024;

// Gives 0 when the four bytes don't all lie inside the record: offset 8 of a 10-byte record would
// need byte 11. Callers can't tell that 0 from a stored one.
std::uint32_t wordAt(const QByteArray& record, int offset)
{
    std::uint32_t value = 0;
    // Copied instead of read through a cast pointer, since the offset need not be aligned for a
    // 32-bit read.
    if (offset >= 0 && offset + int(sizeof value) <= record.size())
        std::memcpy(&value, record.constData() + offset, sizeof value);
    return value;
}

} // namespace

// The name runs to its 0 character or to the end of the record, whichever
// comes first: the record comes from outside the program.
QString USBAudioAPI::DeviceProperties::productName() const
{
    QString name;
    for (int offset = TUsbAudio::ProductNameOffset; offset + 1 < record.size(); offset += 2) {
        // The low byte comes first: 0x41 then 0x00 gives 0x0041, "A". Without the quint8 casts a
        // byte of 0x80 or more could be sign-extended and spoil the other half.
        const char16_t c = char16_t(quint8(record[offset]) | (quint8(record[offset + 1]) << 8));
        if (c == 0)
            break;
        name.append(QChar(c));
    }
    return name;
}

std::uint32_t USBAudioAPI::AsioInfo::word(int offset) const
{
    return wordAt(record, offset);
}

// No more sizes than the record holds, whatever count it states.
QList<unsigned> USBAudioAPI::AsioInfo::supportedSizes() const
{
    const std::uint32_t count = std::min<std::uint32_t>(word(TUsbAudio::AsioSizeCountOffset), TUsbAudio::AsioMaxBufferSizes);
    QList<unsigned> sizes;
    for (std::uint32_t i = 0; i < count; ++i)
        sizes.append(word(TUsbAudio::AsioSizesOffset + 4 * int(i)));
    return sizes;
}

USBAudioAPI& USBAudioAPI::instance()
{
    static USBAudioAPI api;
    return api;
}

// mDll is declared before mDsp, so it is already constructed when passed here and is destroyed
// after it. Keep that order in the class.
USBAudioAPI::USBAudioAPI()
    : mDsp(mDll)
{
}

USBAudioAPI::~USBAudioAPI() = default;

bool USBAudioAPI::Init()
{
    const auto lock = serialise();
    mDll.LoadByGUID(QString::fromLatin1(TUsbAudio::ClassId), true, kRequiredMajor, kRequiredMinor);
    const auto getVersion = mDll.get<TUsbAudioApiDll::GetApiVersion>();
    // The major number sits in the upper 16 bits, the minor in the lower: 0x0005000D is logged as
    // 5.13. If the library lacks the function, 0.00 is logged.
    const std::uint32_t version = getVersion ? getVersion() : 0;
    qInfo().noquote() << QString::asprintf("USBAudioAPI::Init //usb audio version API[%u.%02u] SDK[%u.%02u]",
        version >> 16, version & 0xffff, kRequiredMajor, kRequiredMinor);
    // Takes the lock again on the same thread, which the recursive mutex allows.
    if (!isApiVersionSupported()) {
        warn("Init", "failed to check api version");
        return false;
    }
    mDsp.setCountLimits(kDspCountLimit);
    return true;
}

// A reported version of 0 counts as no driver, just like a missing function.
bool USBAudioAPI::isDriverInstalled() const
{
    const auto lock = serialise();
    const auto getVersion = mDll.get<TUsbAudioApiDll::GetApiVersion>();
    return getVersion && getVersion() != 0;
}

bool USBAudioAPI::isApiVersionSupported() const
{
    const auto lock = serialise();
    const auto checkVersion = mDll.get<TUsbAudioApiDll::CheckApiVersion>();
    return checkVersion && checkVersion(kRequiredMajor, kRequiredMinor) != 0;
}

// Has the driver list its devices anew before the count is read. A failed listing is only logged;
// the count the driver then gives is still returned.
unsigned USBAudioAPI::getNumberOfAvailableDevice()
{
    const auto lock = serialise();
    if (call<TUsbAudioApiDll::EnumerateDevices>() != TUsbAudio::StatusSuccess)
        warn("getNumberOfAvailableDevice", "failed to enumerate devices");
    const auto getCount = mDll.get<TUsbAudioApiDll::GetDeviceCount>();
    return getCount ? getCount() : 0;
}

QStringList USBAudioAPI::getNameOfAllDevice()
{
    const auto lock = serialise();
    QStringList names;
    for (const DeviceProperties& device : readAllProperties("getNameOfAllDevice"))
        names.append(device.productName());
    return names;
}

QList<USBAudioAPI::DeviceProperties> USBAudioAPI::getPropertiesOfAllDevice()
{
    const auto lock = serialise();
    return readAllProperties("getPropertiesOfAllDevice");
}

// Both enumerations: every listed device's properties; a device whose name
// is the active device's keeps its fresh handle as the active one.
QList<USBAudioAPI::DeviceProperties> USBAudioAPI::readAllProperties(const char* operation)
{
    QList<DeviceProperties> devices;
    // This enumerates anew, so the indexes used below belong to the current device list.
    const unsigned count = getNumberOfAvailableDevice();
    for (std::uint32_t index = 0; index < count; ++index) {
        Handle handle = 0;
        if (call<TUsbAudioApiDll::OpenDeviceByIndex>(index, &handle) != TUsbAudio::StatusSuccess) {
            warn(operation, "failed to open device by index");
            continue;
        }
        // The driver index is stored because list positions can differ from it: if index 0 fails
        // to open, the device at index 1 comes first in the list.
        DeviceProperties device { QByteArray(TUsbAudio::DevicePropertiesSize, '\0'), index };
        if (call<TUsbAudioApiDll::GetDeviceProperties>(handle, device.record.data()) != TUsbAudio::StatusSuccess) {
            warn(operation, "failed to get device properties");
            closeDevice(operation, handle);
            continue;
        }
        devices.append(device);
        // Each opened handle ends in one of two ways: it becomes the active one, or it is closed
        // before the next device is opened.
        if (device.productName() == mActiveName)
            takeActiveHandle(operation, handle);
        else
            closeDevice(operation, handle);
    }
    return devices;
}

// Names held by two or more devices, each given once: "A", "B", "A" yields just "A". The result is
// true if there is such a name.
bool USBAudioAPI::getDuplicateNameOfAllDevice(QStringList& names)
{
    const auto lock = serialise();
    names.clear();
    // QString orders by UTF-16 code units, so the map hands the names out in that order.
    QMap<QString, int> counts;
    for (const QString& name : getNameOfAllDevice())
        ++counts[name];
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1)
            names.append(it.key());
    }
    return !names.isEmpty();
}

// Not a passive check: when the device is found, the enumeration has also renewed the active
// handle.
bool USBAudioAPI::isActiveDeviceConnected()
{
    const auto lock = serialise();
    return getNameOfAllDevice().contains(mActiveName);
}

void USBAudioAPI::setDeviceIdList(const QList<QPair<QString, QString>>& ids)
{
    const auto lock = serialise();
    mDeviceIds = ids;
}

// Opens the first device of that name, marks it as the preferred ASIO device, then closes and
// reopens it before adopting it. mActiveName changes only after the reopening succeeds, so an
// earlier failure leaves the former name in place.
bool USBAudioAPI::setDeviceToActiveByName(const QString& name)
{
    const auto lock = serialise();
    static const char* const operation = "setDeviceToActiveByName";
    const QList<DeviceProperties> devices = getPropertiesOfAllDevice();
    const auto found = std::find_if(devices.cbegin(), devices.cend(),
        [&name](const DeviceProperties& device) { return device.productName() == name; });
    if (found == devices.cend()) {
        warn(operation, "invalid device name");
        return false;
    }
    Handle handle = 0;
    if (call<TUsbAudioApiDll::OpenDeviceByIndex>(found->index, &handle) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to open device by index");
        return false;
    }
    // Failing to set the preference is logged but does not stop the device from becoming active.
    if (call<TUsbAudioApiDll::SetPreferredASIODevice>(handle, 0u) != TUsbAudio::StatusSuccess)
        warn(operation, "failed to set preferred asio device");
    if (!closeDevice(operation, handle))
        return false;
    if (call<TUsbAudioApiDll::OpenDeviceByIndex>(found->index, &handle) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to open device by index");
        return false;
    }
    mActiveName = found->productName();
    takeActiveHandle(operation, handle);
    // Must follow takeActiveHandle, which binds mDsp to the new device; taken earlier, the counts
    // would come from the former binding.
    mOutputChannelMaps = DspChannelLayout::outputMaps(mDsp.counts());
    return true;
}

unsigned USBAudioAPI::getSampleRateOfActiveDevice()
{
    const auto lock = serialise();
    std::uint32_t rate = 0;
    if (call<TUsbAudioApiDll::GetCurrentSampleRate>(mActiveHandle, &rate) != TUsbAudio::StatusSuccess) {
        warn("getSampleRateOfActiveDevice", "failed to get current sample rate");
        return 0;
    }
    return rate;
}

// No more rates than the array holds, whatever count the driver states.
QList<unsigned> USBAudioAPI::getSampleRateOfActiveDeviceSupported()
{
    const auto lock = serialise();
    std::uint32_t rates[TUsbAudio::MaxSampleRates] = {};
    std::uint32_t count = 0;
    if (call<TUsbAudioApiDll::GetSupportedSampleRates>(mActiveHandle, TUsbAudio::MaxSampleRates, rates, &count)
        != TUsbAudio::StatusSuccess) {
        warn("getSampleRateOfActiveDeviceSupported", "failed to get supported sample rates");
        return {};
    }
    return QList<unsigned>(rates, rates + std::min(count, TUsbAudio::MaxSampleRates));
}

// A rate the driver does not list is refused without a warning. A failed read gives an empty list,
// so it refuses whatever rate is asked for.
bool USBAudioAPI::setSampleRateOfActiveDevice(unsigned rate)
{
    const auto lock = serialise();
    if (!getSampleRateOfActiveDeviceSupported().contains(rate))
        return false;
    if (call<TUsbAudioApiDll::SetSampleRate>(mActiveHandle, rate) != TUsbAudio::StatusSuccess) {
        warn("setSampleRateOfActiveDevice", "failed to set sample rate");
        return false;
    }
    return true;
}

unsigned USBAudioAPI::getBufferSizeOfActiveDevice()
{
    const auto lock = serialise();
    AsioInfo info;
    return readAsioInfo("getBufferSizeOfActiveDevice", &info) ? info.word(TUsbAudio::AsioPreferredSizeOffset) : 0;
}

QList<unsigned> USBAudioAPI::getBufferSizeOfActiveDeviceSupported()
{
    const auto lock = serialise();
    AsioInfo info;
    return readAsioInfo("getBufferSizeOfActiveDeviceSupported", &info) ? info.supportedSizes() : QList<unsigned>();
}

// Accepts only a size listed in the record. The driver call sets size and flags together, so the
// current safe mode word is sent back unchanged to keep the mode as it is.
bool USBAudioAPI::setBufferSizeOfActiveDevice(unsigned size)
{
    const auto lock = serialise();
    static const char* const operation = "setBufferSizeOfActiveDevice";
    AsioInfo info;
    if (!readAsioInfo(operation, &info) || !info.supportedSizes().contains(size))
        return false;
    return setAsioBuffer(operation, info, size, info.word(TUsbAudio::AsioSafeModeOffset));
}

// False can mean that safe mode is off or that the record could not be read.
bool USBAudioAPI::getSafeModeOfActiveDevice()
{
    const auto lock = serialise();
    AsioInfo info;
    return readAsioInfo("getSafeModeOfActiveDevice", &info) && info.word(TUsbAudio::AsioSafeModeOffset) != 0;
}

// The counterpart of setBufferSizeOfActiveDevice: the preferred size just read is sent back, and
// only the flags change.
bool USBAudioAPI::setSafeModeOfActiveDevice(bool on)
{
    const auto lock = serialise();
    static const char* const operation = "setSafeModeOfActiveDevice";
    AsioInfo info;
    if (!readAsioInfo(operation, &info))
        return false;
    return setAsioBuffer(operation, info, info.word(TUsbAudio::AsioPreferredSizeOffset),
        on ? TUsbAudio::AsioSafeModeOn : 0u);
}

qint64 USBAudioAPI::dbToLinear(double db, double floorDb)
{
    return ValueConversion::dbToLinear(db, floorDb);
}

double USBAudioAPI::linearToDb(qint64 linear)
{
    return ValueConversion::linearToDb(linear);
}

// Loads the image, asks for its size and starts the download. Returns the size in bytes, with 0
// for failure. The fresh enumeration supplies the index that both the load and the start call
// need.
int USBAudioAPI::setDFUStart(const QString& path)
{
    const auto lock = serialise();
    static const char* const operation = "setDFUStart";
    if (mActiveName.isEmpty()) {
        warn(operation, "no device connected");
        return 0;
    }
    const QList<DeviceProperties> devices = getPropertiesOfAllDevice();
    const auto found = std::find_if(devices.cbegin(), devices.cend(),
        [this](const DeviceProperties& device) { return device.productName() == mActiveName; });
    if (found == devices.cend())
        return 0;
    // Kept in a variable so that the buffer behind c_str() lives through the driver call.
    const std::u16string utf16Path = path.toStdU16String();
    if (call<TUsbAudioApiDll::LoadFirmwareImageFromFile>(utf16Path.c_str(), found->index) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to load firmware image from file");
        return 0;
    }
    std::uint32_t size = 0;
    if (call<TUsbAudioApiDll::GetFirmwareImageSize>(&size, 0u) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to get firmware image size");
        return 0;
    }
    if (call<TUsbAudioApiDll::StartDfuDownload>(found->index, 0u, 0u) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to start dfu download");
        // The image was loaded above, so a download that doesn't start has to give it up. After a
        // successful start it stays loaded until setDFUTerminate.
        call<TUsbAudioApiDll::UnloadFirmwareImage>();
        return 0;
    }
    // Capped because a size above INT_MAX would not fit the int result.
    return int(std::min<std::uint32_t>(size, INT_MAX));
}

unsigned USBAudioAPI::getDFUBytesCurrent()
{
    const auto lock = serialise();
    DfuStatus status;
    return readDfuStatus("getDFUBytesCurrent", &status) ? status.done : 0;
}

unsigned USBAudioAPI::getDFUBytesTotal()
{
    const auto lock = serialise();
    DfuStatus status;
    return readDfuStatus("getDFUBytesTotal", &status) ? status.total : 0;
}

// 0 means failure, 1 to 99 a transfer in progress (even at its very start),
// 100 completion. The product is taken in 64 bits: images above 42 MB would
// overflow 32.
unsigned USBAudioAPI::getDFUPercentageComplete(unsigned* bytesCurrent)
{
    const auto lock = serialise();
    static const char* const operation = "getDFUPercentageComplete";
    DfuStatus status;
    const bool read = readDfuStatus(operation, &status);
    // Filled in before the failure returns below, so a transfer in the failed state still hands
    // out its byte count while the percentage is 0.
    if (bytesCurrent)
        *bytesCurrent = read ? status.done : 0;
    if (!read)
        return 0;
    if (status.state == TUsbAudio::DfuStateFailed) {
        warn(operation, "dfu failed");
        return 0;
    }
    if (status.total == 0) {
        warn(operation, "dfu status totalBytes is 0");
        return 0;
    }
    // 3 of 1000 bytes divides to 0 and is raised to 1, so that it isn't taken for a failure; 999
    // of 1000 gives 99. The upper bound covers a done count above the total.
    const std::uint64_t percent = std::uint64_t(status.done) * 100 / status.total;
    return unsigned(std::clamp<std::uint64_t>(percent, 1, 100));
}

// The image is unloaded only after the driver has ended the transfer; if ending fails, it stays
// loaded.
bool USBAudioAPI::setDFUTerminate()
{
    const auto lock = serialise();
    if (call<TUsbAudioApiDll::EndDfuProc>() != TUsbAudio::StatusSuccess) {
        warn("setDFUTerminate", "failed to end dfu proc");
        return false;
    }
    call<TUsbAudioApiDll::UnloadFirmwareImage>();
    return true;
}

QString USBAudioAPI::activeDeviceName() const
{
    const auto lock = serialise();
    return mActiveName;
}

USBAudioAPI::Handle USBAudioAPI::activeDeviceHandle() const
{
    const auto lock = serialise();
    return mActiveHandle;
}

QList<QPair<QString, QString>> USBAudioAPI::deviceIdList() const
{
    const auto lock = serialise();
    return mDeviceIds;
}

// The caller must keep the result in a named variable: a discarded lock is destroyed, and the
// mutex released, at the end of that same statement.
std::unique_lock<std::recursive_mutex> USBAudioAPI::serialise() const
{
    return std::unique_lock<std::recursive_mutex>(mMutex);
}

// Arguments go by value, so results come back through pointers. A missing function yields a status
// of its own instead of a call through a null pointer, and the callers' comparison with
// StatusSuccess covers both cases.
template <TUsbAudioApiDll::Function F, typename... Args>
TUsbAudio::Status USBAudioAPI::call(Args... args) const
{
    const auto function = mDll.get<F>();
    return function ? function(args...) : TUsbAudio::StatusFunctionMissing;
}

// Works in two steps: the details of instance 0 supply the identifier, which then selects the info
// record. After a failure info may be partly filled, so use it only when the result is true.
bool USBAudioAPI::readAsioInfo(const char* operation, AsioInfo* info)
{
    QByteArray details(TUsbAudio::AsioInstanceDetailsSize, '\0');
    if (call<TUsbAudioApiDll::GetASIOInstanceDetails>(0u, details.data()) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to get asio instance details");
        return false;
    }
    info->instanceId = wordAt(details, TUsbAudio::AsioInstanceIdOffset);
    info->record = QByteArray(TUsbAudio::AsioInstanceInfoSize, '\0');
    if (call<TUsbAudioApiDll::GetASIOInstanceInfo>(info->instanceId, info->record.data()) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to get asio instance info");
        return false;
    }
    return true;
}

// The info must come from a successful readAsioInfo, because its identifier and one word of its
// record are handed back to the driver with the new size and flags.
bool USBAudioAPI::setAsioBuffer(const char* operation, const AsioInfo& info, std::uint32_t size, std::uint32_t flags)
{
    if (call<TUsbAudioApiDll::SetASIOBufferPreferredSize>(info.instanceId, info.word(TUsbAudio::AsioInfoWordOffset),
            size, flags)
        != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to set asio buffer preferred size");
        return false;
    }
    return true;
}

bool USBAudioAPI::readDfuStatus(const char* operation, DfuStatus* status)
{
    // Receives the fourth value of the driver call, which nothing here uses.
    std::uint32_t extra = 0;
    if (call<TUsbAudioApiDll::GetDfuStatus>(&status->state, &status->done, &status->total, &extra)
        != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to get dfu status");
        return false;
    }
    return true;
}

// The handle becomes the active one: the one held until then is closed (the
// program keeps exactly one open handle for the active device) and the DSP
// property object follows it.
void USBAudioAPI::takeActiveHandle(const char* operation, Handle handle)
{
    // Released first, so that mDsp is not still bound to the old handle when that is closed.
    mDsp.release();
    // If the driver hands out the same handle value again, closing the old one would close the new
    // one too. 0 means that none is held yet.
    if (mActiveHandle != 0 && mActiveHandle != handle)
        closeDevice(operation, mActiveHandle);
    mActiveHandle = handle;
    mDsp.bind(handle);
    mDsp.enable();
    // The counts are read after binding and enabling, so that the table describes the device just
    // taken over.
    mChannelTable = DspChannelLayout::table(mDsp.counts());
}

// Enumeration and the handle swap carry on after a failed close; setDeviceToActiveByName gives up
// on it.
bool USBAudioAPI::closeDevice(const char* operation, Handle handle)
{
    if (call<TUsbAudioApiDll::CloseDevice>(handle) != TUsbAudio::StatusSuccess) {
        warn(operation, "failed to close device");
        return false;
    }
    return true;
}

void USBAudioAPI::warn(const char* operation, const char* message)
{
    qWarning().noquote() << QStringLiteral("USBAudioAPI::%1 //%2").arg(QLatin1String(operation), QLatin1String(message));
}
