#include "widgets/display/Chart.h"

#include "widgets/display/CurvePlot.h"
#include "widgets/display/GridPicture.h"

#include <QAreaSeries>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineF>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QSplineSeries>
#include <QTimer>
#include <QValueAxis>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// A workspace load places every handle again, mostly where it is: a series
// replaced with the same points still has the chart's scene repaint it on a
// later turn of the event loop, after the page's first paint.
void replaceMoved(QXYSeries* series, const QList<QPointF>& points)
{
    if (series->points() != points)
        series->replace(points);
}

constexpr int kHorizontal = 1;
constexpr int kVertical = 2;
const QColor kBackground(22, 22, 22);
// The margins Qt Charts gives every chart around its plot and axes.
constexpr int kQtMargin = 20;
// Qt Charts' grid lies at 2 and its axes at 3: the grid picture takes the
// grid's place, below the axes' labels.
constexpr qreal kGridZ = 2;
// Above the grid and axis lines, with the series Qt Charts draws.
constexpr qreal kCurveZ = 4;

QPen pen(const QColor& colour, double width, Qt::PenStyle style)
{
    QPen result(colour);
    result.setWidthF(width);
    result.setStyle(style);
    return result;
}

template <typename Series>
void addNamedSeries(QChart* chart, QMap<QString, Series*>& map, const QString& name, const QColor& colour,
    double width, int penStyle)
{
    auto* series = new Series;
    chart->addSeries(series);
    series->setPen(pen(colour, width, Qt::PenStyle(penStyle)));
    map.insert(name, series);
}

void styleAxis(QAbstractAxis* axis, const QFont& font)
{
    axis->setLabelsColor(Qt::white);
    axis->setLinePen(pen(Qt::lightGray, 1, Qt::SolidLine));
    axis->setLabelsFont(font);
}

// The chart's background under the plot too. Qt Charts' plot area background
// (a brush of the same colour, a pen with no colour) would fill the plot again
// at every paint and change no pixel.
void paintOneBackground(QChart* chart)
{
    chart->setBackgroundBrush(kBackground);
    chart->setPlotAreaBackgroundBrush(kBackground);
    chart->setPlotAreaBackgroundVisible(false);
}

// The line items of a chart (grid, axis lines and ticks) in their stacking
// order.
void collectLines(QGraphicsItem* item, QList<QGraphicsLineItem*>& lines)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child))
            lines.append(line);
        else
            collectLines(child, lines);
    }
}

} // namespace

Chart::Chart(QWidget* parent)
    : QChartView(parent)
{
    // The view comes with its own chart; replacing it would release the first
    // one to nobody.
    setRenderHint(QPainter::Antialiasing);
    chart()->setPlotAreaBackgroundVisible(true);
    chart()->legend()->hide();
    mGrid = new GridPicture(chart());
    mGrid->setZValue(kGridZ);
    mPlot = new CurvePlot(chart(), [this] { return shownCurves(); }, [this] { return hasOnlyCurves(); });
    mPlot->setZValue(kCurveZ);
    connect(chart(), &QChart::plotAreaChanged, this, &Chart::placePlot);
    chart()->installEventFilter(this);
}

Chart::~Chart()
{
    for (const AxisLabel& label : std::as_const(mAxisLabels))
        delete label.textItem;
}

// ---- Axes -------------------------------------------------------------------

void Chart::replaceAxis(QAbstractAxis* axis, Qt::Alignment alignment, int orientation, double min, double max)
{
    mAxisRanges.insert(orientation, { min, max });
    const QList<QAbstractAxis*> axes = chart()->axes();
    for (QAbstractAxis* old : axes) {
        if (old->alignment() == alignment) {
            chart()->removeAxis(old);
            delete old;
        }
    }
    chart()->addAxis(axis, alignment);
    fitMargins(height());
    if (auto* valueAxis = qobject_cast<QValueAxis*>(axis))
        connect(valueAxis, &QValueAxis::rangeChanged, this, &Chart::placePlot);
    else if (auto* logAxis = qobject_cast<QLogValueAxis*>(axis))
        connect(logAxis, &QLogValueAxis::rangeChanged, this, &Chart::placePlot);
    placePlot();
}

void Chart::initCompressorAxes()
{
    for (int orientation : { kHorizontal, kVertical }) {
        auto* axis = new QValueAxis;
        axis->setRange(-48, 0);
        axis->setTickCount(5);
        styleAxis(axis, mFont);
        axis->setLabelsVisible(false);
        axis->setLineVisible(false);
        axis->setGridLinePen(pen(QColor(45, 45, 45), 2, Qt::SolidLine));
        replaceAxis(axis, orientation == kHorizontal ? Qt::AlignBottom : Qt::AlignLeft, orientation, -48, 0);
    }
    const QColor text(222, 222, 222);
    for (int value : { -12, -24, -36 })
        addAxisLabel(kHorizontal, value, QString::number(value), text, Qt::AlignRight, true);
    for (int value : { 0, -6, -12, -18, -24, -36 })
        addAxisLabel(kVertical, value, value == 0 ? QString("-0") : QString::number(value), text, Qt::AlignBottom, true);
    setChartMargins(2, 3, 3, 3);
    paintOneBackground(chart());
}

void Chart::initEqualizerAxes()
{
    auto* frequency = new QLogValueAxis;
    frequency->setRange(20, 22000);
    frequency->setMinorTickCount(8);
    styleAxis(frequency, mFont);
    frequency->setGridLinePen(pen(Qt::lightGray, 0.5, Qt::SolidLine));
    frequency->setMinorGridLinePen(pen(Qt::lightGray, 0.3, Qt::DashLine));
    replaceAxis(frequency, Qt::AlignBottom, kHorizontal, 20, 22000);

    auto* level = new QValueAxis;
    level->setRange(-20, 20);
    level->setTickCount(5);
    // Qt Charts elides a level label to "..." by a height limit per label
    // that the smallest chart falls short of, though its labels still fit
    // beside the plot and stand apart: they would all be unreadable there.
    level->setTruncateLabels(false);
    styleAxis(level, mFont);
    level->setGridLinePen(pen(Qt::lightGray, 0.5, Qt::SolidLine));
    replaceAxis(level, Qt::AlignLeft, kVertical, -20, 20);

    setChartMargins(0, 0, 0, 0);
    paintOneBackground(chart());
}

// Qt's fixed margins would leave a small chart less than half its height for
// the plot: they are at most a fifth of the height, and where the axes show
// labels (which take room beside the plot too) at most one line of them. An
// unlabelled chart with a margin share has that share of its height.
void Chart::fitMargins(int height)
{
    int margin = std::min(kQtMargin, height / 5);
    const QList<QAbstractAxis*> axes = chart()->axes();
    const bool labelled = std::any_of(axes.cbegin(), axes.cend(),
        [](const QAbstractAxis* axis) { return axis->isVisible() && axis->labelsVisible(); });
    if (labelled)
        margin = std::min(margin, QFontMetrics(mFont).height());
    else if (mMarginShare > 0.0)
        margin = int(height * mMarginShare);
    const QMargins margins(margin, margin, margin, margin);
    if (chart()->margins() != margins)
        chart()->setMargins(margins);
}

void Chart::resizeEvent(QResizeEvent* event)
{
    fitMargins(event->size().height());
    QChartView::resizeEvent(event);
}

void Chart::setChartMargins(int left, int top, int right, int bottom)
{
    chart()->layout()->setContentsMargins(left, top, right, bottom);
}

void Chart::setMarginShare(double share)
{
    mMarginShare = share;
    fitMargins(height());
}

void Chart::setFont(const QFont& font)
{
    mFont = font;
    const QList<QAbstractAxis*> axes = chart()->axes();
    for (QAbstractAxis* axis : axes)
        axis->setLabelsFont(font);
    for (const AxisLabel& label : std::as_const(mAxisLabels))
        label.textItem->setFont(font);
    fitMargins(height());
}

bool Chart::hasAxes() const
{
    return !chart()->axes(Qt::Horizontal).isEmpty() && !chart()->axes(Qt::Vertical).isEmpty();
}

void Chart::attachToAxes(QAbstractSeries* series) const
{
    series->attachAxis(chart()->axes(Qt::Horizontal).first());
    series->attachAxis(chart()->axes(Qt::Vertical).first());
}

// The range of the first axis of that orientation, value or logarithmic.
QPair<double, double> Chart::axisRange(Qt::Orientation orientation) const
{
    const QList<QAbstractAxis*> axes = chart()->axes(orientation);
    if (!axes.isEmpty()) {
        if (const auto* axis = qobject_cast<const QValueAxis*>(axes.first()))
            return { axis->min(), axis->max() };
        if (const auto* axis = qobject_cast<const QLogValueAxis*>(axes.first()))
            return { axis->min(), axis->max() };
    }
    return mAxisRanges.value(orientation == Qt::Horizontal ? kHorizontal : kVertical);
}

// ---- Series -----------------------------------------------------------------

void Chart::addLineSeries(const QString& name, const QColor& colour, double width, int penStyle)
{
    if (name.isEmpty() || mLineSeries.contains(name) || !hasAxes())
        return;
    addNamedSeries(chart(), mLineSeries, name, colour, width, penStyle);
    attachToAxes(mLineSeries.value(name));
}

// The series stays on the chart (its place among the series is the curve's
// place in the plot), but Qt Charts neither draws it (no opacity) nor learns
// of its points (setSplineSeriesPoints): the plot draws it.
void Chart::addSplineSeries(const QString& name, const QColor& colour, double width, int penStyle)
{
    if (name.isEmpty() || mSplineSeries.contains(name) || !hasAxes())
        return;
    addNamedSeries(chart(), mSplineSeries, name, colour, width, penStyle);
    QSplineSeries* series = mSplineSeries.value(name);
    attachToAxes(series);
    series->setOpacity(0.0);
    connect(series, &QAbstractSeries::visibleChanged, this, [this] { mPlot->update(); });
    // Points changed on the series itself (not through this chart) are drawn
    // anew too.
    const auto changed = [this, series] { mPlot->curveChanged(series); };
    connect(series, &QXYSeries::pointsReplaced, this, changed);
    connect(series, &QXYSeries::pointReplaced, this, changed);
    connect(series, &QXYSeries::pointAdded, this, changed);
    connect(series, &QXYSeries::pointRemoved, this, changed);
    connect(series, &QXYSeries::pointsRemoved, this, changed);
}

QList<const QXYSeries*> Chart::shownCurves() const
{
    QList<const QXYSeries*> curves;
    const QList<QAbstractSeries*> all = chart()->series();
    for (const QAbstractSeries* series : all) {
        const auto* spline = qobject_cast<const QSplineSeries*>(series);
        const bool ours = std::find(mSplineSeries.cbegin(), mSplineSeries.cend(), spline) != mSplineSeries.cend();
        if (spline && ours && spline->isVisible())
            curves.append(spline);
    }
    return curves;
}

bool Chart::hasOnlyCurves() const
{
    return mLineSeries.isEmpty() && mHandles.isEmpty();
}

void Chart::placePlot()
{
    CurvePlot::Frame frame;
    frame.area = chart()->plotArea();
    frame.x = axisRange(Qt::Horizontal);
    const QList<QAbstractAxis*> horizontal = chart()->axes(Qt::Horizontal);
    frame.logarithmicX = !horizontal.isEmpty() && qobject_cast<const QLogValueAxis*>(horizontal.first());
    frame.y = axisRange(Qt::Vertical);
    mPlot->setFrame(frame);
}

void Chart::setLineSeriesPoints(const QString& name, const QList<QPointF>& points)
{
    QLineSeries* series = mLineSeries.value(name);
    // A workspace load hands every curve over again, mostly unchanged; Qt
    // Charts would stroke each one anew.
    if (series && series->points() != points) {
        series->replace(points);
        viewport()->update();
    }
}

// Only the plot is drawn anew. Qt Charts is not told (it would fit a spline
// through the points and stroke its outline for nothing).
void Chart::setSplineSeriesPoints(const QString& name, const QList<QPointF>& points)
{
    QSplineSeries* series = mSplineSeries.value(name);
    if (series && series->points() != points) {
        const QSignalBlocker quiet(series);
        series->replace(points);
        mPlot->curveChanged(series);
    }
}

void Chart::setSplineSeriesVisible(const QString& name, bool visible)
{
    if (QSplineSeries* series = mSplineSeries.value(name))
        series->setVisible(visible);
}

// ---- Handles ----------------------------------------------------------------

const Chart::Handle* Chart::handle(const QString& name) const
{
    const auto found = mHandles.constFind(name);
    return found == mHandles.constEnd() ? nullptr : &found.value();
}

void Chart::addHandle(const QString& name, const QPointF& point, const QString& imagePath)
{
    const QImage picture(imagePath);
    if (name.isEmpty() || mHandles.contains(name) || picture.isNull() || !hasAxes())
        return;

    Handle handle;
    handle.horizontalGuide = new QLineSeries;
    handle.verticalGuide = new QLineSeries;
    handle.marker = new QScatterSeries;
    for (QAbstractSeries* series : { static_cast<QAbstractSeries*>(handle.horizontalGuide),
             static_cast<QAbstractSeries*>(handle.verticalGuide), static_cast<QAbstractSeries*>(handle.marker) })
        chart()->addSeries(series);

    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.end();
    handle.marker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    handle.marker->setMarkerSize(std::max(picture.width(), picture.height()));
    handle.marker->setBrush(image);
    handle.marker->setPen(QColor(Qt::transparent));
    attachToAxes(handle.marker);
    handle.marker->setProperty("LockX", false);
    handle.marker->setProperty("LockY", false);
    handle.marker->append(point);

    const QPen guidePen = pen(Qt::gray, 1, Qt::DashLine);
    for (QLineSeries* guide : { handle.horizontalGuide, handle.verticalGuide }) {
        guide->setPen(guidePen);
        attachToAxes(guide);
    }
    placeGuides(handle, point, true, true);
    mHandles.insert(name, handle);
}

void Chart::placeGuides(const Handle& handle, const QPointF& point, bool horizontal, bool vertical) const
{
    if (horizontal) {
        const auto [xMin, xMax] = axisRange(Qt::Horizontal);
        replaceMoved(handle.horizontalGuide, { QPointF(xMin, point.y()), QPointF(xMax, point.y()) });
    }
    if (vertical) {
        const auto [yMin, yMax] = axisRange(Qt::Vertical);
        replaceMoved(handle.verticalGuide, { QPointF(point.x(), yMin), QPointF(point.x(), yMax) });
    }
}

void Chart::setHandlePosition(const QString& name, const QPointF& point)
{
    if (const Handle* handle = this->handle(name)) {
        replaceMoved(handle->marker, { point });
        placeGuides(*handle, point, true, true);
    }
}

void Chart::setHandleVisible(const QString& name, bool visible)
{
    if (const Handle* handle = this->handle(name))
        handle->marker->setVisible(visible);
}

void Chart::setHandleGuideVisible(const QString& name, bool visible)
{
    if (const Handle* handle = this->handle(name)) {
        handle->horizontalGuide->setVisible(visible);
        handle->verticalGuide->setVisible(visible);
    }
}

void Chart::setHandleLocked(const QString& name, bool locked)
{
    if (const Handle* handle = this->handle(name)) {
        handle->marker->setProperty("LockX", locked);
        handle->marker->setProperty("LockY", locked);
    }
}

// ---- Dragging ---------------------------------------------------------------

void Chart::mousePressEvent(QMouseEvent* event)
{
    for (auto it = mHandles.cbegin(); it != mHandles.cend(); ++it) {
        const QScatterSeries* marker = it->marker;
        if (!marker->isVisible())
            continue;
        const QPointF position = chart()->mapToPosition(marker->at(0), it->marker);
        if (QLineF(event->position(), position).length() < marker->markerSize()) {
            mDragging = true;
            mDragName = it.key();
            break;
        }
    }
    QChartView::mousePressEvent(event);
}

// Rounded to the snap step (halves away from zero) and kept inside the axis.
double Chart::snappedInRange(double value, Qt::Orientation orientation) const
{
    const float snapped = float(std::round(value / mSnapStep)) * mSnapStep;
    const auto [min, max] = axisRange(orientation);
    return std::clamp(double(snapped), min, max);
}

void Chart::mouseMoveEvent(QMouseEvent* event)
{
    const Handle* handle = mDragging ? this->handle(mDragName) : nullptr;
    if (handle) {
        const QPointF current = handle->marker->at(0);
        const QPointF value = chart()->mapToValue(event->position(), handle->marker);
        const bool lockX = handle->marker->property("LockX").toBool();
        const bool lockY = handle->marker->property("LockY").toBool();
        QPointF point = current;
        if (!lockX)
            point.setY(snappedInRange(value.y(), Qt::Vertical));
        if (!lockY)
            point.setX(snappedInRange(value.x(), Qt::Horizontal));
        placeGuides(*handle, point, !lockX, !lockY);
        if (point.x() != current.x() || point.y() != current.y()) {
            handle->marker->replace(0, point);
            emit handleMovement(mDragName, point);
        }
    }
    QChartView::mouseMoveEvent(event);
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    if (mDragging && !mDragName.isEmpty()) {
        mDragging = false;
        mDragName.clear();
    }
    QChartView::mouseReleaseEvent(event);
}

// ---- Text labels ------------------------------------------------------------

void Chart::addAxisLabel(int orientation, double value, const QString& text, const QColor& colour, int alignment, bool inside)
{
    auto* item = new QGraphicsTextItem;
    item->setFont(mFont);
    item->setPlainText(text);
    item->setDefaultTextColor(colour);
    chart()->scene()->addItem(item);
    mAxisLabels.append({ orientation, value, alignment, inside, item });
    relayout();
}

void Chart::clearAxisLabels()
{
    for (const AxisLabel& label : std::as_const(mAxisLabels)) {
        label.textItem->scene()->removeItem(label.textItem);
        delete label.textItem;
    }
    mAxisLabels.clear();
    viewport()->update();
}

void Chart::relayout()
{
    QResizeEvent event(size(), size());
    resizeEvent(&event);
}

// The position of an axis value in the view, linear or logarithmic by the
// first axis of each orientation; no series is needed for it.
QPointF Chart::valueToPosition(const QPointF& value) const
{
    const QRectF area = chart()->plotArea();
    auto fraction = [this](Qt::Orientation orientation, double v) {
        const auto [min, max] = axisRange(orientation);
        const QList<QAbstractAxis*> axes = chart()->axes(orientation);
        if (!axes.isEmpty() && qobject_cast<const QLogValueAxis*>(axes.first()) && min > 0 && v > 0)
            return std::log(v / min) / std::log(max / min);
        return max == min ? 0.0 : (v - min) / (max - min);
    };
    return chart()->mapToScene(QPointF(area.left() + fraction(Qt::Horizontal, value.x()) * area.width(),
        area.bottom() - fraction(Qt::Vertical, value.y()) * area.height()));
}

QPointF Chart::labelPosition(const AxisLabel& label) const
{
    const QFontMetrics metrics(mFont);
    const int w = metrics.horizontalAdvance(label.textItem->toPlainText());
    const int fh = metrics.height();
    if (label.orientation == kHorizontal) {
        QPointF position = valueToPosition(QPointF(label.value, mAxisRanges.value(kVertical).first));
        if (label.alignment == Qt::AlignLeft)
            position.rx() -= w + fh / 3;
        else if (label.alignment == Qt::AlignHCenter || label.alignment == Qt::AlignCenter)
            position.rx() -= w / 2 + fh / 4;
        if (label.inside)
            position.ry() -= fh;
        position.ry() -= fh / 5;
        return position;
    }
    if (label.orientation == kVertical) {
        QPointF position = valueToPosition(QPointF(mAxisRanges.value(kHorizontal).first, label.value));
        if (label.alignment == Qt::AlignTop)
            position.ry() -= fh + fh / 5;
        else if (label.alignment == Qt::AlignVCenter || label.alignment == Qt::AlignCenter)
            position.ry() -= fh / 2 + fh / 4;
        else if (label.alignment == Qt::AlignBottom)
            position.ry() -= fh / 5;
        if (!label.inside)
            position.rx() -= w + fh / 3;
        return position;
    }
    return label.textItem->pos();
}

void Chart::paintEvent(QPaintEvent* event)
{
    for (const AxisLabel& label : std::as_const(mAxisLabels))
        label.textItem->setPos(labelPosition(label));
    QList<QGraphicsLineItem*> lines;
    collectLines(chart(), lines);
    mGrid->setLines(lines);
    placeGridBackdrop();
    placePlot();
    QChartView::paintEvent(event);
}

// Inside the plot, clear of the background's rounded corners and pen, the
// chart's own background lies under the grid as one opaque colour when the
// plot has no background of its own.
void Chart::placeGridBackdrop()
{
    const QBrush brush = chart()->backgroundBrush();
    const bool plain = chart()->isBackgroundVisible() && !chart()->isPlotAreaBackgroundVisible()
        && !chart()->isDropShadowEnabled() && brush.style() == Qt::SolidPattern && brush.isOpaque();
    if (!plain) {
        mGrid->setBackdrop(QColor(), QRectF());
        return;
    }
    qreal left = 0, top = 0, right = 0, bottom = 0;
    chart()->layout()->getContentsMargins(&left, &top, &right, &bottom);
    const QPen edge = chart()->backgroundPen();
    const qreal inset = chart()->backgroundRoundness() + (edge.style() == Qt::NoPen ? 0 : edge.widthF()) + 1;
    const QRectF background = chart()->rect().adjusted(left + inset, top + inset, -right - inset, -bottom - inset);
    mGrid->setBackdrop(brush.color(), chart()->plotArea() & background);
}

// A view being shown hands its scene a window activation, which the chart
// answered with a repaint through the scene's queued calls: after the paint
// the show brings, so every widget under the chart painted twice. The chart
// looks the same in an active and an inactive window.
bool Chart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == chart() && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        return true;
    return QChartView::eventFilter(watched, event);
}

// The grid picture is as large as the chart; a hidden chart does not keep it.
void Chart::hideEvent(QHideEvent* event)
{
    mGrid->dropPicture();
    QChartView::hideEvent(event);
}

// ---- Scrolling series -------------------------------------------------------

const Chart::ScrollingSeries* Chart::scrollingSeriesOfSender(const QMap<QString, ScrollingSeries>& map) const
{
    const auto* timer = qobject_cast<const QTimer*>(sender());
    if (!timer)
        return nullptr;
    const auto found = map.constFind(timer->property("Binding").toString());
    return found == map.constEnd() || found->timer != timer ? nullptr : &found.value();
}

void Chart::scrollSeries(QXYSeries* series, QObject* settings, QTimer* timer) const
{
    const double step = settings->property("StepValue").toDouble();
    const auto [xMin, xMax] = axisRange(Qt::Horizontal);
    QList<QPointF> points = series->points();
    for (QPointF& point : points)
        point.rx() -= step;

    int count = settings->property("StepCount").toInt() + 1;
    if (count >= settings->property("StepCountMax").toInt()) {
        count = 0;
        if (!points.isEmpty() && points.first().x() < xMin - 1)
            points.removeFirst();
        points.append(QPointF(xMax + 1, settings->property("NewData").toDouble()));
        settings->setProperty("NewData", settings->property("DefaultData"));
        const double newStep = settings->property("StepValueNew").toDouble();
        const double newRate = settings->property("RefreshFreNew").toDouble();
        if (settings->property("ParamChange").toBool() && newStep > 0 && newRate > 0) {
            settings->setProperty("ParamChange", false);
            settings->setProperty("StepValue", newStep);
            settings->setProperty("StepCountMax", int(1 / newStep));
            settings->setProperty("RefreshFre", newRate);
            timer->setInterval(int(newStep * 1000 / newRate));
        }
    }
    settings->setProperty("StepCount", count);
    series->replace(points);
}

void Chart::in_ScrollLineSeriesTimers_timeout()
{
    if (const ScrollingSeries* scrolling = scrollingSeriesOfSender(mScrollingLineSeries)) {
        if (auto* series = qobject_cast<QLineSeries*>(scrolling->series))
            scrollSeries(series, series, scrolling->timer);
    }
}

void Chart::in_ScrollSplineSeriesTimers_timeout()
{
    if (const ScrollingSeries* scrolling = scrollingSeriesOfSender(mScrollingSplineSeries)) {
        if (auto* series = qobject_cast<QSplineSeries*>(scrolling->series))
            scrollSeries(series, series, scrolling->timer);
    }
}

void Chart::in_ScrollAreaSeriesTimers_timeout()
{
    const ScrollingSeries* scrolling = scrollingSeriesOfSender(mScrollingAreaSeries);
    auto* area = scrolling ? qobject_cast<QAreaSeries*>(scrolling->series) : nullptr;
    if (!area || !area->upperSeries())
        return;
    scrollSeries(area->upperSeries(), area, scrolling->timer);
    QLineSeries* lower = area->lowerSeries();
    const double xMin = axisRange(Qt::Horizontal).first;
    if (lower && lower->count() > 0 && lower->at(0).x() > xMin) {
        const double step = area->property("StepValue").toDouble();
        lower->replace(0, QPointF(lower->at(0).x() - step, axisRange(Qt::Vertical).first));
    }
}
