/*
 * Attaches to one driver handle and reads a format word and a row of counts through the driver
 * library's DSP property calls. bind lets go of an earlier handle before it reads, enable needs a
 * bound handle, and release switches the property off and forgets the handle without closing it. A
 * handle of 0 means unbound.
 */
#include "driver/DspPropertyHelper.h"

#include "driver/TUsbAudioApiDll.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFormatProperty = 42;
constexpr std::uint32_t kFirstCountProperty = 100;
constexpr std::uint32_t kEnableProperty = 300;

} // namespace

DspPropertyHelper::DspPropertyHelper(const TUsbAudioApiDll& driverLibrary)
    : mDriver(driverLibrary)
{
    mLimits.fill(NoLimit);
}

DspPropertyHelper::~DspPropertyHelper()
{
    release();
}

DspPropertyHelper::Status DspPropertyHelper::bind(Handle handle)
{
    if (!hasDriverCalls())
        return TUsbAudio::StatusFunctionMissing;
    release();
    if (handle == 0)
        return TUsbAudio::StatusInvalidHandle;
    mHandle = handle;
    const Status status = readCounts();
    // A read may have failed halfway, so counts already stored are zeroed. Switching off comes
    // first because it still needs mHandle.
    if (status != TUsbAudio::StatusSuccess) {
        switchEnabled(false);
        mHandle = 0;
        mCounts.fill(0);
    }
    return status;
}

DspPropertyHelper::Status DspPropertyHelper::release()
{
    if (!hasDriverCalls())
        return TUsbAudio::StatusFunctionMissing;
    if (mHandle == 0)
        return TUsbAudio::StatusSuccess;
    // Sent before clear() wipes the handle; the object ends up unbound even when the driver
    // reports a failure.
    const Status status = switchEnabled(false);
    clear();
    return status;
}

DspPropertyHelper::Status DspPropertyHelper::enable()
{
    if (!hasDriverCalls())
        return TUsbAudio::StatusFunctionMissing;
    if (mHandle == 0)
        return TUsbAudio::StatusInvalidHandle;
    return switchEnabled(true);
}

void DspPropertyHelper::setCountLimits(std::uint32_t limit)
{
    // Takes effect at the next bind; counts already read stay as they are.
    mLimits.fill(limit);
}

bool DspPropertyHelper::hasDriverCalls() const
{
    // The public calls ask this first, because readProperty and switchEnabled use the functions
    // without checking them.
    return mDriver.function(TUsbAudioApiDll::GetDspProperty) && mDriver.function(TUsbAudioApiDll::SetDspProperty);
}

DspPropertyHelper::Status DspPropertyHelper::readCounts()
{
    if (const Status status = readProperty(kFormatProperty, TUsbAudio::DspRecordLong, &mFormat, &mSecond))
        return status;
    if (mFormat != SupportedFormat)
        return TUsbAudio::StatusVersionMismatch;
    for (int i = 0; i < CountNumber; ++i) {
        std::uint32_t count = 0;
        const Status status = readProperty(kFirstCountProperty + std::uint32_t(i), TUsbAudio::DspRecordShort, &count, nullptr);
        if (status != TUsbAudio::StatusSuccess)
            return status;
        // With a limit of 8, a reported count of 12 is stored as 8.
        mCounts[size_t(i)] = std::min(count, mLimits[size_t(i)]);
    }
    return TUsbAudio::StatusSuccess;
}

DspPropertyHelper::Status DspPropertyHelper::readProperty(std::uint32_t property, std::uint32_t length,
    std::uint32_t* value, std::uint32_t* second)
{
    // Four words leave room for the longer answer; the driver's values are read from the last two,
    // and only after success.
    std::uint32_t record[4] = { TUsbAudio::DspRecordMagic, property, 0, 0 };
    const Status status = mDriver.get<TUsbAudioApiDll::GetDspProperty>()(mHandle, record, length);
    if (status == TUsbAudio::StatusSuccess) {
        *value = record[2];
        if (second)
            *second = record[3];
    }
    return status;
}

DspPropertyHelper::Status DspPropertyHelper::switchEnabled(bool on)
{
    // Cleared before the call, so a failure in either direction leaves it false.
    mEnabled = false;
    const std::uint32_t record[3] = { TUsbAudio::DspRecordMagic, kEnableProperty, on ? 1u : 0u };
    const Status status = mDriver.get<TUsbAudioApiDll::SetDspProperty>()(
        mHandle, record, TUsbAudio::DspRecordShort);
    if (status == TUsbAudio::StatusSuccess)
        mEnabled = on;
    return status;
}

void DspPropertyHelper::clear()
{
    // The limits are left alone and apply to the next binding too.
    mHandle = 0;
    mFormat = 0;
    mSecond = 0;
    mCounts.fill(0);
}
