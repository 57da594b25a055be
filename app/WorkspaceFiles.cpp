#include "app/WorkspaceFiles.h"

#include "app/WorkspaceChecksum.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace {

QMap<QString, QByteArray> contents(const QSettings& settings)
{
    QMap<QString, QByteArray> values;
    const QStringList keys = settings.allKeys();
    for (const QString& key : keys)
        values.insert(key, WorkspaceChecksum::valueBytes(settings.value(key)));
    return values;
}

// Whether settings holds exactly the keys of expected, each with its value's
// bytes: contents(settings) == expected, without a second map.
bool holdsExactly(const QSettings& settings, const QMap<QString, QByteArray>& expected)
{
    const QStringList keys = settings.allKeys();
    if (keys.size() != expected.size())
        return false;
    for (const QString& key : keys) {
        const auto found = expected.constFind(key);
        if (found == expected.cend() || WorkspaceChecksum::valueBytes(settings.value(key)) != *found)
            return false;
    }
    return true;
}

// Unbuffered, so that a short write shows in the count.
bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
}

// The whole of the file into bytes; false when it cannot be opened or read to
// its end. Opened for writing too, a missing file is made, empty. Unbuffered:
// read straight into bytes, where a buffered file first reads into a 16 KB
// buffer of its own.
bool readWhole(QFile& file, QIODevice::OpenMode mode, QByteArray& bytes)
{
    if (!file.open(mode | QIODevice::Unbuffered))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool gNewStampsIgnored = false;
bool gNewStampsRefused = false;

// What became of the new time stamp a staging file is given: kept to the
// millisecond, as the INI store compares it; not kept (a file system whose
// time stamps are coarser rounds it back); or refused (one that lets no
// program set a time stamp, as some network mounts do).
enum class NewStamp { Kept, NotKept, Refused };

NewStamp restamp(QFileDevice& file, const QDateTime& wanted)
{
    if (gNewStampsRefused || (!gNewStampsIgnored && !file.setFileTime(wanted, QFileDevice::FileModificationTime)))
        return NewStamp::Refused;
    return file.fileTime(QFileDevice::FileModificationTime) == wanted ? NewStamp::Kept : NewStamp::NotKept;
}

// The same as readWhole, then the file is given a time stamp the INI store has
// not seen for it, a millisecond after its own and no earlier than floor (when
// valid): the store takes a file for unchanged while its size and time stamp
// are, so where the stamp took, its next look at the file parses these bytes
// again rather than what it cached.
bool readWholeAndRestamp(const QString& path, QByteArray& bytes, const QDateTime& floor, NewStamp& stamp)
{
    QFile file(path);
    if (!readWhole(file, QIODevice::ReadWrite, bytes))
        return false;
    const QDateTime unseen = file.fileTime(QFileDevice::FileModificationTime).addMSecs(1);
    stamp = restamp(file, floor.isValid() ? std::max(floor, unseen) : unseen);
    return true;
}

// Most writes go to a folder that exists: one look at it, not a mkdir that
// fails and a look.
void makeFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
}

// A time stamp later than the target's, or none when there is no target: the
// INI store takes a file for unchanged while its size and time stamp are.
// Asked first, the time stamp's look answers whether the target exists too.
QDateTime stampAfter(const QString& target)
{
    const QFileInfo old(target);
    const QDateTime modified = old.lastModified();
    if (!old.exists())
        return QDateTime();
    return std::max(QDateTime::currentDateTime(), modified.addMSecs(1));
}

bool replaceAtomically(const QString& target, const QByteArray& bytes)
{
    makeFolder(QFileInfo(target).absolutePath());
    QSaveFile file(target);
    if (!writeWhole(file, bytes))
        return false;
    const QDateTime later = stampAfter(target);
    if (later.isValid())
        file.setFileTime(later, QFileDevice::FileModificationTime);
    return file.commit();
}

bool stampLaterThan(QFileDevice& file, const QString& target)
{
    const QDateTime later = stampAfter(target);
    return !later.isValid() || file.setFileTime(later, QFileDevice::FileModificationTime);
}

// A random staging name in folder (beside the target), reserved by an empty
// file, which the write removes. Empty when none can be had.
QString reserveBeside(const QString& folder)
{
    makeFolder(folder);
    QTemporaryFile composed(folder + QStringLiteral("/.staging-XXXXXX.ini"));
    if (!composed.open())
        return QString();
    composed.setAutoRemove(false);
    return composed.fileName();
}

bool renameFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

WorkspaceFiles::WorkspaceFiles() = default;
WorkspaceFiles::~WorkspaceFiles() = default;

bool WorkspaceFiles::isTooLarge(const QFileInfo& file)
{
    return file.size() > kMaximumSize;
}

bool WorkspaceFiles::isSameFile(const QString& first, const QString& second)
{
    return isSameAsAny(first, { second });
}

// Where file is missing, the names alone decide, so the others need no look.
bool WorkspaceFiles::isSameAsAny(const QString& file, const QStringList& others)
{
    if (file.isEmpty())
        return false;
    const QFileInfo target(file);
    const bool exists = target.exists();
    const QString cleanTarget = QDir::cleanPath(target.absoluteFilePath());
    const QString canonicalTarget = exists ? target.canonicalFilePath() : QString();
    for (const QString& other : others) {
        if (other.isEmpty())
            continue;
        const QFileInfo candidate(other);
        if (exists && candidate.exists() ? canonicalTarget == candidate.canonicalFilePath()
                                         : cleanTarget == QDir::cleanPath(candidate.absoluteFilePath()))
            return true;
    }
    return false;
}

QString WorkspaceFiles::problem(const QFileInfo& file)
{
    return problem(file, QSettings(file.filePath(), QSettings::IniFormat));
}

QString WorkspaceFiles::problem(const QFileInfo& file, const QSettings& settings)
{
    if (file.size() == 0)
        return QStringLiteral("file is empty");
    if (settings.status() == QSettings::FormatError)
        return QStringLiteral("file is not valid INI");
    if (!settings.contains(kDeviceNameKey))
        return QStringLiteral("file has no header");
    return QString();
}

void WorkspaceFiles::stampCreation(QSettings& settings)
{
    // The user is the name of the home folder, not an account lookup.
    settings.setValue(kCreateUserKey, QDir::home().dirName());
    settings.setValue(kCreateDateKey, QDateTime::currentDateTime().toString(kDateFormat));
}

void WorkspaceFiles::copyKeys(const QString& source, QSettings& target)
{
    copyKeys(QSettings(source, QSettings::IniFormat), target);
}

void WorkspaceFiles::copyKeys(const QSettings& source, QSettings& target)
{
    const QStringList keys = source.allKeys();
    for (const QString& key : keys)
        target.setValue(key, source.value(key));
}

void WorkspaceFiles::ignoreNewStamps(bool ignore)
{
    gNewStampsIgnored = ignore;
}

void WorkspaceFiles::refuseNewStamps(bool refuse)
{
    gNewStampsRefused = refuse;
}

void WorkspaceFiles::remove(const QString& file)
{
    QFile::remove(file);
    forget(file);
}

void WorkspaceFiles::remove(QSettings& settings)
{
    QFile::remove(settings.fileName());
    forget(settings);
}

void WorkspaceFiles::forget(const QString& file)
{
    const QSettings gone(file, QSettings::IniFormat);
}

// A look at the missing file (a sync with nothing to write) leaves the store's
// entry for it empty, and an empty entry is dropped with its last settings object.
void WorkspaceFiles::forget(QSettings& settings)
{
    settings.sync();
}

bool WorkspaceFiles::replaceWithCopy(const QString& source, const QString& target)
{
    QFile original(source);
    QByteArray bytes;
    if (!readWhole(original, QIODevice::ReadOnly, bytes))
        return false;
    original.close();
    const QString folder = QFileInfo(target).absolutePath();
    makeFolder(folder);
    // Written and read back through the staging file's own descriptor,
    // unbuffered (a temporary file opens buffered, with a 16 KB buffer each
    // way): the write shows a short write, the read what reached the file.
    QTemporaryFile staged(folder + QStringLiteral("/.staging-XXXXXX"));
    if (!staged.open())
        return false;
    QFile direct;
    if (!direct.open(staged.handle(), QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        || direct.write(bytes) != bytes.size())
        return false;
    if (!direct.seek(0) || direct.readAll() != bytes || !stampLaterThan(direct, target))
        return false;
    direct.close();
    staged.close();
    // rename(2) replaces the target in one step; unsynced, as a private target in writeStaged.
    if (!renameFile(staged.fileName(), target))
        return false;
    staged.setAutoRemove(false);
    return true;
}

QString WorkspaceFiles::privateFolder()
{
    if (!mPrivateFolder) {
        mPrivateFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Quorvix-workspace-XXXXXX"));
        // QTemporaryDir already makes it owner-only; insist on it.
        if (mPrivateFolder->isValid())
            QFile::setPermissions(mPrivateFolder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return mPrivateFolder->isValid() ? mPrivateFolder->path() : QString();
}

QString WorkspaceFiles::workingCopyPath(const QString& file)
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + QFileInfo(file).fileName();
}

QString WorkspaceFiles::mirrorPath(const QString& file)
{
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/mirror-") + QFileInfo(file).fileName();
}

bool WorkspaceFiles::write(const QString& target, const std::function<void(QSettings&)>& compose)
{
    if (target.isEmpty())
        return false;
    const QString staging = stagingPath(target);
    if (staging.isEmpty())
        return false;
    const bool toPrivate = isPrivate(target);
    {
        QSettings settings(staging, QSettings::IniFormat);
        const bool written = writeStaged(settings, target, toPrivate, compose);
        // The staging file goes now; after a write to a private target it is
        // that target already. Its name is never read again, and what the INI
        // store cached of it would only push the files that are read again out
        // of its cache. Through settings only while it holds no change it
        // failed to write, which a look at the file would try to write again.
        if (settings.status() == QSettings::NoError) {
            if (!written || !toPrivate)
                remove(settings);
            else
                forget(settings);
            return written;
        }
    }
    remove(staging);
    return false;
}

QString WorkspaceFiles::stagingPath(const QString& target)
{
    const QString folder = privateFolder();
    // The private folder is this object's alone: the INI store makes the file
    // under the next serial number that no file has (a working copy keeps the
    // name of any file opened).
    if (!folder.isEmpty()) {
        QString path;
        do
            path = folder + QStringLiteral("/.staging-%1").arg(++mStagingSerial);
        while (QFileInfo::exists(path));
        return path;
    }
    return reserveBeside(QFileInfo(target).absolutePath());
}

bool WorkspaceFiles::writeStaged(QSettings& settings, const QString& target, bool toPrivate, const std::function<void(QSettings&)>& compose)
{
    compose(settings);
    const QMap<QString, QByteArray> expected = contents(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    // The INI store makes no file for a compose that sets no key: an empty
    // workspace is an empty file. Read to its end: these bytes are what the
    // target gets. The new time stamp makes the store's next sync parse the
    // file from the disk, and a private target keeps it (later than the one
    // it replaces, so it needs it). Any other target is given a time stamp
    // of its own when it is replaced, and where its staging file's did not
    // take, the file is read back under a fresh name.
    const QString staging = settings.fileName();
    QByteArray bytes;
    NewStamp stamp = NewStamp::Refused;
    if (!readWholeAndRestamp(staging, bytes, toPrivate ? stampAfter(target) : QDateTime(), stamp)
        || (toPrivate && stamp == NewStamp::Refused))
        return false;
    const bool stampTook = stamp == NewStamp::Kept;
    if (stampTook)
        settings.sync();
    if (!(stampTook ? holdsExactly(settings, expected) : holdsUnderFreshName(staging, target, expected)))
        return false;
    if (!toPrivate)
        return replaceAtomically(target, bytes);
    // For a file of the private folder: no other program reads it and it is
    // gone after a crash anyway, so the staging file becomes it by a rename
    // that is not synced to disk. Owner-only, as the private folder itself.
    return QFile::setPermissions(staging, QFile::ReadOwner | QFile::WriteOwner) && renameFile(staging, target);
}

// The INI store would answer from its cache where the new time stamp did not
// take: the file is parsed under a name the store has not seen, by a settings
// object of its own, then given its name back.
bool WorkspaceFiles::holdsUnderFreshName(const QString& staging, const QString& target, const QMap<QString, QByteArray>& expected)
{
    const QString fresh = stagingPath(target);
    if (fresh.isEmpty())
        return false;
    if (!renameFile(staging, fresh)) {
        remove(fresh);
        return false;
    }
    const bool holds = holdsExactly(QSettings(fresh, QSettings::IniFormat), expected);
    const bool renamedBack = renameFile(fresh, staging);
    if (!renamedBack)
        QFile::remove(fresh);
    forget(fresh);
    return holds && renamedBack;
}

bool WorkspaceFiles::isPrivate(const QString& file) const
{
    return mPrivateFolder && mPrivateFolder->isValid() && QFileInfo(file).absolutePath() == mPrivateFolder->path();
}

bool WorkspaceFiles::copy(const QString& source, const QString& target, const std::function<void(QSettings&)>& edit)
{
    return copy(QFileInfo(source), target, edit);
}

bool WorkspaceFiles::copy(const QFileInfo& source, const QString& target, const std::function<void(QSettings&)>& edit)
{
    if (!source.isFile() || isTooLarge(source))
        return false;
    const QString path = source.filePath();
    // A private copy as it stands: the INI store reads its bytes as it reads the file's.
    if (!edit && isPrivate(target))
        return replaceWithCopy(path, target);
    return write(target, [&](QSettings& settings) {
        copyKeys(path, settings);
        if (edit)
            edit(settings);
    });
}
