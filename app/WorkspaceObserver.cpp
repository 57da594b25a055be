#include "app/WorkspaceObserver.h"

#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceSubject.h"

#include <QSettings>

#include <type_traits>

WorkspaceObserver::WorkspaceObserver(const QString& groupName)
{
    setGroupName(groupName);
}

void WorkspaceObserver::setGroupName(const QString& name)
{
    mGroupName = name;
    mKeyPrefix = name.isEmpty() ? QString() : name + QLatin1Char('/');
}

// Built in place: the key is most often a view of a text built just before.
QString WorkspaceObserver::pathOf(QAnyStringView key) const
{
    QString path;
    path.reserve(mKeyPrefix.size() + key.size());
    path.append(mKeyPrefix);
    key.visit([&path](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            path.append(QString::fromUtf8(view.data(), view.size()));
        else
            path.append(view);
    });
    return path;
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
    const QString path = pathOf(key);
    // Storing what a private copy holds already would only make the INI store
    // write it again (a load hands many values back unchanged), and in mode 0
    // the workspace file too, which holds it as well. A workspace file edited
    // in place is always stored to: what the store holds of it may be older
    // than the file.
    const bool skip = unlessStored && WorkspaceSubject::instance().worksOnPrivateCopy()
        && WorkspaceChecksum::readsBackAs(settings->value(path), value);
    if (skip) {
        WorkspaceSubject::instance().valueKept();
        return;
    }
    settings->setValue(path, value);
    WorkspaceSubject::instance().valueStored();
}

QVariant WorkspaceObserver::loadValue(QAnyStringView key)
{
    QSettings* settings = openSettings();
    if (!settings)
        return QVariant(0);
    return settings->value(pathOf(key));
}
