/*
 * Fits two labels into the space left and right of a dial, letting a width fall to zero rather
 * than below when no room is left.
 */
#include "strips/DialSideLabels.h"

#include <QWidget>

#include <algorithm>

void DialSideLabels::place(QWidget* before, QWidget* after, const QRect& dial, const QRect& row,
                           const Columns& columns)
{
    before->setGeometry(DialSideLabels::before(dial, row, columns.beforeLeft, columns.width));
    after->setGeometry(DialSideLabels::after(dial, row, columns.afterLeft, columns.width));
}

QRect DialSideLabels::before(const QRect& dial, const QRect& row, int left, int width)
{
    // In a row from 0, with left 10, width 30 and the dial at 35, the label ends at 35 and starts
    // at 5.
    const int right = std::min(left + width, dial.left());
    const int x = std::max(row.left(), right - width);
    return QRect(x, row.top(), std::max(0, right - x), row.height());
}

QRect DialSideLabels::after(const QRect& dial, const QRect& row, int left, int width)
{
    const int x = std::max(left, dial.right() + 1);
    return QRect(x, row.top(), std::max(0, std::min(width, row.right() + 1 - x)), row.height());
}
