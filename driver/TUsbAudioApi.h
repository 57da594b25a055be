#pragma once

// What the program knows of the driver vendor's USB audio API library: the
// exported names, the signatures of the calls it makes, the records it reads
// and the status words it relies on. The library itself lies outside the
// program and is loaded at run time (TUsbAudioApiDll).

#include <cstdint>

namespace TUsbAudio {

// The class identifier under which the driver registers its API library.
inline constexpr char ClassId[] = "{6B0E3A52-94C7-4F1D-A8E3-2C5D71B9F04E}";

// Every exported name (without the prefix "TUSBAUDIO_") in the order the
// loader resolves them, with the minor API version that gates it (-1: the
// two version functions, resolved first; 0: the base set of 5.0) and whether
// the program calls it (Called) or only requires its presence (Resolved).
#define TUSBAUDIO_FUNCTIONS(X)                        \
    X(GetApiVersion, -1, Called)                      \
    X(CheckApiVersion, -1, Called)                    \
    X(RegisterPnpNotification, 0, Resolved)           \
    X(UnregisterPnpNotification, 0, Resolved)         \
    X(EnumerateDevices, 0, Called)                    \
    X(GetDeviceCount, 0, Called)                      \
    X(OpenDeviceByIndex, 0, Called)                   \
    X(OpenDeviceByChannelIdString, 0, Resolved)       \
    X(CloseDevice, 0, Called)                         \
    X(GetDeviceProperties, 0, Called)                 \
    X(GetDeviceInstanceIdString, 0, Resolved)         \
    X(GetDeviceContainerIdString, 0, Resolved)        \
    X(GetChannelIndexForChannelIdString, 0, Resolved) \
    X(GetChannelIdString, 0, Resolved)                \
    X(RegisterDeviceNotification, 0, Resolved)        \
    X(ReadDeviceNotification, 0, Resolved)            \
    X(GetSupportedSampleRates, 0, Called)             \
    X(GetCurrentSampleRate, 0, Called)                \
    X(SetSampleRate, 0, Called)                       \
    X(GetSupportedClockSources, 0, Resolved)          \
    X(GetClockSourceStatus, 0, Resolved)              \
    X(GetCurrentClockSource, 0, Resolved)             \
    X(SetCurrentClockSource, 0, Resolved)             \
    X(GetSupportedStreamFormats, 0, Resolved)         \
    X(GetCurrentStreamFormat, 0, Resolved)            \
    X(SetCurrentStreamFormat, 0, Resolved)            \
    X(GetStreamFormatSelectionMode, 0, Resolved)      \
    X(GetChannelProperties, 0, Resolved)              \
    X(GetChannelInfo, 0, Resolved)                    \
    X(GetVolumeMuteInfo, 0, Resolved)                 \
    X(GetVolume, 0, Resolved)                         \
    X(SetVolume, 0, Resolved)                         \
    X(GetMute, 0, Resolved)                           \
    X(SetMute, 0, Resolved)                           \
    X(GetUsbConfigDescriptor, 0, Resolved)            \
    X(GetUsbStringDescriptorString, 0, Resolved)      \
    X(AudioControlRequestSet, 0, Resolved)            \
    X(AudioControlRequestGet, 0, Resolved)            \
    X(ClassVendorRequestOut, 0, Resolved)             \
    X(ClassVendorRequestIn, 0, Resolved)              \
    X(GetDriverInfo, 0, Resolved)                     \
    X(GetASIOInstanceInfo, 0, Called)                 \
    X(SetASIOBufferPreferredSize, 0, Called)          \
    X(GetDeviceUsbMode, 0, Resolved)                  \
    X(GetClientInfo, 0, Resolved)                     \
    X(GetDeviceStreamingMode, 0, Resolved)            \
    X(SetDeviceStreamingMode, 0, Resolved)            \
    X(LoadFirmwareImageFromBuffer, 0, Resolved)       \
    X(LoadFirmwareImageFromFile, 0, Called)           \
    X(GetFirmwareImageSize, 0, Called)                \
    X(UnloadFirmwareImage, 0, Called)                 \
    X(GetFirmwareImage, 0, Resolved)                  \
    X(StartDfuDownload, 0, Called)                    \
    X(StartDfuUpload, 0, Resolved)                    \
    X(StartDfuRevertToFactoryImage, 0, Resolved)      \
    X(GetDfuStatus, 0, Called)                        \
    X(EndDfuProc, 0, Called)                          \
    X(GetDspProperty, 0, Called)                      \
    X(SetDspProperty, 0, Called)                      \
    X(QueryDriverStatistics, 0, Resolved)             \
    X(ResetDriverStatistics, 0, Resolved)             \
    X(StatusCodeStringW, 0, Resolved)                 \
    X(StatusCodeStringA, 0, Resolved)                 \
    X(SetPreferredASIODevice, 1, Called)              \
    X(ClearPreferredASIODevice, 1, Resolved)          \
    X(QueryDeviceStatistics, 2, Resolved)             \
    X(GetControlPanelOptions, 4, Resolved)            \
    X(GetExtendedInfo, 5, Resolved)                   \
    X(SetSoundDeviceProfile, 6, Resolved)             \
    X(SetHwChannelHiddenFlags, 7, Resolved)           \
    X(GetCustomString, 8, Resolved)                   \
    X(GetASIOInstanceCount, 9, Resolved)              \
    X(GetASIOInstanceDetails, 9, Called)              \
    X(GetASIORelation, 9, Resolved)                   \
    X(GetASIOInstanceAllowed, 9, Resolved)            \
    X(GetStreamChannelCount, 10, Resolved)            \
    X(GetStreamChannelIds, 10, Resolved)              \
    X(EnablePeakMeters, 10, Resolved)                 \
    X(DisablePeakMeters, 10, Resolved)                \
    X(GetPeakMeters, 10, Resolved)                    \
    X(SetVirtualSoundDeviceProfile, 12, Resolved)

// Signatures of the calls the program makes. Every call but the two version
// functions and the device count returns a status word (0 = success); a
// device handle is a 32-bit value of the library.
using Status = std::uint32_t;
using Handle = std::uint32_t;

using GetApiVersion_t = std::uint32_t (*)();
using CheckApiVersion_t = std::uint32_t (*)(std::uint32_t major, std::uint32_t minor);
using EnumerateDevices_t = Status (*)();
using GetDeviceCount_t = std::uint32_t (*)();
using OpenDeviceByIndex_t = Status (*)(std::uint32_t index, Handle* handle);
using CloseDevice_t = Status (*)(Handle handle);
using GetDeviceProperties_t = Status (*)(Handle handle, void* record);
using GetSupportedSampleRates_t = Status (*)(Handle handle, std::uint32_t capacity, std::uint32_t* rates,
    std::uint32_t* count);
using GetCurrentSampleRate_t = Status (*)(Handle handle, std::uint32_t* rate);
using SetSampleRate_t = Status (*)(Handle handle, std::uint32_t rate);
using GetASIOInstanceDetails_t = Status (*)(std::uint32_t instanceIndex, void* record);
using GetASIOInstanceInfo_t = Status (*)(std::uint32_t instanceId, void* record);
using SetASIOBufferPreferredSize_t = Status (*)(std::uint32_t instanceId, std::uint32_t word, std::uint32_t size,
    std::uint32_t flags);
using SetPreferredASIODevice_t = Status (*)(Handle handle, std::uint32_t reserved);
using LoadFirmwareImageFromFile_t = Status (*)(const char16_t* path, std::uint32_t deviceIndex);
using GetFirmwareImageSize_t = Status (*)(std::uint32_t* size, std::uint32_t reserved);
using UnloadFirmwareImage_t = Status (*)();
using StartDfuDownload_t = Status (*)(std::uint32_t deviceIndex, std::uint32_t reserved1, std::uint32_t reserved2);
using GetDfuStatus_t = Status (*)(std::uint32_t* state, std::uint32_t* bytesDone, std::uint32_t* bytesTotal,
    std::uint32_t* extra);
using EndDfuProc_t = Status (*)();
using GetDspProperty_t = Status (*)(Handle handle, void* record, std::uint32_t length);
using SetDspProperty_t = Status (*)(Handle handle, const void* record, std::uint32_t length);
// The names the program only resolves are never called; they share one shape.
using Resolved_t = Status (*)();

// Records the program reads; offsets in bytes, numbers 32-bit little-endian.
inline constexpr int DevicePropertiesSize = 1040;
inline constexpr int ProductNameOffset = 524;

inline constexpr int AsioInstanceDetailsSize = 256;
inline constexpr int AsioInstanceIdOffset = 128;

inline constexpr int AsioMaxBufferSizes = 64;
inline constexpr int AsioInfoWordOffset = 4;
inline constexpr int AsioSafeModeOffset = 16;
inline constexpr int AsioPreferredSizeOffset = 28;
inline constexpr int AsioSizeCountOffset = 32;
inline constexpr int AsioSizesOffset = 36;
inline constexpr int AsioInstanceInfoSize = AsioSizesOffset + 4 * AsioMaxBufferSizes;
inline constexpr std::uint32_t AsioSafeModeOn = 0x10000;

inline constexpr std::uint32_t MaxSampleRates = 64;

// DSP request record: {DspRecordMagic, property, value[, second word]}.
inline constexpr std::uint32_t DspRecordMagic = 77;
inline constexpr std::uint32_t DspRecordShort = 12;
inline constexpr std::uint32_t DspRecordLong = 16;

inline constexpr std::uint32_t DfuStateFailed = 6;

// Status words the program itself produces.
inline constexpr Status StatusSuccess = 0;
inline constexpr Status StatusFunctionMissing = 0xEE000030;
inline constexpr Status StatusInvalidHandle = 0xEE000041;
inline constexpr Status StatusVersionMismatch = 0xEE000060;

} // namespace TUsbAudio
