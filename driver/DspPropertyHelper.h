#pragma once

#include "driver/TUsbAudioApi.h"

#include <array>
#include <cstdint>

class TUsbAudioApiDll;

// The vendor DSP properties of the active device: bound to its handle, it
// reads six channel counts of the device's DSP (properties 100 to 105, after
// checking the format of property 42) and switches property 300 on while it
// is bound and off when it lets go.
class DspPropertyHelper
{
public:
    using Status = TUsbAudio::Status;
    using Handle = TUsbAudio::Handle;

    static constexpr int CountNumber = 6;
    static constexpr std::uint32_t NoLimit = 0xFFFFFFFF;
    // The only DSP format the program understands.
    static constexpr std::uint32_t SupportedFormat = 2;

    explicit DspPropertyHelper(const TUsbAudioApiDll& driverLibrary);
    ~DspPropertyHelper();
    DspPropertyHelper(const DspPropertyHelper&) = delete;
    DspPropertyHelper& operator=(const DspPropertyHelper&) = delete;

    Status bind(Handle handle);
    Status release();
    Status enable();
    void setCountLimits(std::uint32_t limit);

    Handle handle() const { return mHandle; }
    std::uint32_t formatWord() const { return mFormat; }
    std::uint32_t secondWord() const { return mSecond; }
    const std::array<std::uint32_t, CountNumber>& counts() const { return mCounts; }
    const std::array<std::uint32_t, CountNumber>& countLimits() const { return mLimits; }
    bool isEnabled() const { return mEnabled; }

private:
    bool hasDriverCalls() const;
    Status readCounts();
    Status readProperty(std::uint32_t property, std::uint32_t length, std::uint32_t* value, std::uint32_t* second);
    Status switchEnabled(bool on);
    void clear();

    const TUsbAudioApiDll& mDriver;
    Handle mHandle = 0;
    std::uint32_t mFormat = 0;
    std::uint32_t mSecond = 0;
    std::array<std::uint32_t, CountNumber> mCounts {};
    std::array<std::uint32_t, CountNumber> mLimits {};
    bool mEnabled = false;
};
