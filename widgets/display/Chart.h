#pragma once

#include <QChartView>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QString>

class CurvePlot;
class GridPicture;
class QAbstractSeries;
class QGraphicsTextItem;
class QLineSeries;
class QScatterSeries;
class QSplineSeries;
class QTimer;
class QXYSeries;

// The program's chart: a chart view whose owner works with series and handles
// by name. Handles are image markers with a dashed horizontal and vertical
// guide line through them, which the user can drag (in steps, inside the axis
// ranges) unless they are locked. Text labels are pinned to axis values and
// placed anew on every paint. Two set-ups give it the look of a dynamics chart
// or of an equaliser chart; one of them runs before any series or handle is
// added. Names that nothing has are ignored. Spline series are drawn by the
// chart's own plot (CurvePlot) as polylines through their points, in the
// order of the chart's series; Qt Charts only keeps them. Its grid and axis
// lines are drawn as one picture (GridPicture).
class Chart : public QChartView
{
    Q_OBJECT

public:
    struct Handle
    {
        QScatterSeries* marker = nullptr;
        QLineSeries* horizontalGuide = nullptr;
        QLineSeries* verticalGuide = nullptr;
    };

    struct AxisLabel
    {
        int orientation = 0; // 1 a horizontal-axis value, 2 a vertical-axis value
        double value = 0.0;
        int alignment = 0; // Qt alignment flags
        bool inside = false;
        QGraphicsTextItem* textItem = nullptr;
    };

    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    void initCompressorAxes();
    void initEqualizerAxes();
    void setChartMargins(int left, int top, int right, int bottom);
    // A chart without axis labels whose grid keeps its inset in proportion:
    // its margins are this share of its height, without Qt's 20 px as a cap
    // (0, the default: the one rule for every chart).
    void setMarginShare(double share);
    void setFont(const QFont& font);

    void addLineSeries(const QString& name, const QColor& colour, double width, int penStyle);
    void addSplineSeries(const QString& name, const QColor& colour, double width, int penStyle);
    void setLineSeriesPoints(const QString& name, const QList<QPointF>& points);
    void setSplineSeriesPoints(const QString& name, const QList<QPointF>& points);
    void setSplineSeriesVisible(const QString& name, bool visible);

    void addHandle(const QString& name, const QPointF& point, const QString& imagePath);
    void setHandlePosition(const QString& name, const QPointF& point);
    void setHandleVisible(const QString& name, bool visible);
    void setHandleGuideVisible(const QString& name, bool visible);
    void setHandleLocked(const QString& name, bool locked);

    void addAxisLabel(int orientation, double value, const QString& text, const QColor& colour, int alignment, bool inside);
    void clearAxisLabels();

    QLineSeries* lineSeries(const QString& name) const { return mLineSeries.value(name); }
    QSplineSeries* splineSeries(const QString& name) const { return mSplineSeries.value(name); }
    // Null when no handle has the name.
    const Handle* handle(const QString& name) const;
    const QList<AxisLabel>& axisLabels() const { return mAxisLabels; }

signals:
    void handleMovement(QString name, QPointF point);

public slots:
    void in_ScrollLineSeriesTimers_timeout();
    void in_ScrollSplineSeriesTimers_timeout();
    void in_ScrollAreaSeriesTimers_timeout();

protected:
    // A strip-chart series that scrolls left on its own timer; the series
    // carries the scroll settings as dynamic properties.
    struct ScrollingSeries
    {
        QAbstractSeries* series = nullptr;
        QTimer* timer = nullptr;
    };

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QMap<QString, ScrollingSeries> mScrollingLineSeries;
    QMap<QString, ScrollingSeries> mScrollingSplineSeries;
    QMap<QString, ScrollingSeries> mScrollingAreaSeries;

private:
    bool hasAxes() const;
    void attachToAxes(QAbstractSeries* series) const;
    void replaceAxis(QAbstractAxis* axis, Qt::Alignment alignment, int orientation, double min, double max);
    QPair<double, double> axisRange(Qt::Orientation orientation) const;
    QPointF valueToPosition(const QPointF& value) const;
    QPointF labelPosition(const AxisLabel& label) const;
    void relayout();
    void fitMargins(int height);
    // The plot's area and axis ranges as the chart has them now.
    void placePlot();
    void placeGridBackdrop();
    QList<const QXYSeries*> shownCurves() const;
    // No line series or handle, whose lines Qt Charts draws: a new curve
    // may repaint its rows alone.
    bool hasOnlyCurves() const;
    void placeGuides(const Handle& handle, const QPointF& point, bool horizontal, bool vertical) const;
    double snappedInRange(double value, Qt::Orientation orientation) const;
    const ScrollingSeries* scrollingSeriesOfSender(const QMap<QString, ScrollingSeries>& map) const;
    void scrollSeries(QXYSeries* series, QObject* settings, QTimer* timer) const;

    QFont mFont;
    QString mDragName;
    bool mDragging = false;
    float mSnapStep = 1.0f;
    double mMarginShare = 0.0;
    GridPicture* mGrid = nullptr;
    CurvePlot* mPlot = nullptr;
    QMap<int, QPair<double, double>> mAxisRanges;
    QList<AxisLabel> mAxisLabels;
    QMap<QString, Handle> mHandles;
    QMap<QString, QSplineSeries*> mSplineSeries;
    QMap<QString, QLineSeries*> mLineSeries;
};
