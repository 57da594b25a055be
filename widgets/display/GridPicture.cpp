/*
 * Copies the lines out of the chart's own line items, makes those items transparent and paints all
 * the lines from one kept image. New lines or a new backdrop drop the image, and the next paint
 * makes it again for its own transform and pixel ratio. The part over an opaque backdrop is also
 * kept already composed, so that it can be drawn without blending.
 */
#include "widgets/display/GridPicture.h"

#include <QGraphicsLineItem>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

#include <cmath>

bool GridPicture::Line::operator==(const Line& other) const
{
    return line == other.line && pen == other.pen && toScene == other.toScene;
}

GridPicture::GridPicture(QGraphicsItem* chart)
    : QGraphicsItem(chart)
{
}

void GridPicture::setLines(const QList<QGraphicsLineItem*>& lines)
{
    QList<Line> shown;
    shown.reserve(lines.size());
    for (QGraphicsLineItem* item : lines) {
        // Hidden by Qt Charts' own opacity, so that the view skips it before
        // it asks for its outline.
        if (item->opacity() != 0.0)
            item->setOpacity(0.0);
        // Opacity 0 leaves isVisible() true, so this still leaves out the lines the chart itself
        // has hidden.
        if (item->isVisible())
            shown.append({ item->line(), item->pen(), item->sceneTransform() });
    }
    if (shown == mLines)
        return;
    mLines = shown;
    mPicture = QImage();
    QRectF bounds;
    const QTransform fromScene = sceneTransform().inverted();
    for (const Line& line : std::as_const(mLines)) {
        // Half the pen's width and one more for smoothed edges: a pen of 3 reaches 2.5. Without it
        // a level line would have a box of no height.
        const qreal reach = line.pen.widthF() / 2 + 1;
        const QLineF placed = (line.toScene * fromScene).map(line.line);
        bounds |= QRectF(placed.p1(), placed.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    }
    if (bounds != mBounds) {
        // Has to come before mBounds changes, because the scene still needs the old rectangle to
        // find and clear the item.
        prepareGeometryChange();
        mBounds = bounds;
    }
    update();
}

void GridPicture::setBackdrop(const QColor& colour, const QRectF& area)
{
    if (colour == mBackdrop && area == mBackdropArea)
        return;
    mBackdrop = colour;
    mBackdropArea = area;
    dropPicture();
}

void GridPicture::dropPicture()
{
    mPicture = QImage();
    mOpaquePart = QImage();
}

QRectF GridPicture::boundingRect() const
{
    return mBounds;
}

// The lines drawn as Qt Charts would draw them, each with its pen, into a
// picture of whole device pixels.
void GridPicture::makePicture(const QPainter& painter)
{
    const QTransform toDevice = painter.worldTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRectF onDevice = toDevice.mapRect(mBounds);
    // Rounded outwards, so that no partly covered pixel is lost: at a ratio of 1.5 a left edge of
    // 10.3 is 15.45 pixels and becomes 15, and mOrigin is then 15 / 1.5 = 10.
    const QRect pixels(QPoint(int(std::floor(onDevice.left() * ratio)), int(std::floor(onDevice.top() * ratio))),
        QPoint(int(std::ceil(onDevice.right() * ratio)), int(std::ceil(onDevice.bottom() * ratio))));
    mOrigin = QPointF(pixels.topLeft()) / ratio;
    mDrawnAt = toDevice;
    mDrawnRatio = ratio;
    mPicture = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    mPicture.setDevicePixelRatio(ratio);
    mPicture.fill(Qt::transparent);
    QPainter picture(&mPicture);
    picture.setRenderHints(painter.renderHints());
    // Read from left to right: scene to item, item to device, then the picture's corner to zero.
    const QTransform fromScene = sceneTransform().inverted() * toDevice * QTransform::fromTranslate(-mOrigin.x(), -mOrigin.y());
    for (const Line& line : std::as_const(mLines)) {
        picture.setTransform(line.toScene * fromScene);
        picture.setPen(line.pen);
        picture.drawLine(line.line);
    }
    picture.end();
    composeOntoBackdrop(toDevice, ratio, pixels);
}

// The whole device pixels of the backdrop's area that the picture covers,
// composed onto the backdrop's colour as a paint composes them onto the
// background.
void GridPicture::composeOntoBackdrop(const QTransform& toDevice, qreal ratio, const QRect& pixels)
{
    mOpaquePart = QImage();
    // The composed part has no alpha channel, so only a fully opaque colour can stand behind it.
    if (!mBackdrop.isValid() || mBackdrop.alpha() != 255 || mBackdropArea.isEmpty())
        return;
    const QRectF area = toDevice.mapRect(mBackdropArea);
    // Rounded inwards, since a pixel partly outside the area must not get the backdrop. The - 1 is
    // there because QRect's corners are inclusive: 10.4 to 20.6 at a ratio of 1 gives pixels 11 to
    // 19.
    const QRect inside(QPoint(int(std::ceil(area.left() * ratio)), int(std::ceil(area.top() * ratio))),
        QPoint(int(std::floor(area.right() * ratio)) - 1, int(std::floor(area.bottom() * ratio)) - 1));
    mOpaqueRect = inside.translated(-pixels.topLeft()) & mPicture.rect();
    if (mOpaqueRect.isEmpty())
        return;
    QImage part = mPicture.copy(mOpaqueRect);
    // Both images have a ratio of 1 while composing, so pixels match one to one; the real ratio is
    // set afterwards.
    part.setDevicePixelRatio(1.0);
    mOpaquePart = QImage(mOpaqueRect.size(), QImage::Format_RGB32);
    mOpaquePart.fill(mBackdrop);
    QPainter composer(&mOpaquePart);
    composer.drawImage(0, 0, part);
    composer.end();
    mOpaquePart.setDevicePixelRatio(ratio);
}

void GridPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mLines.isEmpty())
        return;
    // A window moved to a screen of another scale keeps its logical size and
    // transform: only the ratio tells.
    const bool otherDevice = painter->worldTransform() != mDrawnAt
        || painter->device()->devicePixelRatioF() != mDrawnRatio;
    if (mPicture.isNull() || otherDevice)
        makePicture(*painter);
    painter->save();
    // The picture is already in device coordinates, and the transform would otherwise apply twice.
    painter->resetTransform();
    if (mOpaquePart.isNull()) {
        painter->drawImage(mOrigin, mPicture);
    } else {
        const qreal ratio = mPicture.devicePixelRatio();
        painter->drawImage(mOrigin + QPointF(mOpaqueRect.topLeft()) / ratio, mOpaquePart);
        // Only the rest comes from the transparent picture. Drawing it over the composed part too
        // would blend the lines there a second time and make smoothed edges heavier.
        const QRegion around = QRegion(mPicture.rect()) - QRegion(mOpaqueRect);
        for (const QRect& part : around)
            painter->drawImage(QRectF(mOrigin + QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio), mPicture, part);
    }
    painter->restore();
}
