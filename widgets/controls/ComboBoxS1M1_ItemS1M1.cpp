/*
 * Keeps a square button at the right end of the row and turns its click into deleteClicked with
 * the object name, which therefore has to be the row's text.
 */
#include "widgets/controls/ComboBoxS1M1_ItemS1M1.h"

#include <QPushButton>

ComboBoxS1M1_ItemS1M1::ComboBoxS1M1_ItemS1M1(QWidget* parent)
    : QWidget(parent)
    , mButtonDelete(new QPushButton(this))
{
    mButtonDelete->setObjectName("ButtonDelete");
    mButtonDelete->setFocusPolicy(Qt::NoFocus);
    connect(mButtonDelete, &QPushButton::clicked, this, &ComboBoxS1M1_ItemS1M1::in_mButtonDelete_clicked);
}

QString ComboBoxS1M1_ItemS1M1::listStyle()
{
    return QStringLiteral(
        "QPushButton#ButtonDelete {   background-color: rgba(0, 0, 0, 0);   border: none;   image: url(:/Icon/Dustbin.png);}"
        "QPushButton#ButtonDelete:hover {   border: 2px solid gray;   border-radius: 5px;}"
        "QPushButton#ButtonDelete:pressed {   border: none;   border-radius: 5px;}");
}

void ComboBoxS1M1_ItemS1M1::in_mButtonDelete_clicked()
{
    emit deleteClicked(objectName());
}

void ComboBoxS1M1_ItemS1M1::resizeEvent(QResizeEvent*)
{
    // In a row of 200 by 50 the side is 45 and x is 200 - (45 + 2) = 153, leaving 2 pixels, one
    // percent of the width, at the right.
    const int side = int(height() / 100.0 * 90);
    const int x = int(width() - (side + width() / 100.0));
    mButtonDelete->setGeometry(x, (height() - side) / 2, side, side);
}
