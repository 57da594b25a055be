/*
 * Picks the entry through the open popup list, finding the row under the box's own root index and
 * model column.
 */
#include "support/ComboChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

void chooseItem(QComboBox* box, int index)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    view->setCurrentIndex(box->model()->index(index, box->modelColumn(), box->rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
}
