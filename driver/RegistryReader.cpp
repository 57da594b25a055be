/*
 * Parses the registry text once, at construction, into a set of normalised key paths and a map
 * from key path to default value. The lookups consult only these two, so a later change to the
 * file goes unseen. If the file cannot be opened both stay empty, and every lookup returns
 * FileNotFound. String values are stored as UTF-16 bytes, low byte first, which is also how
 * readDefaultString decodes values that came from hex lists. A line that cannot be read is logged
 * and skipped, and parsing goes on.
 */
#include "driver/RegistryReader.h"

#include "driver/WindowsError.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

QByteArray utf16Bytes(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// A quoted string with the escapes \\ and \" ; nullopt when malformed.
std::optional<QString> unquote(const QString& text)
{
    if (text.size() < 2 || !text.startsWith('"') || !text.endsWith('"'))
        return std::nullopt;
    QString out;
    for (int i = 1; i < text.size() - 1; ++i) {
        QChar c = text[i];
        if (c == '\\') {
            // A backslash directly before the closing quote has nothing left to escape, so "a\" is
            // malformed.
            if (i + 1 >= text.size() - 1)
                return std::nullopt;
            // Whatever follows the backslash is taken literally, so \n yields the letter n, not a
            // line break.
            c = text[++i];
        } else if (c == '"') {
            return std::nullopt;
        }
        out += c;
    }
    return out;
}

std::optional<QByteArray> hexBytes(const QString& list)
{
    QByteArray bytes;
    const QString compact = QString(list).remove(QRegularExpression(QStringLiteral("\\s")));
    // An empty list is a valid value of no bytes. Without this test, split would give one empty
    // item, which toUInt rejects.
    if (compact.isEmpty())
        return bytes;
    for (const QString& item : compact.split(',')) {
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || item.size() > 2)
            return std::nullopt;
        bytes.append(char(byte));
    }
    return bytes;
}

std::optional<RegistryReader::Value> parseValue(const QString& text)
{
    if (text.startsWith('"')) {
        const std::optional<QString> string = unquote(text);
        if (!string)
            return std::nullopt;
        return RegistryReader::Value { RegistryReader::String, utf16Bytes(*string) + QByteArray(2, '\0') };
    }
    if (text.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        bool ok = false;
        const QString digits = text.mid(6);
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() != 8)
            return std::nullopt;
        QByteArray data(4, '\0');
        // Low byte first: dword:00000102 is stored as the bytes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            data[i] = char((number >> (8 * i)) & 0xff);
        return RegistryReader::Value { RegistryReader::Dword, data };
    }
    // A plain "hex:" gives Binary. A number in parentheses is the type, itself in hexadecimal, so
    // hex(7) is MultiString and hex(b) is type 11.
    static const QRegularExpression hex(QStringLiteral("^hex(?:\\(([0-9a-fA-F]{1,8})\\))?:(.*)$"));
    const QRegularExpressionMatch match = hex.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<QByteArray> bytes = hexBytes(match.captured(2));
    if (!bytes)
        return std::nullopt;
    const std::uint32_t type = match.captured(1).isEmpty() ? RegistryReader::Binary : match.captured(1).toUInt(nullptr, 16);
    return RegistryReader::Value { type, *bytes };
}

} // namespace

QString RegistryReader::defaultPath()
{
    const QString path = qEnvironmentVariable(FileVariable);
    if (!path.isEmpty())
        return path;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/registry.ini");
}

RegistryReader::RegistryReader(const QString& filePath)
    : mFilePath(filePath)
{
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly))
        parse(file.readAll());
}

std::uint32_t RegistryReader::openKey(const QString& keyPath) const
{
    return mKeys.contains(normalisedKey(keyPath)) ? WindowsError::Success : WindowsError::FileNotFound;
}

std::uint32_t RegistryReader::readDefaultValue(const QString& keyPath, Value* value) const
{
    const auto found = mDefaultValues.constFind(normalisedKey(keyPath));
    if (found == mDefaultValues.constEnd())
        return WindowsError::FileNotFound;
    *value = *found;
    return WindowsError::Success;
}

// Capacity counts characters including the terminator. With 260, a value of 522 bytes gives
// MoreData, and one of 520 bytes passes only if its last character is 0. A shorter value needs no
// terminator, since the text then ends with the data. The text is left untouched on every failure.
std::uint32_t RegistryReader::readDefaultString(const QString& keyPath, int capacity, QString* text) const
{
    Value value;
    if (const std::uint32_t status = readDefaultValue(keyPath, &value))
        return status;
    if (value.type != String && value.type != ExpandString)
        return WindowsError::BadFormat;
    if (value.data.size() > 2 * capacity)
        return WindowsError::MoreData;
    const int characters = int(value.data.size() / 2);
    auto character = [&value](int i) {
        // The quint8 casts keep bytes from 0x80 upwards from being sign-extended where char is
        // signed, which would corrupt the combined character.
        return char16_t(quint8(value.data[2 * i]) | (quint8(value.data[2 * i + 1]) << 8));
    };
    if (characters == capacity && character(characters - 1) != 0)
        return WindowsError::BufferOverflow;
    text->clear();
    for (int i = 0; i < characters && character(i) != 0; ++i)
        text->append(QChar(character(i)));
    return WindowsError::Success;
}

void RegistryReader::parse(const QByteArray& content)
{
    QString section;
    QString pending;
    for (const QString& rawLine : QString::fromUtf8(content).split('\n')) {
        QString line = rawLine.trimmed();
        // Long hexadecimal lists continue on the next line after a backslash.
        if (!pending.isEmpty()) {
            line = pending + line;
            pending.clear();
        }
        // This tests the joined line, so a list may run over many lines: "@=hex(2):2f,00,\"
        // followed by "61,00" becomes "@=hex(2):2f,00,61,00". Requiring "=hex" keeps other lines
        // that end in a backslash from swallowing the next one.
        if (line.endsWith('\\') && line.contains(QLatin1String("=hex"), Qt::CaseInsensitive)) {
            pending = line.chopped(1);
            continue;
        }
        if (line.isEmpty() || line.startsWith(';') || line.startsWith(QLatin1String("Windows Registry Editor")))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = normalisedKey(line.mid(1, line.size() - 2));
            // Each pass drops the last path component, so a section a\b\c also registers a\b and
            // a. This lets openKey succeed for parents that have no section of their own.
            for (QString key = section; !key.isEmpty(); key = key.section('\\', 0, -2))
                mKeys.insert(key);
            continue;
        }
        parseLine(line, section);
    }
}

void RegistryReader::parseLine(const QString& line, const QString& section)
{
    if (section.isEmpty()) {
        qWarning().noquote() << "RegistryReader::parseLine //value outside any key in" << mFilePath << ":" << line;
        return;
    }
    // Named values ("Name"=...) are accepted and ignored: only default values are read.
    if (line.startsWith('"'))
        return;
    if (!line.startsWith(QLatin1String("@="))) {
        qWarning().noquote() << "RegistryReader::parseLine //unreadable line in" << mFilePath << ":" << line;
        return;
    }
    const std::optional<Value> value = parseValue(line.mid(2).trimmed());
    if (!value) {
        qWarning().noquote() << "RegistryReader::parseLine //unreadable value in" << mFilePath << ":" << line;
        return;
    }
    // A repeated default value for the same key replaces the earlier one.
    mDefaultValues.insert(section, *value);
}

// Sections and lookups both pass through here, so differences in case or trailing backslashes do
// not prevent a match.
QString RegistryReader::normalisedKey(const QString& keyPath)
{
    QString key = keyPath.trimmed().toLower();
    while (key.endsWith('\\'))
        key.chop(1);
    return key;
}
