#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The arithmetic of the strip bands, pure: every size follows from the band's
// size and each strip keeps the aspect ratio of its own minimum size. g is
// single precision; every other quantity is an int and every conversion
// truncates toward zero.
class StripBandLayout
{
public:
    struct Item {
        bool visible = false;
        QSize minimum;
    };

    struct RowInput {
        QSize band;
        bool titled = true;
        // The title label's width at the title height (titled rows only).
        int labelWidth = 0;
        QList<Item> strips;
        QSize boxMinimum;
        // Hiding is offered and the box offers at least one strip.
        bool boxInRow = false;
    };

    struct Row {
        int titleHeight = 0;
        QRect title;
        QRect label;
        QRect scrollArea;
        float g = 0;
        int top = 0;
        int bar = 0;
        int side = 0;
        int gap = 0;
        int stripHeight = 0;
        // One per strip; a null rectangle for a strip without a place.
        QList<QRect> strips;
        QRect box;
        int rowWidth = 0;
        QRect border;
        int minimumWidth = 0;
    };

    struct Column {
        QRect scrollArea;
        int side = 0;
        int bar = 0;
        int gap = 0;
        int stripWidth = 0;
        QList<QRect> strips;
        int columnHeight = 0;
    };

    static int titleHeight(int bandHeight);
    static Row row(const RowInput& input);
    static Column column(const QSize& band, const QList<Item>& strips);

    // The horizontal scroll bar of a row: the handle (transparent when there
    // is nothing to scroll) followed by the groove.
    static QString rowScrollBarStyle(int bar, int side, bool scrollable);
    // The vertical scroll bar of a column: the groove followed by the handle.
    static QString columnScrollBarStyle(int bar, bool scrollable);
};
