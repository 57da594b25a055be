#include "app/WorkspaceChecksum.h"

#include "app/WorkspaceFiles.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>

#include <algorithm>

namespace {

const QString kChecksumName = QStringLiteral("ExportCheckSum");

// A covered key is a value of a group: "group/key", but for the checksum's own.
bool isCovered(const QString& key)
{
    const qsizetype slash = key.indexOf(u'/');
    return slash >= 0 && key.indexOf(u'/', slash + 1) < 0 && QStringView(key).mid(slash + 1) != kChecksumName;
}

// Group by group, each group's keys in order: the group is compared first, so
// "A/x" comes before "A-B/y" although '-' sorts before '/'. Sorted here rather
// than trusting the store's order, so that a file verifies on every platform
// and Qt version. Strings compare by UTF-16 code units.
bool isBeforeInGroupOrder(const QString& first, const QString& second)
{
    const QStringView firstGroup = QStringView(first).left(first.indexOf(u'/'));
    const QStringView secondGroup = QStringView(second).left(second.indexOf(u'/'));
    if (firstGroup != secondGroup)
        return firstGroup < secondGroup;
    return first < second;
}

// One list of the store's keys, rather than a group's keys asked for group by
// group.
QStringList coveredKeys(const QSettings& settings)
{
    QStringList keys = settings.allKeys();
    keys.erase(std::remove_if(keys.begin(), keys.end(), [](const QString& key) { return !isCovered(key); }), keys.end());
    std::sort(keys.begin(), keys.end(), isBeforeInGroupOrder);
    return keys;
}

// The INI store writes these as their plain text, so they read back as text.
bool isWrittenAsText(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QKeySequence:
        return true;
    default:
        return false;
    }
}

bool isList(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QStringList || type == QMetaType::QVariantList;
}

QByteArray streamed(const char* tag, const QVariant& value, QDataStream::Version version)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(version);
        stream << value;
    }
    return QByteArray(tag) + bytes + ')';
}

// What the INI store writes for a value that it does not write as text.
QString storedForm(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QLatin1StringView(value.toByteArray()) + u')';
    case QMetaType::QRect: {
        const QRect rect = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", rect.x(), rect.y(), rect.width(), rect.height());
    }
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QString::asprintf("@Size(%d %d)", size.width(), size.height());
    }
    case QMetaType::QPoint: {
        const QPoint point = value.toPoint();
        return QString::asprintf("@Point(%d %d)", point.x(), point.y());
    }
    case QMetaType::QDateTime:
        return QLatin1StringView(streamed("@DateTime(", value, QDataStream::Qt_5_6));
    default:
        return QLatin1StringView(streamed("@Variant(", value, QDataStream::Qt_4_0));
    }
}

QByteArray scalarBytes(const QVariant& value)
{
    if (isWrittenAsText(value))
        return value.toString().toUtf8();
    return QByteArray(1, '\xff') + storedForm(value).toUtf8();
}

} // namespace

QByteArray WorkspaceChecksum::valueBytes(const QVariant& value)
{
    if (!isList(value))
        return scalarBytes(value);
    const QVariantList items = value.toList();
    if (items.isEmpty())
        return scalarBytes(QVariant());
    QByteArrayList texts;
    for (const QVariant& item : items)
        texts << scalarBytes(item);
    return texts.join(", ");
}

bool WorkspaceChecksum::readsBackAs(const QVariant& held, const QVariant& value)
{
    const bool sameType = held.metaType() == value.metaType() || held.metaType().id() == QMetaType::QString;
    return held.isValid() && sameType && !isList(held) && !isList(value) && valueBytes(held) == valueBytes(value);
}

// The covered lines are hashed piece by piece, not gathered into one text
// first: the same digest, without a copy of every line.
QString WorkspaceChecksum::compute(QSettings& settings)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QStringList keys = coveredKeys(settings);
    for (const QString& key : keys) {
        hash.addData(key.toUtf8());
        hash.addData("=");
        hash.addData(valueBytes(settings.value(key)));
        hash.addData("\n");
    }
    return QString::fromLatin1(hash.result().toHex());
}

void WorkspaceChecksum::write(QSettings& settings)
{
    settings.setValue(kKey, compute(settings));
}

bool WorkspaceChecksum::verify(const QString& file, const QString& deviceName)
{
    return verify(QFileInfo(file), deviceName);
}

bool WorkspaceChecksum::verify(const QFileInfo& file, const QString& deviceName)
{
    if (!file.isFile() || WorkspaceFiles::isTooLarge(file))
        return false;
    QSettings settings(file.filePath(), QSettings::IniFormat);
    if (!settings.contains(WorkspaceFiles::kDeviceNameKey)
        || settings.value(WorkspaceFiles::kDeviceNameKey).toString() != deviceName)
        return false;
    return compute(settings) == settings.value(kKey).toString();
}
