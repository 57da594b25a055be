#include "widgets/display/DropShadowPicture.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The shadow of an opaque frame, as the effect draws it, with the frame
// itself cleared.
QImage shadowOfFrame(const QRect& area, const QRect& frame, const DropShadowPicture::Look& look, qreal pixelRatio)
{
    QImage picture(area.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(frame.translated(-area.topLeft())), look.cornerRadius, look.cornerRadius);
    QGraphicsScene scene;
    QGraphicsPathItem* shape = scene.addPath(outline, Qt::NoPen, QBrush(Qt::black));
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setBlurRadius(look.blurRadius);
    effect->setColor(look.colour);
    effect->setOffset(look.offset);
    shape->setGraphicsEffect(effect);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(QPointF(), QSizeF(area.size()));
    scene.render(&painter, whole, whole);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(outline, Qt::black);
    return picture;
}

} // namespace

void DropShadowPicture::paint(QPainter& painter, const QRect& area, const QRect& frame, const Look& look)
{
    if (area.isEmpty() || !area.contains(frame))
        return;
    // A screen or a picture with more than one pixel to a point gets a
    // shadow of its own resolution. The engine's device is the one painted
    // on, also when a widget's painting is redirected into a picture.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    const qreal pixelRatio = device->devicePixelRatioF();
    if (area != mArea || frame != mFrame || !(look == mLook) || pixelRatio != mPixelRatio)
        render(area, frame, look, pixelRatio);
    for (size_t i = 0; i < mStrips.size(); ++i) {
        if (!mStrips[i].isNull())
            painter.drawImage(mStripAreas[i].topLeft(), mStrips[i]);
    }
}

void DropShadowPicture::render(const QRect& area, const QRect& frame, const Look& look, qreal pixelRatio)
{
    mPixelRatio = pixelRatio;
    mArea = area;
    mFrame = frame;
    mLook = look;
    // The strips reach into the frame as far as its rounded corners, whose
    // cut-off parts the shadow shows through.
    const int corner = look.cornerRadius > 0 ? look.cornerRadius + 1 : 0;
    const int top = frame.top() + corner;
    const int bottom = frame.bottom() - corner;
    mStripAreas = {
        QRect(area.left(), area.top(), area.width(), top - area.top()),
        QRect(area.left(), bottom + 1, area.width(), area.bottom() - bottom),
        QRect(area.left(), top, frame.left() - area.left() + corner, bottom - top + 1),
        QRect(frame.right() + 1 - corner, top, area.right() - frame.right() + corner, bottom - top + 1),
    };
    const QImage whole = shadowOfFrame(area, frame, look, pixelRatio);
    for (size_t i = 0; i < mStrips.size(); ++i) {
        const QRect strip = mStripAreas[i].translated(-area.topLeft());
        if (strip.isEmpty()) {
            mStrips[i] = QImage();
            continue;
        }
        const QRectF pixels(QPointF(strip.topLeft()) * pixelRatio, QSizeF(strip.size()) * pixelRatio);
        mStrips[i] = whole.copy(pixels.toAlignedRect());
        mStrips[i].setDevicePixelRatio(pixelRatio);
    }
}
