#include "widgets/display/RoundedEndPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTest>

#include <functional>
#include <vector>

namespace {

const QColor kBehind(60, 60, 60);

// A meter's bar fills: opaque and half see-through vertical gradients, and a
// bar background's solid colour.
QBrush brushFor(const QString& kind, const QRect& bar)
{
    if (kind == "solid")
        return QColor(22, 22, 22);
    const int alpha = kind == "see-through" ? 128 : 255;
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    gradient.setColorAt(0, QColor(246, 72, 71, alpha));
    gradient.setColorAt(0.1, QColor(167, 125, 67, alpha));
    gradient.setColorAt(0.2, QColor(15, 150, 64, alpha));
    gradient.setColorAt(1, QColor(0, 150, 65, alpha));
    return gradient;
}

// A widget's picture at `scale` device pixels per pixel, placed `offset`
// device pixels into its window's picture, with what lies behind a bar.
QImage windowPicture(const QSize& size, int scale)
{
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(kBehind);
    return picture;
}

// Paints on the picture as a meter paints its rows, asked rows clipped.
void paintRows(QImage& picture, const QPoint& offset, const QRect& rows, const QBrush& brush,
               const std::function<void(QPainter&)>& draw)
{
    QPainter painter(&picture);
    painter.translate(offset);
    painter.setClipRect(rows);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    draw(painter);
}

// A window's picture with the rows of a shape painted twice over: as the
// whole shape traced gives them, and as `compose` draws them. It draws as a
// meter asks for them, with antialiasing off, which changes nothing of the
// pixels composed.
struct TracedAndComposed
{
    QImage traced;
    QImage composed;
    bool drawn = false;
};
TracedAndComposed paintBoth(const QSize& window, int scale, const QPoint& offset, const QRect& rows,
                            const QBrush& brush, const QRect& shape, qreal radius,
                            const std::function<bool(QPainter&)>& compose)
{
    TracedAndComposed result { windowPicture(window, scale), windowPicture(window, scale) };
    paintRows(result.traced, offset, rows, brush,
              [&](QPainter& painter) { painter.drawRoundedRect(shape, radius, radius); });
    paintRows(result.composed, offset, rows, brush, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        result.drawn = compose(painter);
    });
    return result;
}

// One row of the tall shapes' table, as a case reads it.
struct TallCase
{
    int width;
    qreal radius;
    int scale;
    QString brush;
    QPoint offset;
    int room;
    QSize window;
};
TallCase fetchTallCase()
{
    QFETCH(int, width);
    QFETCH(qreal, radius);
    QFETCH(int, scale);
    QFETCH(QString, brush);
    QFETCH(QPoint, offset);
    return { width, radius, scale, brush, offset, int(std::ceil(radius)) + 2,
             QSize(width + 70, 300) + QSize(offset.x(), offset.y()) };
}

// A bar of the case's width at two places in a tall widget, and a fill of
// it from every seventh top that leaves its two ends apart.
struct TallShape
{
    QRect bar;
    QRect shape;
};
std::vector<TallShape> tallShapes(const TallCase& tall)
{
    std::vector<TallShape> shapes;
    for (const int left : { 3, 66 }) {
        const QRect bar(left, 4, tall.width, 280);
        for (int top = bar.top(); top < bar.bottom() - 4 * (tall.room + 1); top += 7)
            shapes.push_back({ bar, QRect(bar.left(), top, bar.width(), bar.bottom() - top) });
    }
    return shapes;
}

} // namespace

class TestRoundedEndPicture : public QObject
{
    Q_OBJECT

private slots:
    // The rows of a fill's top end and below, as a moving level repaints
    // them, are the pixels of the whole fill traced: for every top of the fill
    // in a tall widget, in widgets placed anywhere in their window.
    void composedRowsAreTheTracedPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("brush");
        QTest::addColumn<QPoint>("offset");
        // Radius 1 at one device pixel per pixel covers its corners by the
        // outline's place; the others alike everywhere.
        const struct
        {
            int width;
            qreal radius;
        } shapes[] = { { 5, 1 }, { 8, 2 }, { 12, 3.6 }, { 9, 0.9 }, { 12, 4 } };
        for (const auto& shape : shapes) {
            for (int scale : { 1, 2 }) {
                for (const QString brush : { "gradient", "see-through", "solid" }) {
                    QTest::addRow("%d wide, radius %g, at %d, %s", shape.width, shape.radius, scale, qPrintable(brush))
                        << shape.width << shape.radius << scale << brush << QPoint(37, 77);
                }
            }
        }
    }
    void composedRowsAreTheTracedPixels()
    {
        const TallCase tall = fetchTallCase();
        RoundedEndPicture ends;
        for (const TallShape& tallShape : tallShapes(tall)) {
            const QRect& bar = tallShape.bar;
            const QRect& shape = tallShape.shape;
            // The rows a level moving to this top repaints.
            const QRect rows(bar.left(), std::max(bar.top(), shape.top() - 9), bar.width(), 9 + tall.room + 4);
            const auto drawTop = [&](QPainter& painter) {
                return ends.drawTop(painter, shape, rows & shape, tall.radius, tall.room);
            };
            const TracedAndComposed painted = paintBoth(tall.window, tall.scale, tall.offset, rows,
                                                        brushFor(tall.brush, bar), shape, tall.radius, drawTop);
            QVERIFY(painted.drawn);
            QVERIFY2(painted.composed == painted.traced,
                     qPrintable(QString("left %1, top %2").arg(bar.left()).arg(shape.top())));
        }
    }

    // Both ends of a tall shape shown whole, each drawn from the short outline
    // cut around it, are the pixels of the whole shape traced: shapes of
    // every height in a tall widget, in widgets placed anywhere in their
    // window.
    void endsAreTheTracedPixels_data() { composedRowsAreTheTracedPixels_data(); }
    void endsAreTheTracedPixels()
    {
        const TallCase tall = fetchTallCase();
        const int room = tall.room;
        const int endRows = room + 1;
        RoundedEndPicture ends;
        for (const TallShape& tallShape : tallShapes(tall)) {
            const QRect& bar = tallShape.bar;
            const QRect& shape = tallShape.shape;
            const QRect topRows(shape.left(), shape.top(), shape.width(), endRows);
            const QRect bottomRows(shape.left(), shape.bottom() - room, shape.width(), endRows);
            const QRect topOutline(topRows.topLeft(), QSize(shape.width(), 2 * room + 1));
            const QRect bottomOutline(shape.left(), shape.bottom() - 2 * room, shape.width(), 2 * room + 1);
            const struct
            {
                QRect rows;
                QRect outline;
            } endsOfShape[] = { { topRows, topOutline }, { bottomRows, bottomOutline } };
            for (const auto& end : endsOfShape) {
                const auto drawEnd = [&](QPainter& painter) {
                    return ends.drawEnd(painter, end.outline, end.rows, tall.radius);
                };
                const TracedAndComposed painted = paintBoth(tall.window, tall.scale, tall.offset, end.rows,
                                                            brushFor(tall.brush, bar), shape, tall.radius, drawEnd);
                QVERIFY(painted.drawn);
                const QString where =
                    QString("left %1, top %2, rows from %3").arg(bar.left()).arg(shape.top()).arg(end.rows.top());
                QVERIFY2(painted.composed == painted.traced, qPrintable(where));
            }
        }
    }

    // A clip lamp drawn whole from pictures is the lamp traced: the lamps'
    // sizes and radii of the meters, at places across a window, lit and dark.
    void wholeShapesAreTheTracedPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<int>("scale");
        const struct
        {
            QSize size;
            qreal radius;
        } lamps[] = { { { 13, 4 }, 1 }, { { 14, 4 }, 0.4 }, { { 7, 5 }, 1 }, { { 4, 5 }, 1 }, { { 15, 6 }, 0.6 },
                      { { 20, 9 }, 3 }, { { 6, 6 }, 2 } };
        for (const auto& lamp : lamps) {
            for (int scale : { 1, 2 }) {
                QTest::addRow("%dx%d, radius %g, at %d", lamp.size.width(), lamp.size.height(), lamp.radius, scale)
                    << lamp.size << lamp.radius << scale;
            }
        }
    }
    void wholeShapesAreTheTracedPixels()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, radius);
        QFETCH(int, scale);
        const QPoint offset(37, 77);
        const QSize window = QSize(90, 90) + QSize(offset.x(), offset.y());
        RoundedEndPicture lamps;
        for (const QColor& colour : { QColor(246, 72, 71), QColor(60, 60, 60) }) {
            for (const QPoint& place : { QPoint(1, 1), QPoint(5, 26), QPoint(46, 26), QPoint(30, 61) }) {
                const QRect shape(place, size);
                const TracedAndComposed painted =
                    paintBoth(window, scale, offset, shape, colour, shape, radius,
                              [&](QPainter& painter) { return lamps.drawWhole(painter, shape, radius); });
                QVERIFY(painted.drawn);
                QVERIFY2(painted.composed == painted.traced,
                         qPrintable(QString("%1 at %2, %3").arg(colour.name()).arg(place.x()).arg(place.y())));
            }
        }
    }

    // Where pictures cannot give those pixels nothing is drawn, and the caller traces.
    void refusesWhatPicturesCannotGive_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : { "between device pixels", "radial gradient", "slanted gradient", "with a pen",
                                  "half opaque" })
            QTest::newRow(kind) << QString(kind);
    }
    void refusesWhatPicturesCannotGive()
    {
        QFETCH(QString, kind);
        const QRect bar(3, 4, 12, 280);
        const QRect shape(bar.left(), 100, bar.width(), bar.bottom() - 100);
        const QRect rows(bar.left(), 95, bar.width(), 20);
        QBrush brush = brushFor("gradient", bar);
        if (kind == "radial gradient")
            brush = QRadialGradient(bar.center(), 20);
        if (kind == "slanted gradient")
            brush = QLinearGradient(bar.topLeft(), bar.bottomRight());
        QImage picture = windowPicture(QSize(40, 300), 1);
        const QImage before = picture;
        RoundedEndPicture ends;
        bool drawn = true;
        paintRows(picture, QPoint(), rows, brush, [&](QPainter& painter) {
            if (kind == "between device pixels")
                painter.scale(1.5, 1.5);
            if (kind == "with a pen")
                painter.setPen(Qt::red);
            if (kind == "half opaque")
                painter.setOpacity(0.5);
            drawn = ends.drawTop(painter, shape, rows, 4, 6) || ends.drawWhole(painter, rows, 4)
                || ends.drawEnd(painter, QRect(shape.topLeft(), QSize(shape.width(), 13)), rows, 4);
        });
        QVERIFY(!drawn);
        QCOMPARE(picture, before);
    }
};

QTEST_MAIN(TestRoundedEndPicture)
#include "tst_roundedendpicture.moc"
