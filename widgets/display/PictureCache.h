#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// Decoded pictures by file name, shared by every icon made from the same
// file. Pictures no icon holds any more are dropped once the cache outgrows
// its budget. GUI thread only.
class PictureCache
{
public:
    static constexpr qint64 DefaultBudgetBytes = 32 * 1024 * 1024;

    static PictureCache& instance();

    // The picture of the file; a null pixmap when it cannot be read.
    QPixmap picture(const QString& fileName);

    // Makes icons of PNG files through the cache (idempotent). Until then,
    // and for other formats, icons decode their files themselves.
    static void install();

    int size() const { return int(mPictures.size()); }
    bool holds(const QString& fileName) const { return mPictures.contains(fileName); }
    void setBudgetBytes(qint64 bytes) { mBudgetBytes = bytes; }

private:
    PictureCache() = default;
    void dropUnused();

    QHash<QString, QPixmap> mPictures;
    qint64 mBytes = 0;
    qint64 mBudgetBytes = DefaultBudgetBytes;
};
