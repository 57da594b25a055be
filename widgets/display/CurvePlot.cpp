#include "widgets/display/CurvePlot.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QXYSeries>

#include <QLineF>

#include <cmath>

namespace {

// A point nearer than this (in the plot's pixels) to the straight line from
// the last point kept to the next is left out: a stroke's cost is in its
// segments, and the curves' points are denser than their bends need.
constexpr qreal kTolerance = 0.02;
// Points a straight stretch may span before one is kept regardless.
constexpr int kLongestStretch = 32;

bool withinTolerance(const QPolygonF& line, int from, int to)
{
    const QLineF chord(line.at(from), line.at(to));
    const qreal length = chord.length();
    for (int k = from + 1; k < to; ++k) {
        const QPointF d = line.at(k) - line.at(from);
        const qreal off = length > 0 ? std::abs(d.x() * chord.dy() - d.y() * chord.dx()) / length : std::hypot(d.x(), d.y());
        if (off > kTolerance)
            return false;
    }
    return true;
}

// The polyline with the points a straight segment can stand in for left out.
QPolygonF withoutStraightRuns(const QPolygonF& line)
{
    if (line.size() < 3)
        return line;
    QPolygonF kept;
    kept.reserve(line.size());
    kept.append(line.first());
    int anchor = 0;
    for (int i = 2; i < line.size(); ++i) {
        if (i - anchor > kLongestStretch || !withinTolerance(line, anchor, i)) {
            anchor = i - 1;
            kept.append(line.at(anchor));
        }
    }
    kept.append(line.last());
    return kept;
}

} // namespace

bool CurvePlot::Frame::operator==(const Frame& other) const
{
    return area == other.area && x == other.x && logarithmicX == other.logarithmicX && y == other.y;
}

CurvePlot::CurvePlot(QGraphicsItem* parent, Curves curves)
    : QGraphicsItem(parent)
    , mCurves(std::move(curves))
{
}

void CurvePlot::setFrame(const Frame& frame)
{
    if (frame == mFrame)
        return;
    prepareGeometryChange();
    mFrame = frame;
}

bool CurvePlot::isDrawable(const QPointF& value) const
{
    return std::isfinite(value.x()) && std::isfinite(value.y()) && (!mFrame.logarithmicX || value.x() > 0);
}

QPointF CurvePlot::position(const QPointF& value) const
{
    const auto [xMin, xMax] = mFrame.x;
    const auto [yMin, yMax] = mFrame.y;
    double fx = 0.0;
    if (mFrame.logarithmicX && xMin > 0 && xMax > xMin && value.x() > 0)
        fx = std::log(value.x() / xMin) / std::log(xMax / xMin);
    else if (xMax != xMin)
        fx = (value.x() - xMin) / (xMax - xMin);
    const double fy = yMax == yMin ? 0.0 : (value.y() - yMin) / (yMax - yMin);
    const QRectF& area = mFrame.area;
    return { area.left() + fx * area.width(), area.bottom() - fy * area.height() };
}

QRectF CurvePlot::boundingRect() const
{
    return mFrame.area;
}

void CurvePlot::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (mFrame.area.isEmpty())
        return;
    painter->save();
    painter->setClipRect(mFrame.area);
    painter->setBrush(Qt::NoBrush);
    QPolygonF line;
    const QList<const QXYSeries*> curves = mCurves();
    for (const QXYSeries* curve : curves) {
        const QList<QPointF> points = curve->points();
        if (points.size() < 2)
            continue;
        line.clear();
        for (const QPointF& point : points) {
            if (isDrawable(point))
                line.append(position(point));
        }
        const QPen pen = curve->pen();
        painter->setPen(pen);
        // A pen of a pixel or less is drawn line by line, each line
        // antialiased on its own: there, fewer points would show.
        painter->drawPolyline(pen.widthF() > 1 && !pen.isCosmetic() ? withoutStraightRuns(line) : line);
    }
    painter->restore();
}
