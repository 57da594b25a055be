#include "app/WorkspaceObserver.h"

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
    QSettings* settings = openSettings();
    if (!settings)
        return;
    settings->beginGroup(mGroupName);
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
