#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileInfo;
class QSettings;
class QTemporaryDir;

// What the workspace store does to whole workspace files: the header, the
// checks before a file is read, and writing a file anew.
//
// A file is written anew in three steps: the INI store composes the new
// content in a staging file (in the private folder, or beside the target when
// there is none); the staging file is given a time stamp the INI store has not
// seen for it, so that the same settings object parses it again from its
// bytes (where the file system does not keep that stamp to the millisecond,
// or refuses to set it, the file is parsed under a fresh name by a settings
// object of its own; a refused stamp fails the write of a working copy or
// mirror, which needs a stamp later than the copy it replaces), which must
// equal what was composed (the INI store does not notice a short write, so a
// full disk could otherwise cut a file short); the bytes
// then replace the target atomically (QSaveFile: a temporary file beside it,
// synced, then a rename; a working copy or mirror in the private folder is
// replaced by the checked staging file itself, unsynced). After any failure
// the old target is intact.
//
// The INI store keeps parsed files cached and takes a file for unchanged while
// its size and millisecond time stamp are; so a replaced file is given a time
// stamp later than the one it replaces, and a removed file (a staging file
// too, once gone) is shown to the store once more so that it forgets the old
// content.
class WorkspaceFiles
{
public:
    static constexpr const char* kDeviceNameKey = "ConfigFileHeader/DeviceName";
    static constexpr const char* kCreateUserKey = "ConfigFileHeader/CreateUser";
    static constexpr const char* kCreateDateKey = "ConfigFileHeader/CreateDate";
    static constexpr const char* kDateFormat = "yyyy-MM-dd HH:mm:ss";
    // Far above any real workspace (a few tens of kilobytes); a larger file is
    // not a workspace and is never parsed.
    static constexpr qint64 kMaximumSize = 4 * 1024 * 1024;

    WorkspaceFiles();
    ~WorkspaceFiles();

    WorkspaceFiles(const WorkspaceFiles&) = delete;
    WorkspaceFiles& operator=(const WorkspaceFiles&) = delete;

    // Given a QFileInfo, its cached status serves the other checks too.
    static bool isTooLarge(const QFileInfo& file);
    static bool isSameFile(const QString& first, const QString& second);
    // Whether file is any of others (empty names are none), with one look at file.
    static bool isSameAsAny(const QString& file, const QStringList& others);
    // Why the file cannot be read as a workspace as it stands ("file is
    // empty", "file is not valid INI", "file has no header"), or empty text.
    static QString problem(const QFileInfo& file);
    // The same, with the file already read by settings.
    static QString problem(const QFileInfo& file, const QSettings& settings);
    // The user name and the date of this moment, as a new or copied file carries them.
    static void stampCreation(QSettings& settings);
    static void copyKeys(const QString& source, QSettings& target);
    static void copyKeys(const QSettings& source, QSettings& target);
    static void remove(const QString& file);
    // The same for the file of settings, which holds no unsaved change: the
    // INI store forgets the file through settings, with no new settings
    // object.
    static void remove(QSettings& settings);
    // Replaces target with the bytes of source: staged beside the target,
    // read back and compared, then renamed over it with a later time stamp.
    // After any failure the old target is intact.
    static bool replaceWithCopy(const QString& source, const QString& target);
    // For tests: acts as a file system whose time stamps are coarser than the
    // INI store's millisecond, where a staging file keeps its own stamp and
    // not the new one it is given.
    static void ignoreNewStamps(bool ignore);
    // For tests: acts as a file system that lets no program set a file's time
    // stamp (as some network mounts do for files of another owner).
    static void refuseNewStamps(bool refuse);

    // Where the working copy of file goes: the private folder, owner-only and
    // under a name nobody can predict, removed with this object. Empty when
    // the folder cannot be made.
    QString workingCopyPath(const QString& file);
    // Where the mirror of a file edited in place goes, in the same folder.
    QString mirrorPath(const QString& file);

    // Writes target anew with what compose puts into an empty settings object.
    bool write(const QString& target, const std::function<void(QSettings&)>& compose);
    // Writes target anew with the keys of source, changed by edit (a working
    // copy or mirror without edit takes the bytes of source). False when
    // source is missing or too large.
    bool copy(const QString& source, const QString& target, const std::function<void(QSettings&)>& edit = {});
    // The same, with source looked at already.
    bool copy(const QFileInfo& source, const QString& target, const std::function<void(QSettings&)>& edit = {});

private:
    // For a file that is gone: the INI store drops what it cached of it.
    static void forget(const QString& file);
    // The same through settings on the file.
    static void forget(QSettings& settings);
    // write(), through settings on its staging file; toPrivate when target is
    // in the private folder.
    bool writeStaged(QSettings& settings, const QString& target, bool toPrivate, const std::function<void(QSettings&)>& compose);
    // A name for a new staging file of target that no file has: in the
    // private folder, or beside the target (reserved by an empty file). Empty
    // when neither can be had.
    QString stagingPath(const QString& target);
    bool holdsUnderFreshName(const QString& staging, const QString& target, const QMap<QString, QByteArray>& expected);
    QString privateFolder();
    bool isPrivate(const QString& file) const;

    std::unique_ptr<QTemporaryDir> mPrivateFolder;
    unsigned mStagingSerial = 0;
};
