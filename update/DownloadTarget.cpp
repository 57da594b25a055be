/*
 * Stores one download at a time in a fresh temporary folder and keeps its size and hash in step
 * with the bytes written. The order is open(), append() for each piece, then finish(); discard()
 * may come at any point and also runs before each new open().
 */
#include "update/DownloadTarget.h"

#include <QDir>
#include <QTemporaryDir>

DownloadTarget::DownloadTarget() = default;

// What was downloaded is only needed while the updater that fetched it lives.
DownloadTarget::~DownloadTarget()
{
    discard();
}

bool DownloadTarget::isSafeFileName(const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool DownloadTarget::open(const QString& fileName)
{
    discard();
    mFolder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath("Quorvix-download-XXXXXX"));
    if (!mFolder->isValid())
        return false;
    // Removal is left to discard(), which calls remove() itself.
    mFolder->setAutoRemove(false);
    mFile.setFileName(QDir(mFolder->path()).filePath(fileName));
    mHash.reset();
    mSize = 0;
    return mFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool DownloadTarget::append(const QByteArray& data)
{
    // A short write counts as failure, and neither hash nor size then takes in the piece.
    if (!mFile.isOpen() || mFile.write(data) != data.size())
        return false;
    mHash.addData(data);
    mSize += data.size();
    return true;
}

bool DownloadTarget::finish()
{
    if (!mFile.isOpen())
        return false;
    // close() ignores errors of its own flush, so the flush is done first and its result kept.
    const bool flushed = mFile.flush();
    mFile.close();
    return flushed && mFile.error() == QFileDevice::NoError;
}

void DownloadTarget::discard()
{
    // Windows does not delete an open file, so it is closed before its folder goes.
    if (mFile.isOpen())
        mFile.close();
    if (mFolder) {
        mFolder->remove();
        mFolder.reset();
    }
    mSize = 0;
}

QString DownloadTarget::filePath() const
{
    return mFile.fileName();
}

QString DownloadTarget::sha256() const
{
    return QString::fromLatin1(mHash.result().toHex());
}
