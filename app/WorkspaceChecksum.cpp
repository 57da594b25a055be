#include "app/WorkspaceChecksum.h"

#include "app/WorkspaceFiles.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

const QString kChecksumName = QStringLiteral("ExportCheckSum");

// Sorted here rather than trusting the store's order, so that a file verifies
// on every platform and Qt version. QString's operator< compares UTF-16 code
// units.
QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QString WorkspaceChecksum::valueText(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString WorkspaceChecksum::compute(QSettings& settings)
{
    QByteArray covered;
    const QStringList groups = sorted(settings.childGroups());
    for (const QString& group : groups) {
        settings.beginGroup(group);
        const QStringList keys = sorted(settings.childKeys());
        for (const QString& key : keys) {
            if (key == kChecksumName)
                continue;
            covered += (group + u'/' + key + u'=' + valueText(settings.value(key)) + u'\n').toUtf8();
        }
        settings.endGroup();
    }
    return QString::fromLatin1(QCryptographicHash::hash(covered, QCryptographicHash::Sha256).toHex());
}

void WorkspaceChecksum::write(QSettings& settings)
{
    settings.setValue(kKey, compute(settings));
}

bool WorkspaceChecksum::verify(const QString& file, const QString& deviceName)
{
    if (!QFileInfo(file).isFile() || WorkspaceFiles::isTooLarge(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.contains(WorkspaceFiles::kDeviceNameKey)
        || settings.value(WorkspaceFiles::kDeviceNameKey).toString() != deviceName)
        return false;
    return compute(settings) == settings.value(kKey).toString();
}
