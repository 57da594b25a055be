/*
 * Lets the base fill the option first, then overwrites the alignment, so a model's own text
 * alignment has no effect.
 */
#include "widgets/controls/RightAlignDelegate.h"

void RightAlignDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
}
