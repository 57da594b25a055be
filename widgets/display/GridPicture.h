#pragma once

#include <QGraphicsItem>
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QTransform>

class QGraphicsLineItem;

// A chart's grid and axis lines drawn as one picture. Qt Charts keeps them as
// a line item each, and every paint of the view asks each for its stroked
// outline and draws it on its own; the lines change only with a layout or an
// axis range, while curves change all the time. The item takes the lines over
// (they stay Qt Charts' but draw nothing) and draws them from one picture,
// made anew when one of them changes. It belongs between the grid and the
// axes' labels.
class GridPicture : public QGraphicsItem
{
public:
    explicit GridPicture(QGraphicsItem* chart);

    // The chart's line items as they are now, in their stacking order. The
    // picture is made anew at the next paint if they differ from the drawn
    // ones; none is kept past the call.
    void setLines(const QList<QGraphicsLineItem*>& lines);

    // The plain opaque colour that lies under the picture inside the area
    // (in the chart's coordinates; an invalid colour: none known). There the
    // picture is kept composed onto that colour and is copied at a paint,
    // not blended; the pixels are the same.
    void setBackdrop(const QColor& colour, const QRectF& area);

    // Lets the picture go (a hidden chart keeps none); the next paint makes
    // it again.
    void dropPicture();
    bool holdsPicture() const { return !mPicture.isNull(); }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    struct Line
    {
        QLineF line;
        QPen pen;
        QTransform toScene;

        bool operator==(const Line& other) const;
    };

    void makePicture(const QPainter& painter);
    void composeOntoBackdrop(const QTransform& toDevice, qreal ratio, const QRect& pixels);

    QList<Line> mLines;
    QRectF mBounds;
    QImage mPicture;
    QPointF mOrigin; // of the picture, in the painter's device coordinates
    QTransform mDrawnAt; // the painter's transform the picture was made for
    qreal mDrawnRatio = 0.0; // and its device's pixel ratio
    QColor mBackdrop;
    QRectF mBackdropArea;
    QImage mOpaquePart; // the picture's pixels in mOpaqueRect composed onto the backdrop
    QRect mOpaqueRect; // in the picture's pixels
};
