/*
 * Checks the arithmetic of StripBandLayout against rectangles worked out beforehand. A test fills
 * a RowInput, or hands a size and items to column(), gets back a Row or Column of plain rectangles
 * and numbers, and compares those. The data-driven tests keep the 800 x 300 band with a title and
 * vary the strips or the place of the box.
 */
#include "fields/StripBandLayout.h"

#include <QTest>

using Layout = StripBandLayout;


namespace {

QList<Layout::Item> shown(int count, QSize minimum)
{
    return QList<Layout::Item>(count, Layout::Item { true, minimum });
}

// The label width is handed in as a number, so no font metrics enter the expected values.
Layout::RowInput titledRow(QSize band, const QList<Layout::Item>& strips, bool boxInRow, int labelWidth = 50)
{
    Layout::RowInput input;
    input.band = band;
    input.titled = true;
    input.labelWidth = labelWidth;
    input.strips = strips;
    input.boxMinimum = QSize(60, 220);
    input.boxInRow = boxInRow;
    return input;
}

} // namespace

class TestStripBandLayout : public QObject
{
    Q_OBJECT

private slots:
    void titledRowOfThreeStrips();
    void untitledRowOfTwoStrips();
    void columnOfThreeStrips();
    void stripPlacement_data();
    void stripPlacement();
    void boxPlacement_data();
    void boxPlacement();
    void scrollBarStyles();
};

// 800 x 300, three strips of minimum 60 x 200, hiding off, label 50 wide.
void TestStripBandLayout::titledRowOfThreeStrips()
{
    // The values follow from each other: the 285 high scroll area less top 1 and bar 8 leaves 276,
    // a strip is 276 * 60 / 200 = 82 wide with the fraction cut, and the next starts at 5 + 82 + 3
    // = 90. The row ends at 175 + 82 + 5 = 262.
    const Layout::Row row = Layout::row(titledRow({ 800, 300 }, shown(3, { 60, 200 }), false));
    QCOMPARE(row.titleHeight, 15);
    QCOMPARE(row.title, QRect(0, 0, 800, 15));
    QCOMPARE(row.label, QRect(7, 0, 50, 15));
    QCOMPARE(row.scrollArea, QRect(0, 15, 800, 285));
    QCOMPARE(row.top, 1);
    QCOMPARE(row.bar, 8);
    QCOMPARE(row.side, 5);
    QCOMPARE(row.gap, 3);
    QCOMPARE(row.stripHeight, 276);
    QCOMPARE(row.strips, (QList<QRect> { { 5, 1, 82, 276 }, { 90, 1, 82, 276 }, { 175, 1, 82, 276 } }));
    QCOMPARE(row.box.x(), 265);
    QCOMPARE(row.rowWidth, 262);
    QCOMPARE(row.border, QRect(2, 13, 257, 282));
    QCOMPARE(row.minimumWidth, 2 * 50 + 7);
}

// The Easy page's band: no title, the scroll area fills the band.
void TestStripBandLayout::untitledRowOfTwoStrips()
{
    Layout::RowInput input;
    input.band = { 600, 200 };
    input.titled = false;
    input.strips = shown(2, { 50, 150 });
    input.boxMinimum = QSize(60, 220);
    // The same rules from the full height: 200 - 1 - 6 = 193 for the strips, and 193 * 50 / 150 =
    // 64 for their width.
    const Layout::Row row = Layout::row(input);
    QCOMPARE(row.scrollArea, QRect(0, 0, 600, 200));
    QCOMPARE(row.top, 1);
    QCOMPARE(row.bar, 6);
    QCOMPARE(row.side, 4);
    QCOMPARE(row.gap, 2);
    QCOMPARE(row.stripHeight, 193);
    QCOMPARE(row.strips, (QList<QRect> { { 4, 1, 64, 193 }, { 70, 1, 64, 193 } }));
    QCOMPARE(row.rowWidth, 138);
    QCOMPARE(row.border, QRect(2, -1, 134, 197));
    QCOMPARE(row.minimumWidth, 200);
}

void TestStripBandLayout::columnOfThreeStrips()
{
    // Width and height change places: 300 - 6 - 12 leaves 282, a strip is 282 * 60 / 100 = 169
    // high, the second starts at 6 + 169 + 3 = 178, and the column ends at 350 + 169 + 6 = 525.
    const Layout::Column column = Layout::column({ 300, 800 }, shown(3, { 100, 60 }));
    QCOMPARE(column.scrollArea, QRect(0, 0, 300, 800));
    QCOMPARE(column.side, 6);
    QCOMPARE(column.bar, 12);
    QCOMPARE(column.gap, 3);
    QCOMPARE(column.stripWidth, 282);
    QCOMPARE(column.strips, (QList<QRect> { { 6, 6, 282, 169 }, { 6, 178, 282, 169 }, { 6, 350, 282, 169 } }));
    QCOMPARE(column.columnHeight, 525);
}

void TestStripBandLayout::stripPlacement_data()
{
    QTest::addColumn<QList<Layout::Item>>("strips");
    // One rectangle per item, a null one for a hidden strip, so that indexes still match. In the
    // first row 276 * 60 / 400 would give 41, below the minimum, so the width stays 60 and the
    // next strip starts at 5 + 60 + 3 = 68.
    QTest::addColumn<QList<QRect>>("expected");

    // Taller than the row: its minimum width, at the row's strip height.
    QTest::newRow("minimum height above the strip height")
        << QList<Layout::Item> { { true, { 60, 400 } }, { true, { 60, 200 } } }
        << QList<QRect> { { 5, 1, 60, 276 }, { 68, 1, 82, 276 } };
    // A strip out of the row takes no room; the next one closes up.
    QTest::newRow("hidden strip takes no room")
        << QList<Layout::Item> { { true, { 60, 200 } }, { false, { 60, 200 } }, { true, { 60, 200 } } }
        << QList<QRect> { { 5, 1, 82, 276 }, QRect(), { 90, 1, 82, 276 } };
    // Each strip keeps its own aspect ratio.
    QTest::newRow("mixed minimum sizes")
        << QList<Layout::Item> { { true, { 100, 200 } }, { true, { 30, 100 } } }
        << QList<QRect> { { 5, 1, 138, 276 }, { 146, 1, 82, 276 } };
    // A minimum of 0 must not divide by zero.
    QTest::newRow("zero minimum counts as one")
        << QList<Layout::Item> { { true, { 0, 0 } } } << QList<QRect> { { 5, 1, 276, 276 } };
}

void TestStripBandLayout::stripPlacement()
{
    QFETCH(QList<Layout::Item>, strips);
    QFETCH(QList<QRect>, expected);
    QCOMPARE(Layout::row(titledRow({ 800, 300 }, strips, false)).strips, expected);
}

void TestStripBandLayout::boxPlacement_data()
{
    QTest::addColumn<QList<Layout::Item>>("strips");
    QTest::addColumn<bool>("boxInRow");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("rowWidth");

    // The box (minimum 60 x 220) is 75 wide at strip height 276.
    QTest::newRow("every strip hidden, box alone at x = side")
        << QList<Layout::Item>(2, { false, { 60, 200 } }) << true << QRect(5, 1, 75, 276) << 5 + 75 + 5;
    // The strip ends at 5 + 82 = 87, and the gap of 3 puts the box at 90.
    QTest::newRow("box in the row after the strips")
        << shown(1, { 60, 200 }) << true << QRect(90, 1, 75, 276) << 90 + 75 + 5;
    // Nothing on offer: beyond the row's width, out of sight.
    QTest::newRow("box out of the row") << shown(1, { 60, 200 }) << false << QRect(95, 1, 75, 276) << 90 + 5 - 3;
}

void TestStripBandLayout::boxPlacement()
{
    QFETCH(QList<Layout::Item>, strips);
    QFETCH(bool, boxInRow);
    QFETCH(QRect, box);
    QFETCH(int, rowWidth);
    const Layout::Row row = Layout::row(titledRow({ 800, 300 }, strips, boxInRow));
    QCOMPARE(row.box, box);
    QCOMPARE(row.rowWidth, rowWidth);
    // Out of the row the box keeps its size but starts at 95, beyond the row width of 92, so
    // scrolling does not reach it.
    if (!boxInRow)
        QVERIFY(row.box.left() >= row.rowWidth);
}

void TestStripBandLayout::scrollBarStyles()
{
    // The text is compared to the letter, spaces included. Height and radius scale with the bar, 8
    // * 0.7 = 5.6 and 8 * 0.2 = 1.6, and the side of 5 becomes the left and right margin. The last
    // argument decides between a transparent and a grey handle.
    QCOMPARE(Layout::rowScrollBarStyle(8, 5, false),
             QString("QScrollBar::handle:horizontal { background: transparent; }"
                     "QScrollBar:horizontal {   background: rgb(22, 22, 22);   height: 5.6px;   border-radius: 1.6px;"
                     "   margin-top: 0px;   margin-bottom: 2px;   margin-left: 5px;   margin-right: 5px;}"));
    QVERIFY(Layout::rowScrollBarStyle(8, 5, true)
                .startsWith("QScrollBar::handle:horizontal {   background: rgb(161, 161, 161);   min-width: 20px;"
                            "   border-radius: 1.6px;}"));
    QVERIFY(Layout::columnScrollBarStyle(12, false)
                .startsWith("QScrollBar:vertical {   background: rgb(22, 22, 22);   width: 12px;   border-radius: "));
    QVERIFY(Layout::columnScrollBarStyle(12, false)
                .endsWith("QScrollBar::handle:vertical { background: transparent; }"));
    QVERIFY(Layout::columnScrollBarStyle(10, true).contains("margin-top: 3px;   margin-bottom: 3px;"));
}

// No QApplication is created, so the layout code has to do without widgets and fonts.
QTEST_APPLESS_MAIN(TestStripBandLayout)
#include "tst_stripbandlayout.moc"
