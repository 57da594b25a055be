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
    return mIcon.actualSize(size, mode, state);
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return mIcon.pixmap(size, 1.0, mode, state);
}

// `size` is in device pixels; the icon is asked in logical ones.
QPixmap PictureIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (!(scale > 1.0))
        return pixmap(size, mode, state);
    const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
    return mIcon.pixmap(logical, scale, mode, state);
}

void PictureIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    mIcon.addPixmap(pixmap, mode, state);
}

// A file without a size is the whole picture, shared; one for a given size
// is looked for in the file as an ordinary icon does.
void PictureIconEngine::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (size.isValid()) {
        const PictureIconEnginePlugin::PlainIcons plain;
        mIcon.addFile(fileName, size, mode, state);
        return;
    }
    const QPixmap picture = PictureCache::instance().picture(fileName);
    if (!picture.isNull())
        mIcon.addPixmap(picture, mode, state);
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
    return mIcon.availableSizes(mode, state);
}

bool PictureIconEngine::isNull()
{
    return mIcon.isNull();
}
