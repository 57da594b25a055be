#pragma once

#include <QHash>
#include <QHashFunctions>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures of files as icons draw them, kept at the sizes they are drawn and
// shared by every icon made from the same files. A whole decoded file (a
// toggle group's picture is 480 x 800 pixels and is drawn at a tenth of that)
// lives only while the sizes are made from it. GUI thread only.
class PictureCache
{
public:
    static constexpr qint64 DefaultBudgetBytes = 8 * 1024 * 1024;

    // The files of one icon, each for a mode and state, in the order added.
    class Source
    {
    public:
        void add(const QString& path, QIcon::Mode mode, QIcon::State state);
        bool isEmpty() const { return mFiles.isEmpty(); }
        const QString& key() const { return mKey; }

        struct File
        {
            QString path;
            QIcon::Mode mode;
            QIcon::State state;
        };
        const QList<File>& files() const { return mFiles; }

    private:
        QList<File> mFiles;
        QString mKey;
    };

    static PictureCache& instance();

    // Makes icons of PNG files through the cache (idempotent). Until then,
    // and for other formats, icons decode their files themselves.
    static void install();

    // The file's full path as the cache knows it.
    static QString pathOf(const QString& fileName);

    // Whether the file holds a picture, by its header where its format has
    // one that gives the size (as an ordinary icon takes a file), decoded
    // once to find out otherwise.
    bool readable(const QString& fileName);

    // The whole decoded picture of the file, kept until the event loop runs
    // again; null when unreadable.
    QPixmap picture(const QString& fileName);

    // What an icon made of the source's files answers.
    QPixmap pixmap(const Source& source, const QSize& size, qreal scale, QIcon::Mode mode, QIcon::State state);
    QSize actualSize(const Source& source, const QSize& size, QIcon::Mode mode, QIcon::State state);
    QList<QSize> availableSizes(const Source& source, QIcon::Mode mode, QIcon::State state);

    // Whether whole decoded pictures are held, waiting for the event loop.
    bool holdsWholePictures() const { return !mWholePictures.isEmpty() || !mWholeIcons.isEmpty(); }

    // The sized pictures kept, and their bytes.
    int size() const { return int(mPixmaps.size()); }
    qint64 bytes() const { return mBytes; }
    void setBudgetBytes(qint64 bytes) { mBudgetBytes = bytes; }

private:
    // One question asked of an icon's files.
    struct Request
    {
        QString source;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
        qreal scale;

        bool operator==(const Request& other) const
        {
            return source == other.source && size == other.size && mode == other.mode && state == other.state
                && scale == other.scale;
        }
        friend size_t qHash(const Request& request, size_t seed = 0)
        {
            return qHashMulti(seed, request.source, request.size.width(), request.size.height(), int(request.mode),
                              int(request.state), request.scale);
        }
    };

    PictureCache() = default;
    QIcon wholeIcon(const Source& source);
    QIcon sizedIcon(const Source& source);
    QSize sizeOf(const QString& path);
    void forgetWholeLater();
    void store(const Request& request, const QPixmap& pixmap);

    QHash<QString, QSize> mFileSizes;
    QHash<Request, QPixmap> mPixmaps;
    QHash<Request, QSize> mActualSizes;
    QHash<Request, QList<QSize>> mAvailableSizes;
    // Pictures decoded whole and the icons made of them, until the event
    // loop runs again: a window's first paint asks for many sizes at once.
    QHash<QString, QPixmap> mWholePictures;
    QHash<QString, QIcon> mWholeIcons;
    bool mForgetQueued = false;
    qint64 mBytes = 0;
    qint64 mBudgetBytes = DefaultBudgetBytes;
};
