#include "app/StoredSetting.h"

#include <QSettings>
#include <QString>
#include <QVariant>

bool StoredSetting::holds(const QString& key, const QVariant& value)
{
    const QSettings settings;
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    return stored.canConvert<QString>() && value.canConvert<QString>() && stored.toString() == value.toString();
}

void StoredSetting::write(const QString& key, const QVariant& value)
{
    if (!holds(key, value))
        QSettings().setValue(key, value);
}
