/*
 * Tests the limits before the cast, because converting a double beyond the 32-bit range to an
 * integer is undefined in C++.
 */
#include "device/FrameValue.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

} // namespace

qint32 FrameValue::truncated(double number)
{
    // NaN compares false with both limits and would otherwise reach the cast.
    if (std::isnan(number))
        return 0;
    if (number <= double(kMin))
        return kMin;
    if (number >= double(kMax))
        return kMax;
    return qint32(number);
}

qint32 FrameValue::rounded(double number)
{
    return truncated(std::round(number));
}

qint32 FrameValue::saturated(qint64 number)
{
    return qint32(qBound(qint64(kMin), number, qint64(kMax)));
}
