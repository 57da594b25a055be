#include "widgets/display/CurvePlot.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QXYSeries>

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A point nearer than this (in the plot's pixels) to the straight line from
// the last point kept to the next is left out: a stroke's cost is in its
// segments, and the curves' points are denser than their bends need.
constexpr qreal kTolerance = 0.02;
// Points a straight stretch may span before one is kept regardless.
constexpr int kLongestStretch = 32;
// A wide stroke is filled strip by strip, each strip this many logical pixels
// wide (twice as many device pixels at a ratio of 2) with the part of the
// line that reaches into it: Qt's rasterizer fills the outline of a long,
// thin stroke at a far higher cost per pixel than of short pieces, and the
// pixels are the same.
constexpr int kStripWidth = 48;

bool runsLeftToRight(const QPolygonF& line)
{
    return std::is_sorted(line.begin(), line.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
}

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

CurvePlot::CurvePlot(QGraphicsItem* parent, Curves curves, RowsRepaintAlone rowsRepaintAlone)
    : QGraphicsItem(parent)
    , mCurves(std::move(curves))
    , mRowsRepaintAlone(std::move(rowsRepaintAlone))
{
}

void CurvePlot::setFrame(const Frame& frame)
{
    if (frame == mFrame)
        return;
    prepareGeometryChange();
    mFrame = frame;
    mLines.clear();
    mColumnValues.clear();
    mColumns.clear();
}

// The rows of the plot its old line was drawn on and its new points lie on,
// with the pen's reach; the whole plot when the old line is not known (not
// drawn since the frame changed) or rows may not repaint alone.
QRectF CurvePlot::rowsCovered(const QXYSeries* curve) const
{
    const auto drawn = mLines.constFind(curve);
    if (drawn == mLines.constEnd() || !mRowsRepaintAlone())
        return mFrame.area;
    QRectF rows = drawn->points.boundingRect();
    const QList<QPointF> points = curve->points();
    for (const QPointF& point : points) {
        if (isDrawable(point)) {
            const qreal y = row(point.y());
            rows.setTop(std::min(rows.top(), y));
            rows.setBottom(std::max(rows.bottom(), y));
        }
    }
    const qreal reach = curve->pen().widthF() + 2;
    rows.setTop(rows.top() - reach);
    rows.setBottom(rows.bottom() + reach);
    return QRectF(mFrame.area.left(), rows.top(), mFrame.area.width(), rows.height()) & mFrame.area;
}

void CurvePlot::curveChanged(const QXYSeries* curve)
{
    update(rowsCovered(curve));
    mLines.remove(curve);
}

// A pen of a pixel or less is drawn line by line, each line antialiased on its
// own: there, fewer points would show.
const CurvePlot::Line& CurvePlot::lineOf(const QXYSeries* curve)
{
    const QPen pen = curve->pen();
    const bool thinOut = pen.widthF() > 1 && !pen.isCosmetic();
    auto found = mLines.find(curve);
    if (found != mLines.end() && found->thinned == thinOut)
        return *found;
    QPolygonF line;
    const QList<QPointF> points = curve->points();
    placeColumns(points);
    line.reserve(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (isDrawable(points.at(i)))
            line.append(QPointF(mColumns.at(i), row(points.at(i).y())));
    }
    if (thinOut)
        line = withoutStraightRuns(line);
    const bool leftToRight = runsLeftToRight(line);
    return *mLines.insert(curve, { line, thinOut, leftToRight });
}

// Each strip gets the segments that reach into it by more than the pen's
// width, so that caps and joins at the piece's ends fall outside it. A
// dashed pen, a line that turns back, or a painter that scales or turns,
// draw the line whole.
void CurvePlot::strokeInStrips(QPainter* painter, const Line& line) const
{
    const QPen pen = painter->pen();
    const QTransform toDevice = painter->worldTransform();
    const QPolygonF& points = line.points;
    if (!line.thinned || !line.leftToRight || pen.style() != Qt::SolidLine || toDevice.type() > QTransform::TxTranslate
        || points.size() < 2) {
        painter->drawPolyline(points);
        return;
    }
    const qreal reach = 2 * pen.widthF() + 2;
    const qreal shift = toDevice.dx();
    const int first = int(std::floor(mFrame.area.left() + shift));
    const int last = int(std::ceil(mFrame.area.right() + shift));
    int begin = 0;
    painter->save(); // the strips' clips end with them
    for (int strip = first; strip < last; strip += kStripWidth) {
        const qreal left = std::max(strip - shift, mFrame.area.left());
        const qreal right = std::min(strip + kStripWidth - shift, mFrame.area.right());
        while (begin + 1 < points.size() && points.at(begin + 1).x() < left - reach)
            ++begin;
        int end = begin;
        while (end + 1 < points.size() && points.at(end).x() <= right + reach)
            ++end;
        painter->setClipRect(QRectF(left, mFrame.area.top(), right - left, mFrame.area.height()));
        painter->drawPolyline(points.constData() + begin, end - begin + 1);
    }
    painter->restore();
}

bool CurvePlot::isDrawable(const QPointF& value) const
{
    return std::isfinite(value.x()) && std::isfinite(value.y()) && (!mFrame.logarithmicX || value.x() > 0);
}

QPointF CurvePlot::position(const QPointF& value) const
{
    return { column(value.x()), row(value.y()) };
}

qreal CurvePlot::column(qreal x) const
{
    const auto [xMin, xMax] = mFrame.x;
    double fx = 0.0;
    if (mFrame.logarithmicX && xMin > 0 && xMax > xMin && x > 0)
        fx = std::log(x / xMin) / std::log(xMax / xMin);
    else if (xMax != xMin)
        fx = (x - xMin) / (xMax - xMin);
    return mFrame.area.left() + fx * mFrame.area.width();
}

qreal CurvePlot::row(qreal y) const
{
    const auto [yMin, yMax] = mFrame.y;
    const double fy = yMax == yMin ? 0.0 : (y - yMin) / (yMax - yMin);
    return mFrame.area.bottom() - fy * mFrame.area.height();
}

// The columns of the points' abscissae, taken again only when they differ
// from the last curve's.
void CurvePlot::placeColumns(const QList<QPointF>& points)
{
    const bool same = points.size() == mColumnValues.size()
        && std::equal(points.cbegin(), points.cend(), mColumnValues.cbegin(),
            [](const QPointF& point, qreal x) { return point.x() == x; });
    if (same)
        return;
    mColumnValues.resize(points.size());
    mColumns.resize(points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        mColumnValues[i] = points.at(i).x();
        mColumns[i] = column(points.at(i).x());
    }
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
    const QList<const QXYSeries*> curves = mCurves();
    for (const QXYSeries* curve : curves) {
        if (curve->count() < 2)
            continue;
        painter->setPen(curve->pen());
        strokeInStrips(painter, lineOf(curve));
    }
    painter->restore();
}
