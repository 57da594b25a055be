/*
 * Computes the rectangles and scroll bar style sheets of a band from its size and the strips'
 * minimum sizes, without touching a widget. Margins, gaps and bar thickness are percentages of the
 * scroll area's height for a row and of the band's width for a column. Both walks place visible
 * strips one after another with a running coordinate and leave a null rectangle for each hidden
 * one, so results match the input by index.
 */
#include "fields/StripBandLayout.h"

#include <algorithm>

namespace {

constexpr float kTitleHeightFactor = 5.3f;

// A strip keeps the aspect ratio of its minimum size. A minimum of 0 (which
// no strip should have) counts as 1 rather than dividing by it.
int scaledToHeight(QSize minimum, int height)
{
    // Also keeps the division below away from zero.
    minimum = minimum.expandedTo(QSize(1, 1));
    // The scale never drops below 1. A minimum of 100 x 457 at height 914 gives width 200; at
    // height 300 the width stays 100.
    return int(float(std::max(height, minimum.height())) / float(minimum.height()) * float(minimum.width()));
}

int scaledToWidth(QSize minimum, int width)
{
    minimum = minimum.expandedTo(QSize(1, 1));
    return int(float(std::max(width, minimum.width())) / float(minimum.width()) * float(minimum.height()));
}

// Shortest text that reads back to the same double: 5.6, 1.6, 2.
QString shortest(double value)
{
    return QString::number(value, 'g', -1);
}

} // namespace

int StripBandLayout::titleHeight(int bandHeight)
{
    // A band 1000 high gets a title of 53.
    return int(float(bandHeight / 100.0) * kTitleHeightFactor);
}

StripBandLayout::Row StripBandLayout::row(const RowInput& input)
{
    const int width = input.band.width();
    const int height = input.band.height();
    Row row;
    row.titleHeight = input.titled ? titleHeight(height) : 0;
    if (input.titled) {
        row.title = QRect(0, 0, width, row.titleHeight);
        row.label = QRect(row.titleHeight / 2, 0, input.labelWidth, row.titleHeight);
    }
    row.scrollArea = QRect(0, row.titleHeight, width, height - row.titleHeight);
    const int area = row.scrollArea.height();
    // One percent of the area under the title. For a band 1000 high with a title of 53, the area
    // is 947 and g is 9.47, so top is 5, bar 28, side 18, gap 11 and stripHeight 914.
    row.g = float(area) / 100.0f;
    row.top = int(0.6f * row.g);
    row.bar = int(3.0f * row.g);
    row.side = int(2.0f * row.g);
    row.gap = int(1.2f * row.g);
    row.stripHeight = area - row.bar - row.top;

    int x = row.side;
    for (const Item& item : input.strips) {
        if (!item.visible) {
            // The empty entry keeps later strips at their own index, and x does not move, so no
            // gap is left behind.
            row.strips.append(QRect());
            continue;
        }
        const int stripWidth = scaledToHeight(item.minimum, row.stripHeight);
        row.strips.append(QRect(x, row.top, stripWidth, row.stripHeight));
        x += stripWidth + row.gap;
    }
    const int boxWidth = scaledToHeight(input.boxMinimum, row.stripHeight);
    if (input.boxInRow) {
        row.box = QRect(x, row.top, boxWidth, row.stripHeight);
        x += boxWidth + row.gap;
    } else {
        // Without a place in the row, the box starts past rowWidth and does not add to it.
        row.box = QRect(x + row.side, row.top, boxWidth, row.stripHeight);
    }
    // The last gap gives way to the side margin. With side 18, gap 11 and two strips 200 wide, x
    // runs 18, 229, 440 and the row is 447 wide.
    row.rowWidth = x + row.side - row.gap;

    // With few strips the border still reaches at least as far as the title's end, or half the
    // band's height when there is no title.
    const int borderReach = input.titled ? row.label.x() + row.label.width() : height / 2;
    // In band coordinates, hence the title height in y, while the strips' rectangles are relative
    // to the row.
    row.border = QRect(int(row.g), int(float(row.titleHeight + row.top) - row.g),
                       int(float(std::max(row.rowWidth, borderReach)) - 1.6f * row.g),
                       int(float(row.stripHeight) + 2.2f * row.g));
    row.minimumWidth = input.titled ? 2 * row.label.width() + row.label.x() : height;
    return row;
}

StripBandLayout::Column StripBandLayout::column(const QSize& band, const QList<Item>& strips)
{
    Column column;
    column.scrollArea = QRect(QPoint(0, 0), band);
    const float gw = float(band.width()) / 100.0f;
    column.side = int(2.0f * gw);
    column.bar = int(4.0f * gw);
    column.gap = int(1.2f * gw);
    // Strips start at side and end where the bar begins: a band 300 wide has side 6 and bar 12,
    // leaving strips of 282.
    column.stripWidth = band.width() - column.bar - column.side;
    int y = column.side;
    for (const Item& item : strips) {
        if (!item.visible) {
            column.strips.append(QRect());
            continue;
        }
        const int stripHeight = scaledToWidth(item.minimum, column.stripWidth);
        column.strips.append(QRect(column.side, y, column.stripWidth, stripHeight));
        y += stripHeight + column.gap;
    }
    // With side 6, gap 3 and two strips 100 high, y ends at 212 and the column is 215 high.
    column.columnHeight = y + column.side - column.gap;
    return column;
}

QString StripBandLayout::rowScrollBarStyle(int bar, int side, bool scrollable)
{
    // The bar is always on, so with nothing to scroll the handle turns transparent and the groove
    // remains.
    const QString handle = scrollable
        ? QString("QScrollBar::handle:horizontal {   background: rgb(161, 161, 161);   min-width: 20px;   "
                  "border-radius: %1px;}QScrollBar::handle:horizontal:hover {   background: rgb(224, 224, 224);}"
                  "QScrollBar::handle:horizontal:pressed {   background: rgb(224, 224, 224);}")
              .arg(shortest(0.2 * bar))
        : QString("QScrollBar::handle:horizontal { background: transparent; }");
    // The left and right margins equal side, so the groove starts level with the first strip. A
    // bar of 8 gives height 5.6, radius 1.6 and bottom margin 2.
    const QString groove = QString("QScrollBar:horizontal {   background: rgb(22, 22, 22);   height: %1px;   "
                                   "border-radius: %2px;   margin-top: 0px;   margin-bottom: %3px;   "
                                   "margin-left: %4px;   margin-right: %4px;}")
                               .arg(shortest(0.7 * bar), shortest(0.2 * bar), shortest(0.25 * bar),
                                    QString::number(side));
    return handle + groove;
}

QString StripBandLayout::columnScrollBarStyle(int bar, bool scrollable)
{
    // Here the width is the whole bar, and the margins apply on all four sides: a bar of 10 gives
    // radius 1 and margins of 3.
    const QString groove = QString("QScrollBar:vertical {   background: rgb(22, 22, 22);   width: %1px;   "
                                   "border-radius: %2px;   margin-top: %3px;   margin-bottom: %3px;   "
                                   "margin-left: %4px;   margin-right: %4px;}")
                               .arg(QString::number(bar), shortest(0.1 * bar), shortest(0.3 * bar),
                                    shortest(0.3 * bar));
    const QString handle = scrollable
        ? QString("QScrollBar::handle:vertical {   background: rgb(161, 161, 161);   min-height: 20px;   "
                  "border-radius: %1px;}QScrollBar::handle:vertical:hover {   background: rgb(224, 224, 224);}"
                  "QScrollBar::handle:vertical:pressed {   background: rgb(224, 224, 224);}")
              .arg(shortest(0.1 * bar))
        : QString("QScrollBar::handle:vertical { background: transparent; }");
    return groove + handle;
}
