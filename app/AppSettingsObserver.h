#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

// Mix-in of every widget that reads preferences and relabels or re-lays
// itself when the language or the scale factor changes.
class AppSettingsObserver
{
public:
    explicit AppSettingsObserver(const QString& observerName = QString());
    virtual ~AppSettingsObserver();

    AppSettingsObserver(const AppSettingsObserver&) = delete;
    AppSettingsObserver& operator=(const AppSettingsObserver&) = delete;

    // The stored value of the key, or an invalid QVariant when it is missing.
    virtual QVariant getValue(QAnyStringView key);
    virtual void settingsChanged(QString objectName, QString attribute, QString value) = 0;

    const QString& observerName() const { return mObserverName; }
    // The owner's setName renames its observer with itself.
    void setObserverName(const QString& name) { mObserverName = name; }

private:
    QString mObserverName;
};
