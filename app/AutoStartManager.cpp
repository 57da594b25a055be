/*
 * Chooses the entry type at compile time, then writes or removes the entry under the application
 * name. AppSettingsSubject's constructor sets that name, so it has to run first.
 */
#include "app/AutoStartManager.h"

#include "app/AutoStartEntry.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_WIN
#include "app/RegistryAutoStartEntry.h"
using PlatformAutoStartEntry = RegistryAutoStartEntry;
#else
#include "app/XdgAutoStartEntry.h"
using PlatformAutoStartEntry = XdgAutoStartEntry;
#endif

AutoStartManager& AutoStartManager::instance()
{
    static AutoStartManager manager;
    return manager;
}

AutoStartManager::AutoStartManager(QObject* parent)
    : QObject(parent)
    , mEntry(std::make_unique<PlatformAutoStartEntry>())
{
}

// Defined here because unique_ptr needs the complete AutoStartEntry to delete it.
AutoStartManager::~AutoStartManager() = default;

void AutoStartManager::setAutoStart(bool enable)
{
    const QString name = QCoreApplication::applicationName();
    if (enable)
        mEntry->write(name, QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    else
        mEntry->remove(name);
}
