#include "app/WorkspaceSubject.h"

#include "app/AppSettingsSubject.h"
#include "app/StoredSetting.h"
#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceFiles.h"
#include "app/WorkspaceName.h"
#include "app/WorkspaceObserver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

bool gSubjectAlive = false;

void warn(const char* method, const char* message)
{
    qWarning("WorkspaceSubject::%s //%s", method, message);
}

void warnProblem(const char* method, const QFileInfo& file)
{
    const QString problem = WorkspaceFiles::problem(file);
    if (!problem.isEmpty())
        warn(method, qPrintable(problem));
}

QDateTime creationDate(const QFileInfo& file)
{
    if (WorkspaceFiles::isTooLarge(file))
        return QDateTime();
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    return QDateTime::fromString(settings.value(WorkspaceFiles::kCreateDateKey).toString(), WorkspaceFiles::kDateFormat);
}

// A missing or unreadable date sorts before every valid one.
bool isEarlier(const QDateTime& first, const QDateTime& second)
{
    if (!first.isValid() || !second.isValid())
        return !first.isValid() && second.isValid();
    return first < second;
}

bool isBeforeIgnoringCase(const QString& first, const QString& second)
{
    const int order = first.compare(second, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : first < second;
}

void removeChecksumGroup(QSettings& settings)
{
    settings.remove(QStringLiteral("ExportCheckSum"));
}

} // namespace

WorkspaceSubject& WorkspaceSubject::instance()
{
    static WorkspaceSubject subject;
    return subject;
}

bool WorkspaceSubject::exists()
{
    return gSubjectAlive;
}

WorkspaceSubject::WorkspaceSubject()
{
    // The remembered workspace goes to the settings store, which needs the
    // organisation and application names first.
    AppSettingsSubject::instance();
    // The INI store's process-wide caches must outlive this subject, whose
    // destruction after main still closes the open workspace: made first,
    // they are destroyed last.
    const QSettings settingsStore;
    gSubjectAlive = true;
}

WorkspaceSubject::~WorkspaceSubject()
{
    gSubjectAlive = false;
    // In mode 1 the working copy goes, with its unsaved changes; in mode 0 the
    // values are already in the workspace file.
    closeWorkspace();
}

WorkspaceSubject& WorkspaceSubject::setWorkspaceInfo(const QString& deviceName, const QString& folder, const QString& prefix)
{
    mDeviceName = deviceName;
    mFolder = folder;
    mPrefix = prefix;
    return *this;
}

WorkspaceSubject& WorkspaceSubject::addObserver(WorkspaceObserver* observer)
{
    if (observer) {
        observer->mSubjectLink = &mSettings;
        mObservers.append(observer);
    }
    return *this;
}

WorkspaceSubject& WorkspaceSubject::addObservers(const QList<WorkspaceObserver*>& observers)
{
    for (WorkspaceObserver* observer : observers)
        addObserver(observer);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::clearObservers()
{
    mObservers.clear();
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeObserver(WorkspaceObserver* observer)
{
    mObservers.removeAll(observer);
    return *this;
}

bool WorkspaceSubject::hasInfo(const char* method) const
{
    if (!mDeviceName.isEmpty() && !mFolder.isEmpty() && !mPrefix.isEmpty())
        return true;
    warn(method, "workspace info is empty");
    return false;
}

bool WorkspaceSubject::acceptsName(const char* method, const QString& name) const
{
    if (WorkspaceName::isValid(name))
        return true;
    warn(method, "workspace name is not allowed");
    return false;
}

QString WorkspaceSubject::workspacePath(const QString& name) const
{
    return mFolder + QDir::separator() + mPrefix + name + QStringLiteral(".ini");
}

QString WorkspaceSubject::headerDeviceName() const
{
    return mPrefix.chopped(std::min<qsizetype>(1, mPrefix.size()));
}

QString WorkspaceSubject::rememberedWorkspaceKey() const
{
    return mDeviceName + u'/' + mPrefix + QStringLiteral("Workspace");
}

bool WorkspaceSubject::stampDeviceName(const QString& file, const QSettings* existing)
{
    return mFiles.write(file, [&](QSettings& settings) {
        if (existing)
            WorkspaceFiles::copyKeys(*existing, settings);
        settings.setValue(WorkspaceFiles::kDeviceNameKey, headerDeviceName());
    });
}

// Warns what is wrong with an existing file, read by settings, and says
// whether it is a readable workspace that already names this mode: such a file
// needs neither a rewrite nor modifyFile's checks again.
bool WorkspaceSubject::isReadyToOpen(const char* method, const QFileInfo& file, const QSettings& settings) const
{
    const QString problem = WorkspaceFiles::problem(file, settings);
    if (!problem.isEmpty()) {
        warn(method, qPrintable(problem));
        return false;
    }
    return settings.status() == QSettings::NoError
        && settings.value(WorkspaceFiles::kDeviceNameKey).toString() == headerDeviceName();
}

WorkspaceSubject& WorkspaceSubject::createWorkspace(const QString& name)
{
    if (hasInfo("createWorkspace") && acceptsName("createWorkspace", name))
        createFile(workspacePath(name), headerDeviceName());
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeWorkspace(const QString& name)
{
    if (hasInfo("removeWorkspace") && acceptsName("removeWorkspace", name))
        removeFile(workspacePath(name));
    return *this;
}

WorkspaceSubject& WorkspaceSubject::modifyWorkspace(const QString& name, int mode)
{
    if (!hasInfo("modifyWorkspace") || !acceptsName("modifyWorkspace", name))
        return *this;
    const QString file = workspacePath(name);
    const QFileInfo info(file);
    if (WorkspaceFiles::isTooLarge(info)) {
        warn("modifyWorkspace", "file is too large");
        return *this;
    }
    StoredSetting::write(rememberedWorkspaceKey(), name);
    // One read of an existing file serves the checks and the rewrite.
    std::optional<const QSettings> existing;
    if (info.exists()) {
        existing.emplace(file, QSettings::IniFormat);
        if (isReadyToOpen("modifyWorkspace", info, *existing)) {
            openFile(file, mode);
            return *this;
        }
    }
    // Creates a workspace that does not exist yet, holding only this key. A
    // file so written has no problem to warn of, but may have grown too large.
    if (stampDeviceName(file, existing ? &*existing : nullptr)) {
        if (isOpenable("modifyFile", QFileInfo(file)))
            openFile(file, mode);
        return *this;
    }
    warn("modifyWorkspace", "failed to write file");
    return modifyFile(file, mode);
}

WorkspaceSubject& WorkspaceSubject::modifyWorkspacePreprocessing(int mode)
{
    if (hasInfo("modifyWorkspacePreprocessing"))
        modifyFilePreprocessing(mode);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::saveWorkspace()
{
    if (hasInfo("saveWorkspace"))
        saveFile();
    return *this;
}

WorkspaceSubject& WorkspaceSubject::clearWorkspace()
{
    if (hasInfo("clearWorkspace"))
        clearFile();
    return *this;
}

WorkspaceSubject& WorkspaceSubject::workspaceSaveAs(const QString& name)
{
    if (hasInfo("workspaceSaveAs") && acceptsName("workspaceSaveAs", name))
        fileSaveAs(workspacePath(name));
    return *this;
}

WorkspaceSubject& WorkspaceSubject::importWorkspace(const QString& file, const QString& workspaceName)
{
    if (!hasInfo("importWorkspace"))
        return *this;
    if (file.isEmpty() || workspaceName.isEmpty()) {
        warn("importWorkspace", "file or workspaceName is empty");
        return *this;
    }
    if (!acceptsName("importWorkspace", workspaceName))
        return *this;
    // One look at the file serves every check and the copy.
    const QFileInfo info(file);
    if (WorkspaceFiles::isTooLarge(info)) {
        warn("importWorkspace", "file is too large");
        return *this;
    }
    if (!WorkspaceChecksum::verify(info, headerDeviceName())) {
        warn("importWorkspace", "file failed verification");
        return *this;
    }
    if (!mFiles.copy(info, workspacePath(workspaceName), removeChecksumGroup))
        warn("importWorkspace", "failed to copy file to target folder");
    return *this;
}

bool WorkspaceSubject::isOpenWorkspaceName(const QString& name) const
{
    return name.isEmpty() || mPrefix + name == QFileInfo(mCurrentFile).completeBaseName();
}

WorkspaceSubject& WorkspaceSubject::exportWorkspace(const QString& file, const QString& name)
{
    if (!hasInfo("exportWorkspace"))
        return *this;
    if (file.isEmpty()) {
        warn("exportWorkspace", "file is empty");
        return *this;
    }
    if (!acceptsName("exportWorkspace", name))
        return *this;
    const bool exportsOpenWorkspace = isOpenWorkspaceName(name);
    const QString source = exportsOpenWorkspace ? mWorkingFile : workspacePath(name);
    // The open workspace's file and working copy, and the workspace exported.
    if (WorkspaceFiles::isSameAsAny(file, { mCurrentFile, mWorkingFile, source })) {
        warn("exportWorkspace", "target is the workspace file itself");
        return *this;
    }
    if (exportsOpenWorkspace) {
        // Through the working file, so that the export carries the unsaved changes.
        if (!isOpen())
            warn("exportWorkspace", "no workspace is open");
        else
            saveOpenWorkspaceAs(file, true);
        return *this;
    }
    const auto stampAndSign = [](QSettings& settings) {
        WorkspaceFiles::stampCreation(settings);
        WorkspaceChecksum::write(settings);
    };
    if (!mFiles.copy(source, file, stampAndSign))
        warn("exportWorkspace", "failed to copy file to target folder");
    return *this;
}

QStringList WorkspaceSubject::getWorkspaceList() const
{
    if (mFolder.isEmpty() || mPrefix.isEmpty())
        return {};
    std::vector<std::pair<QString, QDateTime>> workspaces;
    const QFileInfoList files = QDir(mFolder).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& info : files) {
        const QString fileName = info.fileName();
        if (!fileName.startsWith(mPrefix) || !fileName.endsWith(QStringLiteral(".ini")))
            continue;
        const QString name = info.completeBaseName().mid(mPrefix.size());
        // A name that every operation would refuse cannot be opened either.
        if (WorkspaceName::isValid(name))
            workspaces.emplace_back(name, creationDate(info));
    }
    std::sort(workspaces.begin(), workspaces.end(),
        [](const auto& first, const auto& second) { return isBeforeIgnoringCase(first.first, second.first); });
    std::stable_sort(workspaces.begin(), workspaces.end(),
        [](const auto& first, const auto& second) { return isEarlier(first.second, second.second); });
    QStringList names;
    for (const auto& workspace : workspaces)
        names << workspace.first;
    return names;
}

WorkspaceSubject& WorkspaceSubject::createFile(const QString& file, const QString& deviceName)
{
    if (file.isEmpty()) {
        warn("createFile", "file is empty");
        return *this;
    }
    const bool written = mFiles.write(file, [&deviceName](QSettings& settings) {
        settings.setValue(WorkspaceFiles::kDeviceNameKey, deviceName);
        WorkspaceFiles::stampCreation(settings);
    });
    if (!written)
        warn("createFile", "failed to write file");
    return *this;
}

WorkspaceSubject& WorkspaceSubject::removeFile(const QString& file)
{
    if (file.isEmpty())
        warn("removeFile", "file is empty");
    else if (QFileInfo::exists(file))
        WorkspaceFiles::remove(file);
    return *this;
}

bool WorkspaceSubject::isOpenable(const char* method, const QFileInfo& file) const
{
    if (!file.isFile()) {
        warn(method, "file does not exist");
        return false;
    }
    if (WorkspaceFiles::isTooLarge(file)) {
        warn(method, "file is too large");
        return false;
    }
    return true;
}

WorkspaceSubject& WorkspaceSubject::modifyFile(const QString& file, int mode)
{
    const QFileInfo info(file);
    if (!isOpenable("modifyFile", info))
        return *this;
    warnProblem("modifyFile", info);
    openFile(file, mode);
    return *this;
}

void WorkspaceSubject::openFile(const QString& file, int mode)
{
    closeWorkspace();
    mCurrentFile = file;
    if (openCurrentFile("modifyFile", mode))
        reloadObservers();
}

WorkspaceSubject& WorkspaceSubject::modifyFilePreprocessing(int mode)
{
    if (!isOpen() || mode == mWorkingMode)
        return *this;
    if (!saveToCurrentFile("modifyFilePreprocessing"))
        return *this;
    closeWorkspace();
    openCurrentFile("modifyFilePreprocessing", mode);
    return *this;
}

WorkspaceSubject& WorkspaceSubject::saveFile()
{
    if (!isOpen())
        return *this;
    saveToCurrentFile("saveFile");
    return *this;
}

WorkspaceSubject& WorkspaceSubject::clearFile()
{
    if (!isOpen())
        return *this;
    const char* const headerKeys[] = { WorkspaceFiles::kDeviceNameKey, WorkspaceFiles::kCreateUserKey, WorkspaceFiles::kCreateDateKey };
    QStringList header;
    for (const char* key : headerKeys)
        header << mSettings->value(key).toString();
    mSettings->clear();
    for (int index = 0; index < header.size(); ++index)
        mSettings->setValue(headerKeys[index], header.at(index));
    copyEdited();
    return saveFile();
}

WorkspaceSubject& WorkspaceSubject::fileSaveAs(const QString& file)
{
    saveOpenWorkspaceAs(file, false);
    return *this;
}

bool WorkspaceSubject::saveOpenWorkspaceAs(const QString& file, bool withChecksum)
{
    if (!isOpen())
        return false;
    syncSettings();
    writePendingChanges();
    if (file.isEmpty()) {
        warn("fileSaveAs", "file is empty");
        return false;
    }
    const auto stamp = [withChecksum](QSettings& settings) {
        WorkspaceFiles::stampCreation(settings);
        if (withChecksum)
            WorkspaceChecksum::write(settings);
    };
    if (!writeOpenWorkspace(file, stamp)) {
        warn("fileSaveAs", "failed to copy file to target folder");
        return false;
    }
    return true;
}

bool WorkspaceSubject::verifyFile(const QString& file) const
{
    return WorkspaceChecksum::verify(file, headerDeviceName());
}

void WorkspaceSubject::closeWorkspace()
{
    if (!isOpen())
        return;
    writePendingChanges();
    const QString settingsFile = mSettings->fileName();
    // The INI store writes what a settings object holds unwritten when the
    // object goes. A copy whose write was put off, removed now, is left with
    // nothing to write but the removal of the keys it was copied with: an
    // empty file, where the defaults of a load could be hundreds of keys.
    if (std::exchange(mCopyWriteDeferred, false))
        mSettings->clear();
    delete std::exchange(mSettings, nullptr);
    if (mWorkingMode == 1 || mMirrored)
        WorkspaceFiles::remove(settingsFile);
    mMirrored = false;
}

// The settings object always works on a private copy of the file: in mode 1
// the working copy, in mode 0 a mirror whose changes writePendingChanges
// carries to the file. Without a copy, mode 1 opens nothing and mode 0 edits
// the file in place.
bool WorkspaceSubject::openCurrentFile(const char* method, int mode)
{
    mWorkingMode = mode;
    mWorkingFile = mCurrentFile;
    const QString copy = mode == 1 ? mFiles.workingCopyPath(mCurrentFile) : mFiles.mirrorPath(mCurrentFile);
    const bool copied = !copy.isEmpty() && mFiles.copy(mCurrentFile, copy);
    if (mode == 1) {
        if (!copied) {
            warn(method, "failed to copy file to temp folder");
            return false;
        }
        mWorkingFile = copy;
    }
    mMirrored = mode == 0 && copied;
    mUnwritten = false;
    mCopyEdited = false;
    mCopyWriteDeferred = false;
    mSettings = new QSettings(copied ? copy : mCurrentFile, QSettings::IniFormat);
    // A private copy is never the file kept: saves and mode 0's writes compose
    // the workspace file from the values in memory. Its own writes may go
    // straight into the copy where the INI store can make no temporary file,
    // and wait for an edit where a load stored values (eventFilter).
    if (copied) {
        mSettings->setAtomicSyncRequired(false);
        mSettings->installEventFilter(this);
    }
    return true;
}

// A settings object asks for the write of its changes by this event, posted
// with its first unwritten change, and asks again only once it has written.
// A load that stores new groups' defaults (some 600 values of a Pro page's
// workspace that lacks them) would make the INI store write the whole copy
// after every load, though none of it is an edit: its values read the same
// from the settings object. The write waits for the next edit instead, and
// carries the defaults with it.
bool WorkspaceSubject::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != mSettings || event->type() != QEvent::UpdateRequest || std::exchange(mCopyEdited, false))
        return false;
    mCopyWriteDeferred = true;
    return true;
}

void WorkspaceSubject::copyEdited()
{
    if (!worksOnPrivateCopy() || mLoading)
        return;
    mCopyEdited = true;
    if (std::exchange(mCopyWriteDeferred, false))
        QCoreApplication::postEvent(mSettings, new QEvent(QEvent::UpdateRequest));
}

void WorkspaceSubject::syncSettings()
{
    mSettings->sync();
    mCopyWriteDeferred = false;
}

void WorkspaceSubject::valueStored()
{
    copyEdited();
    if (!mMirrored)
        return;
    mUnwritten = true;
    scheduleWrite();
}

void WorkspaceSubject::valueKept()
{
    if (mMirrored && mUnwritten)
        scheduleWrite();
}

void WorkspaceSubject::scheduleWrite()
{
    if (!std::exchange(mWriteScheduled, true))
        QMetaObject::invokeMethod(this, [this] { writePendingChanges(); }, Qt::QueuedConnection);
}

bool WorkspaceSubject::writePendingChanges()
{
    mWriteScheduled = false;
    if (!mMirrored || !mUnwritten)
        return true;
    if (!writeOpenWorkspace(mCurrentFile)) {
        warn("writePendingChanges", "failed to write file");
        return false;
    }
    mUnwritten = false;
    return true;
}

bool WorkspaceSubject::saveToCurrentFile(const char* method)
{
    syncSettings();
    if (mWorkingMode == 0) {
        mUnwritten = true;
        return writePendingChanges();
    }
    if (writeOpenWorkspace(mCurrentFile))
        return true;
    warn(method, "failed to copy file from temp folder");
    return false;
}

// From the values in memory, not from the file the settings object wrote:
// the INI store's own writer does not notice a file cut short.
bool WorkspaceSubject::writeOpenWorkspace(const QString& target, const std::function<void(QSettings&)>& edit)
{
    return mFiles.write(target, [&](QSettings& settings) {
        WorkspaceFiles::copyKeys(*mSettings, settings);
        if (edit)
            edit(settings);
    });
}

void WorkspaceSubject::reloadObservers()
{
    const QString objectName = QStringLiteral("Workspace");
    emit attributeChanged(objectName, QStringLiteral("ModifyFile"), mWorkingFile);
    emit attributeChanged(objectName, QStringLiteral("LoadSettings"), QStringLiteral("1"));
    // An observer may leave while loading: walk a snapshot, skipping any that left.
    const QList<WorkspaceObserver*> snapshot = mObservers;
    const bool loading = std::exchange(mLoading, true);
    for (WorkspaceObserver* observer : snapshot) {
        if (mObservers.contains(observer))
            observer->loadFromWorkspace();
    }
    mLoading = loading;
    emit attributeChanged(objectName, QStringLiteral("LoadSettings"), QStringLiteral("0"));
}
