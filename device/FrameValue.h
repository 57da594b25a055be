#pragma once

#include <QtGlobal>

// Numbers made into the 32-bit signed value of a frame. Anything beyond the
// 32-bit range saturates at its end instead of wrapping; not-a-number is 0.
class FrameValue
{
public:
    // Truncated toward zero.
    static qint32 truncated(double number);
    // Rounded to the nearest integer, halves away from zero.
    static qint32 rounded(double number);
    static qint32 saturated(qint64 number);
};
