#pragma once

#include <cstdint>

// The Windows error codes the driver library loader and the registry reader
// report, so that callers see the same numbers on every platform.
namespace WindowsError {

inline constexpr std::uint32_t Success = 0;
inline constexpr std::uint32_t FileNotFound = 2;
inline constexpr std::uint32_t PathNotFound = 3;
inline constexpr std::uint32_t BadFormat = 11;
inline constexpr std::uint32_t BufferOverflow = 111;
inline constexpr std::uint32_t ProcedureNotFound = 127;
inline constexpr std::uint32_t BadExecutableFormat = 193;
inline constexpr std::uint32_t MoreData = 234;

} // namespace WindowsError
