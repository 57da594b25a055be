#pragma once

#include <QAnyStringView>
#include <QString>
#include <QVariant>

class QSettings;
class WorkspaceSubject;

// Mix-in of every widget that keeps values in the open workspace, each in an
// INI group of its own name (the widget's name, for example "Input_IN1").
class WorkspaceObserver
{
public:
    explicit WorkspaceObserver(const QString& groupName = QString());
    virtual ~WorkspaceObserver();

    WorkspaceObserver(const WorkspaceObserver&) = delete;
    WorkspaceObserver& operator=(const WorkspaceObserver&) = delete;

    // Stores the value in the observer's group of the open workspace; nothing
    // before the observer is registered or while no workspace is open.
    virtual void saveValue(QAnyStringView key, const QVariant& value);
    // saveValue for a key the group does not hold yet (a new group's
    // defaults): stores without first reading what is stored.
    void saveNewValue(QAnyStringView key, const QVariant& value);
    // The stored value, an invalid QVariant when the key is missing (so the
    // observer falls back to its own default), or the integer 0 before the
    // observer is registered or while no workspace is open.
    virtual QVariant loadValue(QAnyStringView key);
    // False before the observer is registered and while no workspace is open:
    // then nothing is stored and loadValue's 0 stands for no stored value.
    bool hasOpenWorkspace() const { return openSettings() != nullptr; }
    // Whether what loadValue gave is a value the open workspace holds: not a
    // missing key, nor the 0 given while no workspace is open. A reading
    // reports only such a value as refused.
    bool holdsStoredValue(const QVariant& loaded) const { return loaded.isValid() && hasOpenWorkspace(); }
    // Reads all the observer's values and applies them.
    virtual void loadFromWorkspace() = 0;

    const QString& groupName() const { return mGroupName; }
    // The owner's setName renames its group with itself.
    void setGroupName(const QString& name);

private:
    friend class WorkspaceSubject;

    QSettings* openSettings() const;
    void store(QAnyStringView key, const QVariant& value, bool unlessStored);
    // The key's full path in the store: the same entry a beginGroup of the
    // group names, without the group pushed and popped for every value.
    QString pathOf(QAnyStringView key) const;

    // The subject's open-settings member, so that the observer always reaches
    // the file open now; null until the observer is first registered.
    QSettings* const* mSubjectLink = nullptr;
    QString mGroupName;
    QString mKeyPrefix;
};
