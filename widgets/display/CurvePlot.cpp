#include "widgets/display/CurvePlot.h"

#include <QPainter>
#include <QPolygonF>
#include <QXYSeries>

#include <cmath>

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
        painter->setPen(curve->pen());
        painter->drawPolyline(line);
    }
    painter->restore();
}
