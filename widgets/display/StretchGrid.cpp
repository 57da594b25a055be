/*
 * Lines cells up in one column or one row of a grid without margins or spacing; both entry points
 * share build and differ only in direction.
 */
#include "widgets/display/StretchGrid.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace {

enum class Direction { Down, Across };

QGridLayout* build(const QList<StretchGrid::Cell>& cells, Direction direction)
{
    // Made without a parent: the caller must install it in a widget or layout, or delete it.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int index = 0;
    for (const StretchGrid::Cell& cell : cells) {
        const int row = direction == Direction::Down ? index : 0;
        const int column = direction == Direction::Down ? 0 : index;
        // A widget wins over a layout; a cell with neither becomes an expanding spacer that can
        // shrink to nothing.
        if (cell.widget)
            grid->addWidget(cell.widget, row, column);
        else if (cell.layout)
            grid->addLayout(cell.layout, row, column);
        else
            grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column);
        if (direction == Direction::Down)
            grid->setRowStretch(index, cell.stretch);
        else
            grid->setColumnStretch(index, cell.stretch);
        ++index;
    }
    return grid;
}

} // namespace

QGridLayout* StretchGrid::column(const QList<Cell>& rows)
{
    return build(rows, Direction::Down);
}

QGridLayout* StretchGrid::row(const QList<Cell>& columns)
{
    return build(columns, Direction::Across);
}
