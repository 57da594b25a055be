#pragma once

#include <QString>
#include <QVariant>

// The text forms of the values a strip sends and echoes: integers and button
// states in decimal, gains as the float made double with six significant
// digits (26 gives "26"), words as they are; an echoed boolean is "1" or "0".
class StripText
{
public:
    static QString of(int value) { return QString::number(value); }
    static QString of(bool state) { return state ? QStringLiteral("1") : QStringLiteral("0"); }
    static QString of(float gain) { return QString::number(double(gain), 'g', 6); }
    static QString of(double gain) { return QString::number(gain, 'g', 6); }
    static QString of(const QString& word) { return word; }
    // A literal word; without this a literal would become a bool.
    static QString of(const char* word) { return QString::fromUtf8(word); }
    // A stored value as its "Save_" echo gives it.
    static QString echo(const QVariant& value);
};
