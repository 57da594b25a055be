#include "support/WorkspaceFixture.h"

#include "app/AppSettingsSubject.h"
#include "app/WorkspaceSubject.h"

#include <QCoreApplication>

WorkspaceFixture::WorkspaceFixture(const QString& prefix, const QString& deviceName)
{
    // The settings store's names come first, as at start-up.
    AppSettingsSubject::instance();
    WorkspaceSubject::instance().clearObservers().setWorkspaceInfo(deviceName, mFolder.path(), prefix);
}

WorkspaceFixture::~WorkspaceFixture()
{
    WorkspaceSubject::instance().clearObservers();
}

void WorkspaceFixture::open(const QList<WorkspaceObserver*>& observers, int mode, const QString& name)
{
    mName = name;
    mMode = mode;
    WorkspaceSubject::instance().clearObservers().addObservers(observers).modifyWorkspace(name, mode);
}

void WorkspaceFixture::reopen()
{
    WorkspaceSubject::instance().modifyWorkspace(mName, mMode);
}

void WorkspaceFixture::save()
{
    WorkspaceSubject::instance().saveWorkspace();
}

std::unique_ptr<QSettings> WorkspaceFixture::readBack() const
{
    // Mode 0 writes the file from a queued call, the settings object of a
    // working copy on its own update request: both are posted events.
    QCoreApplication::sendPostedEvents();
    return std::make_unique<QSettings>(WorkspaceSubject::instance().workingFile(), QSettings::IniFormat);
}

QVariant WorkspaceFixture::stored(const QString& group, const QString& key) const
{
    return readBack()->value(group + QLatin1Char('/') + key);
}

bool WorkspaceFixture::hasGroup(const QString& group) const
{
    return readBack()->childGroups().contains(group);
}
