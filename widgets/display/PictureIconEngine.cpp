#include "widgets/display/PictureIconEngine.h"

#include "widgets/display/PictureCache.h"
#include "widgets/display/PictureIconEnginePlugin.h"

#include <QGuiApplication>
#include <QPainter>

PictureIconEngine::PictureIconEngine(const QString& fileName)
{
    if (!fileName.isEmpty())
        addFile(fileName, QSize(), QIcon::Normal, QIcon::Off);
}

// As an icon of the file would paint: the picture at the device's pixel
// ratio, drawn into the rectangle.
void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (!mFiles.isEmpty())
        return PictureCache::instance().actualSize(mFiles, size, mode, state);
    return mIcon.actualSize(size, mode, state);
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (!mFiles.isEmpty())
        return PictureCache::instance().pixmap(mFiles, size, 1.0, mode, state);
    return mIcon.pixmap(size, 1.0, mode, state);
}

// `size` is in device pixels; the icon is asked in logical ones.
QPixmap PictureIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (!(scale > 1.0))
        return pixmap(size, mode, state);
    const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
    if (!mFiles.isEmpty())
        return PictureCache::instance().pixmap(mFiles, logical, scale, mode, state);
    return mIcon.pixmap(logical, scale, mode, state);
}

void PictureIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    moveFilesToIcon();
    mIcon.addPixmap(pixmap, mode, state);
}

// A file without a size is drawn from the cache; one for a given size is
// looked for in the file as an ordinary icon does.
void PictureIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    PictureCache& cache = PictureCache::instance();
    if (size.isValid()) {
        moveFilesToIcon();
        const PictureIconEnginePlugin::PlainIcons plain;
        mIcon.addFile(fileName, size, mode, state);
        return;
    }
    if (!cache.readable(fileName))
        return;
    if (mIcon.isNull())
        mFiles.add(PictureCache::pathOf(fileName), mode, state);
    else
        mIcon.addPixmap(cache.picture(fileName), mode, state);
}

// The icon takes over the files, whole, before anything else is added.
void PictureIconEngine::moveFilesToIcon()
{
    for (const PictureCache::Source::File& file : mFiles.files())
        mIcon.addPixmap(PictureCache::instance().picture(file.path), file.mode, file.state);
    mFiles = PictureCache::Source();
}

QString PictureIconEngine::key() const
{
    return QStringLiteral("PictureIconEngine");
}

QIconEngine* PictureIconEngine::clone() const
{
    return new PictureIconEngine(*this);
}

QList<QSize> PictureIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    if (!mFiles.isEmpty())
        return PictureCache::instance().availableSizes(mFiles, mode, state);
    return mIcon.availableSizes(mode, state);
}

bool PictureIconEngine::isNull()
{
    return mFiles.isEmpty() && mIcon.isNull();
}
