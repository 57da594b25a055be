/*
 * Compares a new value with the stored one before writing; write and update share that test and
 * differ only in what they do with a missing key.
 */
#include "app/StoredSetting.h"

#include <QSettings>
#include <QString>
#include <QVariant>

bool StoredSetting::holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    // The number 1.5 and the text "1.5" count as the same; a value with no text form counts as
    // different.
    return stored.canConvert<QString>() && value.canConvert<QString>() && stored.toString() == value.toString();
}

void StoredSetting::write(const QString& key, const QVariant& value)
{
    QSettings settings;
    if (!holds(settings, key, value))
        settings.setValue(key, value);
}

void StoredSetting::update(const QString& key, const QVariant& value)
{
    QSettings settings;
    if (settings.contains(key) && !holds(settings, key, value))
        settings.setValue(key, value);
}
