/*
 * Formats with std::to_chars, locale-independent; 32 bytes hold any shortest float text.
 */
#include "widgets/controls/FloatText.h"

#include <charconv>

QString shortestFloatText(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
