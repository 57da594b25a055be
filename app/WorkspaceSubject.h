#pragma once

#include "app/WorkspaceFiles.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSettings;
class WorkspaceObserver;

// The process-wide workspace store. A workspace is one named preset of a mode
// page, kept as an INI file in the mode's folder and named with the mode's
// prefix. The subject holds the open workspace, creates, copies, imports,
// exports, removes and lists workspace files, and reloads every registered
// observer when a workspace is opened.
//
// Working mode 0 edits the workspace file in place; mode 1 edits a working
// copy in a private folder, and only a save writes it back. In mode 0 every
// stored value reaches the file once control returns to the event loop, as a
// whole new file (see WorkspaceFiles): a write that fails leaves the old file
// whole, and the value is written with the next change.
//
// The operations by name (ending in Workspace) refuse to run until the
// workspace info is set, and refuse names that WorkspaceName rejects.
class WorkspaceSubject : public QObject
{
    Q_OBJECT

public:
    static WorkspaceSubject& instance();
    // True while the process-wide subject exists (false before first use and
    // after static destruction), so that late observers can tell.
    static bool exists();

    ~WorkspaceSubject() override;

    WorkspaceSubject& setWorkspaceInfo(const QString& deviceName, const QString& folder, const QString& prefix);

    WorkspaceSubject& addObserver(WorkspaceObserver* observer);
    WorkspaceSubject& addObservers(const QList<WorkspaceObserver*>& observers);
    WorkspaceSubject& clearObservers();
    WorkspaceSubject& removeObserver(WorkspaceObserver* observer);
    const QList<WorkspaceObserver*>& observers() const { return mObservers; }

    WorkspaceSubject& createWorkspace(const QString& name);
    WorkspaceSubject& removeWorkspace(const QString& name);
    WorkspaceSubject& modifyWorkspace(const QString& name, int mode);
    WorkspaceSubject& modifyWorkspacePreprocessing(int mode);
    WorkspaceSubject& saveWorkspace();
    WorkspaceSubject& clearWorkspace();
    WorkspaceSubject& workspaceSaveAs(const QString& name);
    WorkspaceSubject& importWorkspace(const QString& file, const QString& workspaceName);
    WorkspaceSubject& exportWorkspace(const QString& file, const QString& name);
    // The names of the folder's workspaces, oldest "CreateDate" first (files
    // without a valid date before all others), by name regardless of case
    // among equal dates.
    QStringList getWorkspaceList() const;

    WorkspaceSubject& createFile(const QString& file, const QString& deviceName);
    WorkspaceSubject& removeFile(const QString& file);
    WorkspaceSubject& modifyFile(const QString& file, int mode);
    WorkspaceSubject& modifyFilePreprocessing(int mode);
    WorkspaceSubject& saveFile();
    WorkspaceSubject& clearFile();
    WorkspaceSubject& fileSaveAs(const QString& file);
    // True when the file is an export of the mode page now shown, unchanged.
    bool verifyFile(const QString& file) const;

    // Called by the observers after storing a value.
    void valueStored();
    // Called by the observers for a value the mirror held already: nothing new
    // to write, but a write of mode 0 that failed is tried again.
    void valueKept();

    bool isOpen() const { return mSettings != nullptr; }
    // Whether the open settings work on a private copy (mode 1's working copy,
    // mode 0's mirror) rather than on the workspace file itself.
    bool worksOnPrivateCopy() const { return isOpen() && (mWorkingMode == 1 || mMirrored); }
    const QString& currentFile() const { return mCurrentFile; }
    const QString& workingFile() const { return mWorkingFile; }
    int workingMode() const { return mWorkingMode; }
    // The mode page's file-name prefix ("R74_Live_"); without its last
    // character it is the suffix of exported workspace files.
    const QString& filePrefix() const { return mPrefix; }
    bool isOpenWorkspace(const QString& name) const { return isOpen() && !name.isEmpty() && isOpenWorkspaceName(name); }

signals:
    void attributeChanged(QString objectName, QString attribute, QString value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkspaceSubject();

    bool hasInfo(const char* method) const;
    bool acceptsName(const char* method, const QString& name) const;
    QString workspacePath(const QString& name) const;
    QString headerDeviceName() const;
    QString rememberedWorkspaceKey() const;
    bool isReadyToOpen(const char* method, const QFileInfo& file, const QSettings& settings) const;
    // Whether file is a file not too large to open; warns why not.
    bool isOpenable(const char* method, const QFileInfo& file) const;
    // Writes file anew with the header device name, and with the keys of
    // existing (the file read already) where it exists.
    bool stampDeviceName(const QString& file, const QSettings* existing);
    void openFile(const QString& file, int mode);

    void closeWorkspace();
    bool writePendingChanges();
    void scheduleWrite();
    // A value of a private copy changed other than by a load.
    void copyEdited();
    // The settings object's changes written into its file now.
    void syncSettings();
    bool saveToCurrentFile(const char* method);
    bool writeOpenWorkspace(const QString& target, const std::function<void(QSettings&)>& edit = {});
    bool openCurrentFile(const char* method, int mode);
    void reloadObservers();
    bool saveOpenWorkspaceAs(const QString& file, bool withChecksum);
    bool isOpenWorkspaceName(const QString& name) const;

    // The open settings object on the working file; null when no workspace is open.
    QSettings* mSettings = nullptr;
    QList<WorkspaceObserver*> mObservers;
    QString mCurrentFile;
    QString mWorkingFile;
    QString mFolder;
    QString mPrefix;
    QString mDeviceName;
    int mWorkingMode = 0;
    // Mode 0 on a private mirror of the workspace file (false only when the
    // mirror could not be made, and the file is edited in place).
    bool mMirrored = false;
    // Changes of the mirror not yet in the workspace file.
    bool mUnwritten = false;
    // While the observers load: what they store is no edit.
    bool mLoading = false;
    // An edit of the private copy since its settings object last asked for a write.
    bool mCopyEdited = false;
    // The settings object asked for a write with no edit to write, and was
    // refused; it asks no more until it is made to.
    bool mCopyWriteDeferred = false;
    bool mWriteScheduled = false;
    // Writes every file anew, and keeps the working copies of mode 1.
    WorkspaceFiles mFiles;
};
