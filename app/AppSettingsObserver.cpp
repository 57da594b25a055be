/*
 * Stores the observer's name, reads preferences straight from QSettings, and unregisters on
 * destruction; registering is a separate addObserver call.
 */
#include "app/AppSettingsObserver.h"

#include "app/AppSettingsSubject.h"

#include <QSettings>

AppSettingsObserver::AppSettingsObserver(const QString& observerName)
    : mObserverName(observerName)
{
}

AppSettingsObserver::~AppSettingsObserver()
{
    if (AppSettingsSubject::exists())
        AppSettingsSubject::instance().removeObserver(this);
}

QVariant AppSettingsObserver::getValue(QAnyStringView key)
{
    return QSettings().value(key);
}
