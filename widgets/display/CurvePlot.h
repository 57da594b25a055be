#pragma once

#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPolygonF>
#include <QRectF>

#include <functional>

class QXYSeries;

// Curves of a chart drawn as polylines through their points, one stroke each,
// inside the plot area and above its grid. The points are dense (a point every
// pixel or two), so straight segments between them show the same curve as a
// spline through them would, without the spline's control points and without
// the stroked outline Qt Charts makes of every series for its shape. Points
// that lie within a fiftieth of a pixel of the straight line past them are
// left out of a stroke wider than a pixel (its cost is in its segments). A
// curve's line is made once after its points or the frame change and kept for
// the paints that follow. The item covers the plot area only, and a new curve
// repaints the rows its old and new line cover, not the axes' labels around
// it.
class CurvePlot : public QGraphicsItem
{
public:
    // The curves to draw now, bottom first; each with its own pen.
    using Curves = std::function<QList<const QXYSeries*>()>;
    // Whether a part of the plot repaints as the whole does, asked when a
    // curve changes: Qt Charts' own series (line series, handles' markers
    // and guides) stroke a partly exposed line a level or two apart from
    // the whole line.
    using RowsRepaintAlone = std::function<bool()>;

    struct Frame
    {
        QRectF area; // the plot area in the parent's coordinates
        QPair<double, double> x; // horizontal axis range
        bool logarithmicX = false;
        QPair<double, double> y; // vertical axis range

        bool operator==(const Frame& other) const;
    };

    CurvePlot(QGraphicsItem* parent, Curves curves, RowsRepaintAlone rowsRepaintAlone);

    void setFrame(const Frame& frame);
    // The curve's points are new: its line is made again when it is next
    // drawn, and the rows of the plot its old and new line cover are
    // repainted (the whole plot where rows are not to be repainted alone).
    void curveChanged(const QXYSeries* curve);
    const Frame& frame() const { return mFrame; }
    // A point that is not a number, or not above 0 on a logarithmic axis, is
    // left out of its curve.
    bool isDrawable(const QPointF& value) const;
    // Where a value lies in the parent's coordinates.
    QPointF position(const QPointF& value) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // A curve's polyline in the parent's coordinates, as it is stroked.
    struct Line
    {
        QPolygonF points;
        bool thinned = false;
        bool leftToRight = false; // no point left of the one before it
    };

    const Line& lineOf(const QXYSeries* curve);
    void placeColumns(const QList<QPointF>& points);
    qreal column(qreal x) const;
    qreal row(qreal y) const;
    QRectF rowsCovered(const QXYSeries* curve) const;
    void strokeInStrips(QPainter* painter, const Line& line) const;

    Curves mCurves;
    RowsRepaintAlone mRowsRepaintAlone;
    Frame mFrame;
    QHash<const QXYSeries*, Line> mLines;
    // The abscissae of the curve placed last and their columns in the
    // parent's coordinates: a chart's curves share one grid of frequencies,
    // and each new curve would take the same logarithms again.
    QList<qreal> mColumnValues;
    QList<qreal> mColumns;
};
