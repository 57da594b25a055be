/*
 * Checks that rectangles gathered with add() and handed out by take() form the region QRegion
 * builds by uniting them one at a time, down to the order of the rectangles inside it. One test
 * goes through named layouts, the other through 2000 generated sets. Both work out the expected
 * region from the list they feed to the object, so QRegion is the reference and no expected
 * rectangles are written out.
 */
#include "widgets/display/RectUnion.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Qt's own union, one rectangle at a time.
QRegion unitedOneByOne(const QList<QRect>& rects)
{
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

QList<QRect> rectanglesOf(const QRegion& region)
{
    return QList<QRect>(region.begin(), region.end());
}

} // namespace

class RectUnionTest : public QObject
{
    Q_OBJECT

private slots:
    // The same rectangles in the same order as Qt's union, which its own
    // region operations and a paint's clip take them in.
    void givesTheRegionQtsUnionGives_data()
    {
        QTest::addColumn<QList<QRect>>("rects");
        QTest::newRow("none") << QList<QRect>();
        QTest::newRow("one") << QList<QRect> { { 3, 4, 10, 20 } };
        // Rectangles with no width or no height add nothing, so only the 4 x 4 one at 5,5 is left.
        QTest::newRow("empty ones left out") << QList<QRect> { { 3, 4, 0, 20 }, { 5, 5, 4, 4 }, { 1, 1, 7, 0 } };
        QTest::newRow("apart in a row") << QList<QRect> { { 40, 10, 5, 30 }, { 0, 10, 5, 30 }, { 20, 10, 5, 30 } };
        QTest::newRow("side by side, touching") << QList<QRect> { { 0, 0, 10, 10 }, { 10, 0, 10, 10 } };
        QTest::newRow("one above the other, touching") << QList<QRect> { { 0, 10, 10, 10 }, { 0, 0, 10, 10 } };
        QTest::newRow("one above the other, a gap") << QList<QRect> { { 0, 0, 10, 10 }, { 0, 11, 10, 10 } };
        QTest::newRow("overlapping") << QList<QRect> { { 0, 0, 10, 10 }, { 5, 5, 10, 10 } };
        QTest::newRow("one inside another") << QList<QRect> { { 0, 0, 30, 30 }, { 5, 5, 10, 10 } };
        QTest::newRow("the same twice") << QList<QRect> { { 2, 2, 8, 8 }, { 2, 2, 8, 8 } };
        QTest::newRow("columns at rows of their own") << QList<QRect> {
            { 10, 120, 20, 6 }, { 60, 40, 20, 9 }, { 110, 200, 20, 3 }, { 160, 118, 20, 12 }, { 210, 0, 20, 240 }
        };
        // Rows 0 to 4 hold the spans 0-9 and 20-29, rows 5 to 9 only 0-9, and rows 10 to 19 both
        // again. Equal spans must not be joined across the rows between them.
        QTest::newRow("a band that ends as the spans below match it again")
            << QList<QRect> { { 0, 0, 10, 30 }, { 20, 10, 10, 10 }, { 20, 0, 10, 5 } };
        QTest::newRow("negative places") << QList<QRect> { { -40, -5, 30, 10 }, { -15, 0, 30, 10 } };
    }
    void givesTheRegionQtsUnionGives()
    {
        QFETCH(QList<QRect>, rects);
        RectUnion gathered;
        for (const QRect& rect : rects)
            gathered.add(rect);
        const QRegion expected = unitedOneByOne(rects);
        const QRegion region = gathered.take();
        QCOMPARE(rectanglesOf(region), rectanglesOf(expected));
        QCOMPARE(region.boundingRect(), expected.boundingRect());
        QVERIFY(region == expected);
        // take() leaves the object empty; the next test relies on this when it reuses one object
        // for all its sets.
        QVERIFY(gathered.isEmpty());
    }

    // Many sets of rectangles of a meters' frame's sizes, overlapping or not,
    // gathered one set after the other in the same object.
    void givesQtsUnionOfManySets()
    {
        // The fixed seed gives the same sets at every run, so a failing set can be met again.
        QRandomGenerator random(74);
        RectUnion gathered;
        for (int set = 0; set < 2000; ++set) {
            QList<QRect> rects;
            const int count = random.bounded(1, 12);
            for (int i = 0; i < count; ++i) {
                // The upper limits are exclusive: sides run from 0 to 59, so empty rectangles turn
                // up among the others, and places from -20 to 199.
                rects.append(QRect(random.bounded(-20, 200), random.bounded(-20, 200), random.bounded(0, 60),
                                   random.bounded(0, 60)));
                gathered.add(rects.last());
            }
            const QRegion expected = unitedOneByOne(rects);
            const QRegion region = gathered.take();
            QCOMPARE(rectanglesOf(region), rectanglesOf(expected));
            QVERIFY(region == expected);
        }
    }
};

QTEST_APPLESS_MAIN(RectUnionTest)
#include "tst_rectunion.moc"
