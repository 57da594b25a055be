#include "app/WorkspaceObserver.h"

#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceSubject.h"

#include <QSettings>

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
    // Storing what a private copy holds already would only make the INI store
    // write it again (a load hands many values back unchanged), and in mode 0
    // the workspace file too, which holds it as well. A workspace file edited
    // in place is always stored to: what the store holds of it may be older
    // than the file.
    const bool skip = unlessStored && WorkspaceSubject::instance().worksOnPrivateCopy()
        && WorkspaceChecksum::readsBackAs(settings->value(key), value);
    if (!skip)
        settings->setValue(key, value);
    settings->endGroup();
    if (skip)
        WorkspaceSubject::instance().valueKept();
    else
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
