#include "app/WorkspaceObserver.h"

#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceSubject.h"

#include <QSettings>

namespace {

bool isList(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::QStringList || type == QMetaType::QVariantList;
}

// True when the INI store would write the value exactly as the one it holds,
// so that both read back alike. A list and a text with commas share a checksum
// text but not their written form.
bool writesAsStored(const QVariant& stored, const QVariant& value)
{
    return stored.isValid() && !isList(stored) && !isList(value)
        && WorkspaceChecksum::valueBytes(stored) == WorkspaceChecksum::valueBytes(value);
}

} // namespace

WorkspaceObserver::WorkspaceObserver(const QString& groupName)
    : mGroupName(groupName)
{
}

WorkspaceObserver::~WorkspaceObserver()
{
    if (WorkspaceSubject::exists())
        WorkspaceSubject::instance().removeObserver(this);
}

QSettings* WorkspaceObserver::openSettings() const
{
    return mSubjectLink ? *mSubjectLink : nullptr;
}

void WorkspaceObserver::saveValue(QAnyStringView key, const QVariant& value)
{
    store(key, value, true);
}

void WorkspaceObserver::saveNewValue(QAnyStringView key, const QVariant& value)
{
    store(key, value, false);
}

void WorkspaceObserver::store(QAnyStringView key, const QVariant& value, bool unlessStored)
{
    QSettings* settings = openSettings();
    if (!settings)
        return;
    settings->beginGroup(mGroupName);
    // Storing what is stored already would only make the INI store write its
    // file again (a load hands many values back unchanged).
    if (!unlessStored || !writesAsStored(settings->value(key), value))
        settings->setValue(key, value);
    settings->endGroup();
    WorkspaceSubject::instance().valueStored();
}

QVariant WorkspaceObserver::loadValue(QAnyStringView key)
{
    QSettings* settings = openSettings();
    if (!settings)
        return QVariant(0);
    settings->beginGroup(mGroupName);
    const QVariant value = settings->value(key);
    settings->endGroup();
    return value;
}
