#include "widgets/display/Chart.h"
#include "widgets/display/CurvePlot.h"
#include "widgets/display/GridPicture.h"

#include "support/ImageDifference.h"
#include "support/PaintRecorder.h"
#include "support/Screenshot.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSplineSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Points = QList<QPointF>;

// A chart that lets the test put a series into its scrolling maps, which no
// operation of the chart itself fills.
class ScrollingChart : public Chart
{
public:
    using Chart::Chart;

    QLineSeries* addScrollingLine(const QString& name, QTimer* timer)
    {
        auto* series = new QLineSeries;
        chart()->addSeries(series);
        timer->setProperty("Binding", name);
        mScrollingLineSeries.insert(name, { series, timer });
        connect(timer, &QTimer::timeout, this, &Chart::in_ScrollLineSeriesTimers_timeout);
        return series;
    }
};

QPoint viewPosition(Chart& chart, const QPointF& value)
{
    QAbstractSeries* anchor = chart.chart()->series().first();
    return chart.chart()->mapToPosition(value, anchor).toPoint();
}

Points guidePoints(const QLineSeries* guide)
{
    return guide->points();
}

// A curve across the equaliser's frequencies, from 20 Hz to 22 kHz with each
// frequency step times the one before, at the level given for each.
Points sweep(double step, const std::function<double(double)>& level)
{
    Points points;
    for (double f = 20; f <= 22000; f *= step)
        points.append({ f, level(f) });
    return points;
}

// A bell of the given height at 1 kHz, a point every 5 % of frequency.
Points bell(double peak)
{
    return sweep(1.05, [peak](double f) {
        const double x = std::log10(f / 1000);
        return peak * std::exp(-x * x * 8);
    });
}

// The chart's own texts belong to the chart item; the labels stand alone.
int labelsInScene(const Chart& chart)
{
    int count = 0;
    const QList<QGraphicsItem*> items = chart.scene()->items();
    for (const QGraphicsItem* item : items)
        count += qgraphicsitem_cast<const QGraphicsTextItem*>(item) && !item->parentItem() ? 1 : 0;
    return count;
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDir;
    QString mImage; // 16 x 16
    QString mWideImage; // 20 x 12

    static QList<QGraphicsItem*> lineItems(Chart& chart)
    {
        QList<QGraphicsItem*> lines;
        const QList<QGraphicsItem*> items = chart.scene()->items();
        for (QGraphicsItem* item : items) {
            if (item->type() == QGraphicsLineItem::Type)
                lines.append(item);
        }
        return lines;
    }

    // A shown 400 x 300 dynamics chart with one handle "H" at (-24, -24).
    void showWithHandle(Chart& chart)
    {
        chart.initCompressorAxes();
        chart.addLineSeries("Green", QColor(67, 207, 124), 2.0, 1);
        chart.addHandle("H", QPointF(-24, -24), mImage);
        chart.resize(400, 300);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
    }

    // Qt Charts' own line items drawn in place of the grid picture.
    static void showQtsOwnLines(Chart& chart)
    {
        const QList<QGraphicsItem*> items = chart.scene()->items();
        for (QGraphicsItem* item : items) {
            if (item->type() == QGraphicsLineItem::Type)
                item->setOpacity(1.0);
            else if (dynamic_cast<GridPicture*>(item))
                item->hide();
        }
    }

    // The chart's scene as its view shows it, on a device of that pixel
    // ratio; around the chart's rounded corners the view's own colour.
    static QImage sceneAt(Chart& chart, qreal ratio, QRgb around = qRgb(0, 0, 0))
    {
        const QSize size = chart.viewport()->size();
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(around);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        chart.scene()->render(&painter, QRectF(QPointF(), size), chart.mapToScene(chart.viewport()->rect()).boundingRect());
        painter.end();
        image.setDevicePixelRatio(1.0);
        return image;
    }

    void drag(Chart& chart, const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(chart.viewport(), Qt::LeftButton, {}, viewPosition(chart, from));
        QTest::mouseMove(chart.viewport(), viewPosition(chart, to));
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, {}, viewPosition(chart, to));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(67, 207, 124));
        painter.setPen(Qt::white);
        painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        painter.end();
        mImage = mDir.filePath("handle.png");
        QVERIFY(image.save(mImage));
        mWideImage = mDir.filePath("wide.png");
        QVERIFY(image.scaled(20, 12).save(mWideImage));
    }

    void namedSeries()
    {
        Chart chart;
        chart.addLineSeries("Early", Qt::red, 1, 1); // no axes yet: nothing to attach to
        QVERIFY(!chart.lineSeries("Early"));

        chart.initCompressorAxes();
        chart.addLineSeries("Green", QColor(67, 207, 124), 2.0, 1);
        chart.addLineSeries("Green", Qt::red, 5.0, 2);
        chart.addLineSeries("", Qt::red, 1, 1);
        chart.addLineSeries("Gray", QColor(142, 142, 142), 1.5, 2);
        chart.addSplineSeries("Green", Qt::blue, 0.5, 1); // another kind, another name space
        QCOMPARE(chart.chart()->series().size(), 3);

        QLineSeries* green = chart.lineSeries("Green");
        QVERIFY(green);
        QCOMPARE(green->pen().color(), QColor(67, 207, 124));
        QCOMPARE(green->pen().widthF(), 2.0);
        QCOMPARE(green->attachedAxes().size(), 2);
        QCOMPARE(chart.lineSeries("Gray")->pen().style(), Qt::DashLine);
        QCOMPARE(chart.lineSeries("Gray")->pen().widthF(), 1.5);
        QCOMPARE(chart.splineSeries("Green")->pen().color(), QColor(Qt::blue));

        const Points points = { { -48, -48 }, { -30, -30 }, { 0, -22.5 } };
        chart.setLineSeriesPoints("Green", points);
        QCOMPARE(green->points(), points);
        chart.setLineSeriesPoints("green", { { 0, 0 } });
        chart.setSplineSeriesPoints("Gray", { { 0, 0 } });
        QCOMPARE(green->points(), points);
        QVERIFY(chart.lineSeries("Gray")->points().isEmpty());
        chart.setSplineSeriesPoints("Green", points);
        QCOMPARE(chart.splineSeries("Green")->points(), points);

        chart.setSplineSeriesVisible("Green", false);
        QVERIFY(!chart.splineSeries("Green")->isVisible());
        chart.setSplineSeriesVisible("Nothing", false);
    }

    void handles()
    {
        Chart chart;
        chart.initCompressorAxes();
        chart.addHandle("Missing", QPointF(-10, -10), mDir.filePath("no-such.png"));
        QVERIFY(!chart.handle("Missing"));
        chart.setHandlePosition("Missing", QPointF(0, 0));
        chart.setHandleLocked("Missing", true);
        chart.setHandleVisible("Missing", false);
        chart.setHandleGuideVisible("Missing", false);
        QVERIFY(chart.chart()->series().isEmpty());

        chart.addHandle("", QPointF(-10, -10), mImage);
        chart.addHandle("H", QPointF(-24, -12), mWideImage);
        chart.addHandle("H", QPointF(-1, -1), mImage);
        QCOMPARE(chart.chart()->series().size(), 3);
        const Chart::Handle* handle = chart.handle("H");
        QVERIFY(handle);
        QCOMPARE(handle->marker->points(), Points({ { -24, -12 } }));
        QCOMPARE(handle->marker->markerSize(), 20.0);
        QCOMPARE(chart.chart()->series().last(), handle->marker); // drawn on top of its guides
        QCOMPARE(handle->marker->property("LockX").toBool(), false);
        QCOMPARE(handle->marker->property("LockY").toBool(), false);
        QCOMPARE(guidePoints(handle->horizontalGuide), Points({ { -48, -12 }, { 0, -12 } }));
        QCOMPARE(guidePoints(handle->verticalGuide), Points({ { -24, -48 }, { -24, 0 } }));
        QCOMPARE(handle->horizontalGuide->pen().style(), Qt::DashLine);

        QSignalSpy moved(&chart, &Chart::handleMovement);
        chart.setHandlePosition("H", QPointF(-60, 3.5)); // neither snapped nor clamped
        QCOMPARE(handle->marker->points(), Points({ { -60, 3.5 } }));
        QCOMPARE(guidePoints(handle->horizontalGuide), Points({ { -48, 3.5 }, { 0, 3.5 } }));
        QCOMPARE(guidePoints(handle->verticalGuide), Points({ { -60, -48 }, { -60, 0 } }));
        QCOMPARE(moved.size(), 0);

        chart.setHandleLocked("H", true);
        QVERIFY(handle->marker->property("LockX").toBool() && handle->marker->property("LockY").toBool());
        chart.setHandleGuideVisible("H", false);
        QVERIFY(!handle->horizontalGuide->isVisible() && !handle->verticalGuide->isVisible());
        QVERIFY(handle->marker->isVisible());
        chart.setHandleVisible("H", false);
        QVERIFY(!handle->marker->isVisible());
    }

    void dragging_data()
    {
        QTest::addColumn<bool>("lockX");
        QTest::addColumn<bool>("lockY");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("free") << false << false << QPointF(-10, -31);
        QTest::newRow("LockX keeps y") << true << false << QPointF(-10, -24);
        QTest::newRow("LockY keeps x") << false << true << QPointF(-24, -31);
        QTest::newRow("both locks") << true << true << QPointF(-24, -24);
    }
    void dragging()
    {
        QFETCH(bool, lockX);
        QFETCH(bool, lockY);
        QFETCH(QPointF, expected);
        Chart chart;
        showWithHandle(chart);
        const Chart::Handle* handle = chart.handle("H");
        handle->marker->setProperty("LockX", lockX);
        handle->marker->setProperty("LockY", lockY);
        QSignalSpy moved(&chart, &Chart::handleMovement);

        drag(chart, QPointF(-24, -24), QPointF(-10.3, -30.6));
        QCOMPARE(handle->marker->at(0), expected);
        QCOMPARE(guidePoints(handle->horizontalGuide), Points({ { -48, expected.y() }, { 0, expected.y() } }));
        QCOMPARE(guidePoints(handle->verticalGuide), Points({ { expected.x(), -48 }, { expected.x(), 0 } }));
        if (lockX && lockY) {
            QCOMPARE(moved.size(), 0);
        } else {
            QCOMPARE(moved.size(), 1);
            QCOMPARE(moved.first().at(0).toString(), QString("H"));
            QCOMPARE(moved.first().at(1).toPointF(), expected);
        }

        // Released: moving the mouse again moves nothing.
        QTest::mouseMove(chart.viewport(), viewPosition(chart, QPointF(-40, -40)));
        QCOMPARE(handle->marker->at(0), expected);
    }

    void draggingBeyondThePlotClamps()
    {
        Chart chart;
        showWithHandle(chart);
        QSignalSpy moved(&chart, &Chart::handleMovement);
        const QPoint start = viewPosition(chart, QPointF(-24, -24));
        QTest::mousePress(chart.viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(chart.viewport(), QPoint(chart.width() + 80, -80));
        const Chart::Handle* handle = chart.handle("H");
        QCOMPARE(handle->marker->at(0), QPointF(0, 0));
        QTest::mouseMove(chart.viewport(), QPoint(-80, chart.height() + 80));
        QCOMPARE(handle->marker->at(0), QPointF(-48, -48));
        QCOMPARE(guidePoints(handle->verticalGuide), Points({ { -48, -48 }, { -48, 0 } }));
        QTest::mouseMove(chart.viewport(), QPoint(-90, chart.height() + 90)); // still clamped: no news
        QCOMPARE(moved.size(), 2);
        QTest::mouseRelease(chart.viewport(), Qt::LeftButton, {}, QPoint(0, 0));
    }

    void pressPicksTheFirstNameAndSkipsHiddenHandles()
    {
        Chart chart;
        showWithHandle(chart);
        chart.addHandle("a", QPointF(-24, -24), mImage);
        chart.addHandle("Z", QPointF(-24, -24), mImage);
        chart.addHandle("b", QPointF(-36, -36), mImage);
        chart.setHandleVisible("b", false);
        QSignalSpy moved(&chart, &Chart::handleMovement);

        drag(chart, QPointF(-24, -24), QPointF(-20, -20)); // "H" and "Z" sort before "a"
        drag(chart, QPointF(-24, -24), QPointF(-30, -20)); // now "Z" is first on that spot
        drag(chart, QPointF(-36, -36), QPointF(-40, -40)); // "b" is hidden
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).at(0).toString(), QString("H"));
        QCOMPARE(moved.at(1).at(0).toString(), QString("Z"));
        QCOMPARE(chart.handle("b")->marker->at(0), QPointF(-36, -36));
        QCOMPARE(chart.handle("a")->marker->at(0), QPointF(-24, -24));
    }

    void handleOnTheFrequencyAxis()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Combined", Qt::white, 2.0, 1);
        chart.addHandle("Band", QPointF(1000, 6), mImage);
        QCOMPARE(guidePoints(chart.handle("Band")->horizontalGuide), Points({ { 20, 6 }, { 22000, 6 } }));
        chart.resize(500, 300);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QSignalSpy moved(&chart, &Chart::handleMovement);
        drag(chart, QPointF(1000, 6), QPointF(4000.2, -3.2));
        QCOMPARE(moved.size(), 1);
        const QPointF point = chart.handle("Band")->marker->at(0);
        QCOMPARE(point.y(), -3.0);
        QVERIFY2(std::abs(point.x() - 4000) < 40 && point.x() == std::round(point.x()), qPrintable(QString::number(point.x())));
        QTest::mousePress(chart.viewport(), Qt::LeftButton, {}, viewPosition(chart, point));
        QTest::mouseMove(chart.viewport(), QPoint(-50, -50));
        QCOMPARE(chart.handle("Band")->marker->at(0), QPointF(20, 20));
    }

    void axisSetUps()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.initEqualizerAxes(); // replaces, does not pile up
        const QList<QAbstractAxis*> bottom = chart.chart()->axes(Qt::Horizontal);
        const QList<QAbstractAxis*> left = chart.chart()->axes(Qt::Vertical);
        QCOMPARE(bottom.size(), 1);
        QCOMPARE(left.size(), 1);
        const auto* frequency = qobject_cast<QLogValueAxis*>(bottom.first());
        QVERIFY(frequency);
        QCOMPARE(frequency->min(), 20.0);
        QCOMPARE(frequency->max(), 22000.0);
        QCOMPARE(frequency->alignment(), Qt::AlignBottom);
        const auto* level = qobject_cast<QValueAxis*>(left.first());
        QVERIFY(level);
        QCOMPARE(level->min(), -20.0);
        QCOMPARE(level->max(), 20.0);
        QCOMPARE(level->tickCount(), 5);
        QVERIFY(chart.axisLabels().isEmpty());

        chart.initCompressorAxes();
        QCOMPARE(chart.chart()->axes().size(), 2);
        const auto* input = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).first());
        QVERIFY(input);
        QCOMPARE(input->min(), -48.0);
        QVERIFY(!input->labelsVisible());
        QCOMPARE(input->gridLinePen().color(), QColor(45, 45, 45));
        QCOMPARE(chart.axisLabels().size(), 9);
        QCOMPARE(labelsInScene(chart), 9);
        QCOMPARE(chart.axisLabels().at(3).textItem->toPlainText(), QString("-0"));

        QFont font = chart.font();
        font.setPointSize(17);
        chart.setFont(font);
        QCOMPARE(input->labelsFont().pointSize(), 17);
        QCOMPARE(chart.axisLabels().first().textItem->font().pointSize(), 17);

        chart.clearAxisLabels();
        QVERIFY(chart.axisLabels().isEmpty());
        QCOMPARE(labelsInScene(chart), 0);
    }

    // Qt's fixed 20 pixel margins would leave a small chart less than half
    // its height for the plot: every chart keeps them at most a fifth of its
    // height and, beside axis labels, at most one line of the labels; they
    // follow the chart's size and font. A chart without labels that has a
    // margin share keeps that share of its height at every size.
    void marginsShrinkWithASmallChart_data()
    {
        QTest::addColumn<bool>("labelled");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("labelPixels");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("margin"); // -1: one line of the labels
        QTest::newRow("large, no axis labels") << false << 0.0 << 12 << QSize(400, 300) << 20;
        QTest::newRow("small, no axis labels") << false << 0.0 << 12 << QSize(200, 60) << 12;
        QTest::newRow("large labels") << true << 0.0 << 40 << QSize(800, 400) << 20;
        QTest::newRow("small labels") << true << 0.0 << 8 << QSize(800, 110) << -1;
        QTest::newRow("small labels on a small chart") << true << 0.0 << 8 << QSize(300, 40) << 8;
        QTest::newRow("a fifth, at the compressor module's size") << false << 0.2 << 12 << QSize(249, 155) << 31;
        QTest::newRow("a fifth, small") << false << 0.2 << 12 << QSize(200, 60) << 12;
        QTest::newRow("a share beside labels") << true << 0.2 << 8 << QSize(800, 110) << -1;
    }
    void marginsShrinkWithASmallChart()
    {
        QFETCH(bool, labelled);
        QFETCH(double, share);
        QFETCH(int, labelPixels);
        QFETCH(QSize, size);
        QFETCH(int, margin);
        Chart chart;
        QFont font = chart.font();
        font.setPixelSize(labelPixels);
        chart.setFont(font);
        if (labelled)
            chart.initEqualizerAxes();
        else
            chart.initCompressorAxes();
        if (share > 0)
            chart.setMarginShare(share);
        const int line = QFontMetrics(font).height();
        chart.resize(size);
        chart.grab();
        const int expected = margin < 0 ? line : margin;
        QCOMPARE(chart.chart()->margins(), QMargins(expected, expected, expected, expected));
        if (labelled && size.height() >= 100)
            QVERIFY2(chart.chart()->plotArea().height() > size.height() / 2.0,
                qPrintable(QString::number(chart.chart()->plotArea().height())));

        chart.resize(1000, 600);
        chart.grab();
        const int large = labelled ? std::min(20, line) : share > 0 ? int(600 * share) : 20;
        QCOMPARE(chart.chart()->margins(), QMargins(large, large, large, large));
    }

    void labelsArePlacedOnEveryPaint()
    {
        Chart chart;
        chart.initCompressorAxes();
        chart.resize(400, 300);
        chart.grab();
        const QFontMetrics metrics(chart.axisLabels().first().textItem->font());
        const int fh = metrics.height();
        const QRectF area = chart.chart()->plotArea();
        auto at = [&](double fraction, double along) { return along * fraction; };

        // Vertical "-24", bottom-aligned inside: at the left edge, fh/5 above its value.
        const Chart::AxisLabel& vertical = chart.axisLabels().at(7);
        QCOMPARE(vertical.textItem->toPlainText(), QString("-24"));
        QCOMPARE(vertical.textItem->pos().x(), area.left());
        QVERIFY(std::abs(vertical.textItem->pos().y() - (area.top() + at(0.5, area.height()) - fh / 5)) < 0.5);

        // Horizontal "-12", right-aligned inside: above the bottom edge by fh + fh/5.
        const Chart::AxisLabel& horizontal = chart.axisLabels().at(0);
        QCOMPARE(horizontal.textItem->toPlainText(), QString("-12"));
        QVERIFY(std::abs(horizontal.textItem->pos().x() - (area.left() + at(0.75, area.width()))) < 0.5);
        QVERIFY(std::abs(horizontal.textItem->pos().y() - (area.bottom() - fh - fh / 5)) < 0.5);

        chart.resize(600, 400);
        chart.grab();
        QCOMPARE(vertical.textItem->pos().x(), chart.chart()->plotArea().left());
    }

    // The grid and axis lines are drawn from one picture: after a new axis
    // range and size the chart shows the lines Qt Charts' own items would
    // draw there, and none of the old ones.
    void theGridShownIsTheGridOfTheAxesAsTheyAreNow()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.resize(400, 300);
        chart.grab();
        const int first = lineItems(chart).size();
        QVERIFY(first > 0);

        auto* frequency = qobject_cast<QLogValueAxis*>(chart.chart()->axes(Qt::Horizontal).first());
        QVERIFY(frequency);
        frequency->setRange(2, 200000);
        chart.resize(640, 360);
        const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(lineItems(chart).size() > first);

        showQtsOwnLines(chart);
        // One picture of all lines rounds where they cross or meet the
        // background a level apart from lines drawn one by one.
        QVERIFY(largestDifference(shown, sceneAt(chart, 1.0, shown.pixel(0, 0))) <= 2);
    }

    // A window moved to a screen of another scale keeps its size: the grid
    // is drawn anew in that screen's pixels, not stretched from the old ones.
    void theGridFollowsTheDevicePixelRatio()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.resize(400, 300);
        chart.grab();
        sceneAt(chart, 1.0);
        const QImage twice = sceneAt(chart, 2.0);
        showQtsOwnLines(chart);
        QVERIFY(largestDifference(twice, sceneAt(chart, 2.0)) <= 2);
    }

    // Both set-ups leave the plot on the chart's own background, and the
    // grid's part over it is composed onto its colour beforehand: a chart
    // with Qt Charts' plot area background drawn again (the grid is then
    // blended over it at every paint) shows the same pixels, at any device
    // pixel ratio, and so does a chart whose background took another colour
    // after it was drawn.
    void thePlotLiesOnTheChartsBackground()
    {
        const QColor other(30, 40, 90);
        for (const bool equaliser : { true, false }) {
            for (const QSize& size : { QSize(500, 260), QSize(121, 87) }) {
                auto setUp = [equaliser, size](Chart& chart) {
                    if (equaliser)
                        chart.initEqualizerAxes();
                    else
                        chart.initCompressorAxes();
                    chart.resize(size);
                };
                auto looks = [](Chart& chart) {
                    return QList<QImage>({ chart.grab().toImage(), sceneAt(chart, 1.5), sceneAt(chart, 2.0) });
                };
                Chart composed;
                setUp(composed);
                Chart blended;
                setUp(blended);
                blended.chart()->setPlotAreaBackgroundVisible(true);
                QCOMPARE(looks(composed), looks(blended));

                for (Chart* chart : { &composed, &blended }) {
                    chart->grab(); // the grid picture as the next grab would take it
                    chart->chart()->setPlotAreaBackgroundBrush(other);
                    chart->chart()->setBackgroundBrush(other);
                }
                QCOMPARE(looks(composed), looks(blended));
            }
        }
    }

    // The grid picture is as large as the chart: a chart in a hidden window
    // holds none, and shown again it draws the same grid.
    void aHiddenChartHoldsNoGridPicture()
    {
        QWidget window;
        auto* chart = new Chart(&window);
        chart->initEqualizerAxes();
        chart->resize(400, 300);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = chart->grab().toImage();
        GridPicture* grid = nullptr;
        const QList<QGraphicsItem*> items = chart->scene()->items();
        for (QGraphicsItem* item : items)
            grid = grid ? grid : dynamic_cast<GridPicture*>(item);
        QVERIFY(grid && grid->holdsPicture());

        window.hide();
        QVERIFY(!grid->holdsPicture());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(chart->grab().toImage(), shown);
        QVERIFY(grid->holdsPicture());
    }

    void scrollingSeries()
    {
        ScrollingChart chart;
        chart.initCompressorAxes();
        chart.in_ScrollLineSeriesTimers_timeout(); // not sent by a timer: nothing happens

        QTimer timer;
        timer.setSingleShot(true);
        timer.setInterval(1);
        QLineSeries* series = chart.addScrollingLine("Level", &timer);
        series->replace({ { -49.5, -30 }, { -20, -10 } });
        series->setProperty("StepValue", 0.5);
        series->setProperty("StepCount", 0);
        series->setProperty("StepCountMax", 2);
        series->setProperty("NewData", -6.0);
        series->setProperty("DefaultData", -90.0);
        series->setProperty("ParamChange", true);
        series->setProperty("StepValueNew", 0.25);
        series->setProperty("RefreshFreNew", 50.0);

        timer.start();
        QTRY_COMPARE(series->property("StepCount").toInt(), 1);
        QCOMPARE(series->points(), Points({ { -50, -30 }, { -20.5, -10 } }));

        timer.start();
        QTRY_COMPARE(series->property("ParamChange").toBool(), false);
        QCOMPARE(series->points(), Points({ { -21, -10 }, { 1, -6 } }));
        QCOMPARE(series->property("StepCount").toInt(), 0);
        QCOMPARE(series->property("NewData").toDouble(), -90.0);
        QCOMPARE(series->property("StepValue").toDouble(), 0.25);
        QCOMPARE(series->property("StepCountMax").toInt(), 4);
        QCOMPARE(timer.interval(), 5);
    }

    // After a new curve on a shown chart the window shows what a full paint
    // shows: nothing of the old curve is left behind, and neither the grid
    // nor the other curve loses pixels where the curves cross them.
    void newPointsOnAShownChartAreShown_data()
    {
        QTest::addColumn<bool>("spline");
        QTest::newRow("spline") << true;
        QTest::newRow("line") << false;
    }
    void newPointsOnAShownChartAreShown()
    {
        QFETCH(bool, spline);
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Combined", QColor(255, 171, 33), 2.0, 1);
        chart.addLineSeries("Guide", QColor(67, 207, 124), 2.0, 1);
        chart.setLineSeriesPoints("Guide", { { 20, 3 }, { 22000, -3 } });
        chart.resize(500, 260);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto shown = [&chart] {
            return chart.screen()->grabWindow(chart.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        for (double peak : { 6.0, -9.0, 15.0, 0.0 }) {
            const Points points = bell(peak);
            if (spline)
                chart.setSplineSeriesPoints("Combined", points);
            else
                chart.setLineSeriesPoints("Guide", points);
            const QImage painted = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QTRY_COMPARE(shown(), painted);
        }
    }

    // A new curve repaints the rows its old and new line cover, and the
    // columns of a grid of frequencies are kept from one curve to the next:
    // a curve moved to other rows, or on the same grid after a resize, shows
    // in the window as a full paint shows it, and as a chart that had only
    // this curve at this size draws it.
    void aMovedCurveOrANewSizeIsShownAsDrawnAfresh()
    {
        auto flat = [](double level) { return sweep(1.01, [level](double) { return level; }); };
        // A dashed band curve across the rows the other one leaves and takes.
        const Points band = sweep(1.01, [](double f) { return 18 - 36 * std::log10(f / 20) / std::log10(1100.0); });
        auto setUp = [&band](Chart& chart, const QSize& size) {
            chart.initEqualizerAxes();
            chart.addSplineSeries("Band", QColor(90, 160, 255), 2.0, int(Qt::DashLine));
            chart.addSplineSeries("Combined", QColor(255, 171, 33), 2.0, int(Qt::SolidLine));
            chart.setSplineSeriesPoints("Band", band);
            chart.resize(size);
        };
        Chart chart;
        setUp(chart, QSize(500, 260));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        auto shown = [&chart] {
            return chart.screen()->grabWindow(chart.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QList<QPair<QSize, double>> steps = { { QSize(500, 260), 15 }, { QSize(500, 260), -15 },
            { QSize(640, 300), -15 }, { QSize(640, 300), 12 }, { QSize(420, 240), -3 } };
        for (const auto& [size, level] : steps) {
            chart.resize(size);
            chart.setSplineSeriesPoints("Combined", flat(level));
            const QImage painted = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QTRY_COMPARE(shown(), painted);
            Chart fresh;
            setUp(fresh, size);
            fresh.setSplineSeriesPoints("Combined", flat(level));
            QCOMPARE(fresh.grab().toImage().convertToFormat(QImage::Format_RGB32), painted);
        }
    }

    // A new curve repaints the plot, not the axes and their labels around it.
    void aNewCurveRepaintsOnlyThePlot()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Combined", QColor(255, 171, 33), 2.0, 1);
        chart.resize(500, 260);
        PaintRecorder recorder(chart.viewport());
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The first paint, and the first change after it, repaint everything
        // (the view's scene rectangle is new).
        QTRY_VERIFY(recorder.paints > 0);
        recorder.clear();
        chart.setSplineSeriesPoints("Combined", bell(3.0));
        QTRY_VERIFY(recorder.paints > 0);
        const QRect plot = chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea())).boundingRect();
        for (double peak : { 6.0, -9.0 }) {
            recorder.clear();
            chart.setSplineSeriesPoints("Combined", bell(peak));
            QTRY_VERIFY(recorder.paints > 0);
            // An antialiasing view widens what it repaints by 2 pixels, and
            // rounds the plot's fractional edges outwards.
            const QRect painted = recorder.painted.boundingRect();
            QVERIFY2(plot.adjusted(-3, -3, 3, 3).contains(painted),
                qPrintable(QString("painted %1,%2 %3x%4 of the plot %5,%6 %7x%8")
                               .arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())
                               .arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())));
        }
    }

    // A curve is drawn with fewer segments than it has points, yet no pixel
    // differs visibly from one stroke through every point, however dense the
    // points and sharp the bends.
    void aCurveLooksAsOneStrokeThroughAllItsPoints_data()
    {
        QTest::addColumn<double>("step"); // frequency ratio from one point to the next
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("a point every pixel") << 1.01 << 2.0 << int(Qt::SolidLine);
        QTest::newRow("a point every few pixels") << 1.05 << 2.0 << int(Qt::SolidLine);
        QTest::newRow("dashed") << 1.01 << 2.0 << int(Qt::DashLine);
        QTest::newRow("thin pen") << 1.01 << 1.0 << int(Qt::SolidLine);
        QTest::newRow("wide pen") << 1.01 << 3.5 << int(Qt::SolidLine);
    }
    void aCurveLooksAsOneStrokeThroughAllItsPoints()
    {
        QFETCH(double, step);
        QFETCH(double, width);
        QFETCH(int, penStyle);
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Combined", QColor(255, 171, 33), width, penStyle);
        chart.resize(800, 400);
        const Points points = sweep(step, [](double f) {
            const double x = std::log10(f / 1000);
            return 12 * std::exp(-x * x * 300) - 6 * std::exp(-(x + 1.3) * (x + 1.3) * 8) + 3 * std::tanh(8 * (x - 0.8));
        });
        chart.setSplineSeriesPoints("Combined", points);
        chart.setSplineSeriesVisible("Combined", false);
        QImage expected = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        chart.setSplineSeriesVisible("Combined", true);
        const QImage drawn = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const CurvePlot* plot = nullptr;
        const QList<QGraphicsItem*> children = chart.chart()->childItems();
        for (const QGraphicsItem* child : children)
            plot = plot ? plot : dynamic_cast<const CurvePlot*>(child);
        QVERIFY(plot);
        QPolygonF line;
        for (const QPointF& point : std::as_const(points))
            line.append(plot->position(point));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(chart.chart()->sceneTransform() * chart.viewportTransform());
        painter.setClipRect(plot->frame().area);
        painter.setPen(chart.splineSeries("Combined")->pen());
        painter.drawPolyline(line);
        painter.end();

        const int largest = largestDifference(drawn, expected);
        QVERIFY2(largest <= 16, qPrintable(QString("pixels differ by up to %1").arg(largest)));
    }

    // Curves are drawn through their points in the order of the chart's
    // series (a series added again comes on top), hidden ones not at all.
    void curvesAreDrawnInSeriesOrder()
    {
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Low", Qt::red, 4.0, 1); // wide enough to cover the pixel looked at whole
        chart.addSplineSeries("High", Qt::blue, 4.0, 1);
        chart.resize(500, 260);
        const Points flat = { { 20, 5 }, { 22000, 5 } };
        chart.setSplineSeriesPoints("Low", flat);
        chart.setSplineSeriesPoints("High", flat);
        chart.grab();
        const QPoint at = viewPosition(chart, QPointF(1500, 5)); // on no grid line
        auto colourAt = [&chart, at] { return chart.grab().toImage().pixelColor(at); };
        QCOMPARE(colourAt(), QColor(Qt::blue));

        QSplineSeries* low = chart.splineSeries("Low");
        chart.chart()->removeSeries(low);
        chart.chart()->addSeries(low);
        QCOMPARE(colourAt(), QColor(Qt::red));

        chart.setSplineSeriesVisible("Low", false);
        QCOMPARE(colourAt(), QColor(Qt::blue));
        chart.setSplineSeriesVisible("High", false);
        QCOMPARE(colourAt(), QColor(22, 22, 22));
    }

    // A curve drawn whole (dashed or thin) after one drawn strip by strip
    // (wide and solid) is not cut to the last strip.
    void aCurveAfterAWideOneIsDrawnWhole_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("penStyle");
        QTest::newRow("dashed") << 2.0 << int(Qt::DashLine);
        QTest::newRow("thin pen") << 1.0 << int(Qt::SolidLine);
    }
    void aCurveAfterAWideOneIsDrawnWhole()
    {
        QFETCH(double, width);
        QFETCH(int, penStyle);
        Chart chart;
        chart.initEqualizerAxes();
        chart.addSplineSeries("Wide", QColor(255, 171, 33), 2.0, int(Qt::SolidLine));
        chart.addSplineSeries("After", QColor(90, 160, 255), width, penStyle);
        chart.resize(500, 260);
        chart.setSplineSeriesPoints("Wide", sweep(1.05, [](double) { return -10.0; }));
        chart.setSplineSeriesPoints("After", sweep(1.05, [](double) { return 10.0; }));
        chart.setSplineSeriesVisible("Wide", false);
        const QImage alone = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
        chart.setSplineSeriesVisible("Wide", true);
        const QImage afterWide = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const int y = viewPosition(chart, QPointF(1000, 10)).y();
        const QRect rowsOfAfter(0, y - 4, alone.width(), 9);
        QCOMPARE(largestDifference(afterWide.copy(rowsOfAfter), alone.copy(rowsOfAfter)), 0);
        int blueInLeftHalf = 0; // the curve is there to be cut
        for (int x = 0; x < alone.width() / 2; ++x) {
            bool blue = false;
            for (int row = rowsOfAfter.top(); row <= rowsOfAfter.bottom(); ++row) {
                const QColor colour = alone.pixelColor(x, row);
                blue = blue || colour.blue() - colour.red() > 40;
            }
            blueInLeftHalf += blue ? 1 : 0;
        }
        QVERIFY(blueInLeftHalf > 20);
    }

    void looks()
    {
        Chart dynamics;
        dynamics.initCompressorAxes();
        dynamics.addLineSeries("Green", QColor(67, 207, 124), 2.0, 1);
        dynamics.addLineSeries("Gray", QColor(142, 142, 142), 2.0, 1);
        dynamics.addHandle("H", QPointF(-40, -40), mImage);
        dynamics.setLineSeriesPoints("Green", { { -48, -48 }, { -40, -40 } });
        dynamics.setLineSeriesPoints("Gray", { { -40, -40 }, { -30, -30 }, { 0, -22.5 } });
        dynamics.resize(300, 300);
        saveScreenshot(&dynamics, "chart_dynamics");

        Chart equaliser;
        equaliser.initEqualizerAxes();
        equaliser.addSplineSeries("Combined", QColor(255, 171, 33), 2.0, 1);
        equaliser.addSplineSeries("Band", QColor(90, 160, 255), 2.0, 2);
        equaliser.setSplineSeriesPoints("Combined", sweep(1.05, [](double f) {
            const double x = std::log10(f / 1000);
            return 6 * std::exp(-x * x * 8) - 4 * std::exp(-(x + 1.3) * (x + 1.3) * 6);
        }));
        equaliser.setSplineSeriesPoints("Band", bell(6.0));
        equaliser.resize(500, 260);
        saveScreenshot(&equaliser, "chart_equaliser");
        QVERIFY(true);
    }
};

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
