#pragma once

#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class WorkspaceObserver;

// The process-wide workspace subject on a folder of its own: open a workspace
// (mode 0 edits the file in place, mode 1 a working copy) with the observers
// under test, which all reload, and read back what the store wrote.
class WorkspaceFixture
{
public:
    explicit WorkspaceFixture(const QString& prefix = QStringLiteral("Test"),
                              const QString& deviceName = QStringLiteral("R74"));
    // Leaves the subject without observers.
    ~WorkspaceFixture();

    WorkspaceFixture(const WorkspaceFixture&) = delete;
    WorkspaceFixture& operator=(const WorkspaceFixture&) = delete;

    bool isValid() const { return mFolder.isValid(); }
    QString folder() const { return mFolder.path(); }

    // Registers the observers (in order, replacing any others) and opens the
    // workspace name, creating it when missing: every observer loads.
    void open(const QList<WorkspaceObserver*>& observers, int mode = 0,
              const QString& name = QStringLiteral("Workspace"));
    // Opens the same workspace again: every observer loads again.
    void reopen();
    // Saves the open workspace (mode 1 copies the working file back).
    void save();

    // The file the store edits now (mode 0 the workspace file, mode 1 the
    // working copy), read by a fresh QSettings once the store's pending write
    // (made once per event-loop turn) has been done.
    std::unique_ptr<QSettings> readBack() const;
    QVariant stored(const QString& group, const QString& key) const;
    bool hasGroup(const QString& group) const;

private:
    QTemporaryDir mFolder;
    QString mName;
    int mMode = 0;
};
