#pragma once

#include <QRect>

class QWidget;

// The two labels on either side of a dial (a range's two ends, a mix's two
// sides), on one row across their module. Each keeps the column and width
// its module's shares give it, unless that would reach into the dial's box or
// past the module's edge: the one before the dial then moves left, keeping
// its width, and is cut at the module's left edge; the one after it starts
// where the dial's box ends and is cut at the module's right edge. The
// shares assume a wider module than some pages give it.
class DialSideLabels
{
public:
    // Where the labels would begin, and how wide they are, at the shares.
    struct Columns
    {
        int beforeLeft;
        int afterLeft;
        int width;
    };

    // `row` spans the module from edge to edge at the labels' top and height.
    static void place(QWidget* before, QWidget* after, const QRect& dial, const QRect& row, const Columns& columns);
    static QRect before(const QRect& dial, const QRect& row, int left, int width);
    static QRect after(const QRect& dial, const QRect& row, int left, int width);
};
