#include "widgets/display/PictureCache.h"

#include "widgets/display/PictureIconEnginePlugin.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

qint64 bytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}

} // namespace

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

QPixmap PictureCache::picture(const QString& fileName)
{
    const QString path = fileName.startsWith(u':') ? fileName : QFileInfo(fileName).absoluteFilePath();
    const auto found = mPictures.constFind(path);
    if (found != mPictures.cend())
        return *found;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return QPixmap();
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(1.0);
    if (mBytes > mBudgetBytes)
        dropUnused();
    mPictures.insert(path, picture);
    mBytes += bytesOf(picture);
    return picture;
}

// Pictures that only the cache still holds.
void PictureCache::dropUnused()
{
    for (auto it = mPictures.begin(); it != mPictures.end();) {
        if (it->isDetached()) {
            mBytes -= bytesOf(*it);
            it = mPictures.erase(it);
        } else {
            ++it;
        }
    }
}
