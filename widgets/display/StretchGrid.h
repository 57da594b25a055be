#pragma once

#include <QList>

class QGridLayout;
class QLayout;
class QWidget;

// Builds forms the way the dialog contents are drawn: nested grids without
// margins or spacing whose rows (or columns) share the room by stretch
// factors, with empty spacer cells between the items. Every item should be
// Expanding with a small minimum size, so that only the factors count.
class StretchGrid
{
public:
    struct Cell {
        Cell(int stretch) // NOLINT(google-explicit-constructor): a bare number is a spacer
            : stretch(stretch)
        {
        }
        Cell(QWidget* widget, int stretch)
            : widget(widget)
            , stretch(stretch)
        {
        }
        Cell(QLayout* layout, int stretch)
            : layout(layout)
            , stretch(stretch)
        {
        }

        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
        int stretch = 0;
    };

    // One column of rows, top to bottom.
    static QGridLayout* column(const QList<Cell>& rows);
    // One row of cells, left to right.
    static QGridLayout* row(const QList<Cell>& columns);
};
