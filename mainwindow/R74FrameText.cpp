/*
 * Converts the numbers of R74 reports to display texts and compares firmware versions. The
 * enumeration methods look the number up in R74Words through wordOf and fall back to a default
 * word. offersFirmware builds on isNewerVersion, and both rely on versionNumber, where an
 * unreadable text gives no number and so never leads to an offer.
 */
#include "mainwindow/R74FrameText.h"

#include "device/R74Words.h"

#include <QStringList>

namespace {

QString wordOf(const R74Words::List& words, int value, const QString& otherwise)
{
    return R74Words::wordOf(words, value).value_or(otherwise);
}

} // namespace

QString R74FrameText::microphoneType(int value)
{
    return wordOf(R74Words::microphones(), value, R74Words::defaultMicrophone());
}

QString R74FrameText::noiseReductionType(int value)
{
    return wordOf(R74Words::noiseReductionTypes(), value, QStringLiteral("Bypass"));
}

QString R74FrameText::reverbType(int value)
{
    return wordOf(R74Words::reverbTypes(), value, QStringLiteral("Bypass"));
}

QString R74FrameText::hardwareVersion(int value)
{
    // The remainder is padded to two digits, so 1205 gives "12.05" and not "12.5".
    return QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
}

QString R74FrameText::firmwareVersion(const QList<int>& parts)
{
    QStringList texts;
    // Two digits is the minimum width: 10 gives "0a", but 256 would give "100" and shift the
    // digits versionNumber reads.
    for (int part : parts)
        texts << QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0'));
    return texts.join('.');
}

std::optional<quint64> R74FrameText::versionNumber(const QString& version)
{
    QString digits = version;
    // Without dots the parts run together, "01.02.10" becoming hexadecimal 010210. The order of
    // two versions is right only when their parts have equal widths, as firmwareVersion writes
    // them for parts up to 255.
    digits.remove('.');
    // toULongLong would take a sign, spaces or a "0x" prefix.
    for (QChar c : digits)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return std::nullopt;
    bool ok = false;
    // Conversion fails for an empty text and for a number beyond 64 bits.
    const quint64 number = digits.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return number;
}

bool R74FrameText::isNewerVersion(const QString& available, const QString& current)
{
    const std::optional<quint64> availableNumber = versionNumber(available);
    const std::optional<quint64> currentNumber = versionNumber(current);
    return availableNumber && currentNumber && *availableNumber > *currentNumber;
}

bool R74FrameText::offersFirmware(
    const QString& version, const QString& required, const QString& available, bool autoCheck)
{
    const std::optional<quint64> current = versionNumber(version);
    const std::optional<quint64> minimum = versionNumber(required);
    const bool belowRequired = current && minimum && *current < *minimum;
    // Being below the required version only replaces the automatic check; the available version
    // must still be newer than the current one.
    return (autoCheck || belowRequired) && isNewerVersion(available, version);
}

std::optional<R74FrameText::EqualizerItem> R74FrameText::equalizerItem(int channel, int item, int value)
{
    static const char* const fields[] = { "Switch", "Type", "Gain", "Freq", "Q" };
    constexpr int fieldCount = 5;
    if (item < 1 || item > 2 * fieldCount)
        return std::nullopt;
    // Items count from 1 and the right side repeats the five fields, so item 7 is (7 - 1) % 5 = 1,
    // the right side's Type.
    const int field = (item - 1) % fieldCount;
    EqualizerItem result;
    result.left = item <= fieldCount;
    result.band = channel >= 1 && channel <= 10 ? QString::number(channel) : QString();
    result.field = QString::fromLatin1(fields[field]);
    // Type is reported from 1 and passed on from 0. Gain comes in tenths, 35 giving "3.5", and Q
    // in ten-thousandths, 7071 giving "0.7071". Switch and Freq pass unscaled.
    switch (field) {
    case 1:
        // 64 bits: the lowest report has no type below it in 32.
        result.value = QString::number(qint64(value) - 1);
        break;
    case 2:
        result.value = QString::number(value / 10.0, 'g', 6);
        break;
    case 4:
        result.value = QString::number(value / 10000.0, 'g', 6);
        break;
    default:
        result.value = QString::number(value);
    }
    return result;
}
