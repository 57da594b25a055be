#include "widgets/display/PictureCache.h"

#include "widgets/display/PictureIconEnginePlugin.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

qint64 bytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}

// Sizes asked while a window is resized pile up; past this many they go.
constexpr qsizetype kMaxAnswers = 4096;

// Whole pictures of at least this many bytes, dropped at once, are worth
// handing back to the system.
constexpr qint64 kReturnedBytes = 1024 * 1024;

// A window's first paint decodes megabytes of whole pictures and frees them
// one turn later. glibc keeps freed memory of that size in the heap (its
// threshold for separately mapped blocks grows after such frees), so it
// stays resident unless handed back.
void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void PictureCache::Source::add(const QString& path, QIcon::Mode mode, QIcon::State state)
{
    mFiles.append({ path, mode, state });
    mKey += path + u'|' + QString::number(int(mode)) + u'|' + QString::number(int(state)) + u';';
}

PictureCache& PictureCache::instance()
{
    static PictureCache cache;
    return cache;
}

void PictureCache::install()
{
    static const bool installed = [] {
        PictureIconEnginePlugin::registerStatic();
        return true;
    }();
    Q_UNUSED(installed);
}

QString PictureCache::pathOf(const QString& fileName)
{
    return fileName.startsWith(u':') ? fileName : QFileInfo(fileName).absoluteFilePath();
}

bool PictureCache::readable(const QString& fileName)
{
    return !sizeOf(pathOf(fileName)).isEmpty();
}

// Read once per file: from its header where its format gives the size, by
// decoding it otherwise. Empty when the file holds no picture.
QSize PictureCache::sizeOf(const QString& path)
{
    const auto found = mFileSizes.constFind(path);
    if (found != mFileSizes.cend())
        return *found;
    QImageReader reader(path);
    const QSize size = reader.supportsOption(QImageIOHandler::Size) ? reader.size() : picture(path).size();
    mFileSizes.insert(path, size);
    return size;
}

QPixmap PictureCache::picture(const QString& fileName)
{
    const QString path = pathOf(fileName);
    const auto kept = mWholePictures.constFind(path);
    if (kept != mWholePictures.cend())
        return *kept;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(1.0);
    mWholePictures.insert(path, picture);
    forgetWholeLater();
    return picture;
}

// Made as an icon of the files would make it, so that a picture from here is
// the one such an icon draws.
QIcon PictureCache::wholeIcon(const Source& source)
{
    const auto kept = mWholeIcons.constFind(source.key());
    if (kept != mWholeIcons.cend())
        return *kept;
    QIcon icon;
    for (const Source::File& file : source.files()) {
        const QPixmap whole = picture(file.path);
        if (!whole.isNull())
            icon.addPixmap(whole, file.mode, file.state);
    }
    mWholeIcons.insert(source.key(), icon);
    forgetWholeLater();
    return icon;
}

// An icon of blank pictures as large as the source's files: it answers for
// its sizes as the icon of the decoded files does.
QIcon PictureCache::sizedIcon(const Source& source)
{
    QIcon icon;
    for (const Source::File& file : source.files()) {
        const QSize size = sizeOf(file.path);
        if (!size.isEmpty())
            icon.addPixmap(QPixmap(size), file.mode, file.state);
    }
    return icon;
}

void PictureCache::forgetWholeLater()
{
    if (mForgetQueued)
        return;
    mForgetQueued = true;
    QTimer::singleShot(0, [this] {
        mForgetQueued = false;
        qint64 wholeBytes = 0;
        for (const QPixmap& whole : std::as_const(mWholePictures))
            wholeBytes += bytesOf(whole);
        mWholePictures.clear();
        mWholeIcons.clear();
        if (wholeBytes >= kReturnedBytes)
            returnFreedMemory();
    });
}

QPixmap PictureCache::pixmap(const Source& source, const QSize& size, qreal scale, QIcon::Mode mode, QIcon::State state)
{
    const Request request { source.key(), size, mode, state, scale };
    const auto found = mPixmaps.constFind(request);
    if (found != mPixmaps.cend())
        return *found;
    const QPixmap made = wholeIcon(source).pixmap(size, scale, mode, state);
    store(request, made);
    return made;
}

// Sized pictures are cheap to make again; over the budget they all go.
void PictureCache::store(const Request& request, const QPixmap& pixmap)
{
    if (mBytes + bytesOf(pixmap) > mBudgetBytes) {
        mPixmaps.clear();
        mBytes = 0;
    }
    mPixmaps.insert(request, pixmap);
    mBytes += bytesOf(pixmap);
}

QSize PictureCache::actualSize(const Source& source, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const Request request { source.key(), size, mode, state, 1.0 };
    const auto found = mActualSizes.constFind(request);
    if (found != mActualSizes.cend())
        return *found;
    const QSize actual = sizedIcon(source).actualSize(size, mode, state);
    if (mActualSizes.size() >= kMaxAnswers)
        mActualSizes.clear();
    mActualSizes.insert(request, actual);
    return actual;
}

QList<QSize> PictureCache::availableSizes(const Source& source, QIcon::Mode mode, QIcon::State state)
{
    const Request request { source.key(), QSize(), mode, state, 1.0 };
    const auto found = mAvailableSizes.constFind(request);
    if (found != mAvailableSizes.cend())
        return *found;
    const QList<QSize> sizes = sizedIcon(source).availableSizes(mode, state);
    mAvailableSizes.insert(request, sizes);
    return sizes;
}
