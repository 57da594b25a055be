/*
 * Formats a number as the shortest text that reads back as the same value.
 */
#include "widgets/display/StyleNumber.h"

#include <QLocale>

#include <charconv>

QString StyleNumber::shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString StyleNumber::shortest(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so result.ptr gives the length.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
