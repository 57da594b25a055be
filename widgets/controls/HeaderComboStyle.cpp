/*
 * Builds style sheet text for combo boxes in which the sizes of arrow, list rows, padding and
 * scroll bar all derive from one box height, the scroll bar's rules being appended to the box's
 * own so that a single sheet covers both.
 */
#include "widgets/controls/HeaderComboStyle.h"

// Each arg() fills the lowest marker left, so the calls follow the marker numbers and not their
// place in the text. A height of 30 gives a 15 px arrow, 10 px of arrow padding, 30 px rows, 5 px
// of left padding and a 10 px scroll bar.
QString HeaderComboStyle::forHeight(int height)
{
    // The left padding follows the height: the style's own padding, fixed,
    // would leave a small box's text a clipped field.
    return QString("QComboBox {   border: none;   padding-left: %4px;   color: rgb(216,216,216);   background-color: transparent;}"
                   "QComboBox:hover {   color: rgb(216,216,216);   border: 2px solid rgb(172,172,172);   border-radius: 5px;}"
                   "QComboBox::drop-down {   border: none;}"
                   "QComboBox::down-arrow {   image: url(:/Icon/ArrowDown.png);   width: %1px;   height: %1px;   padding-right: %2px;}"
                   "QComboBox QAbstractItemView {   outline: 0px;   color: rgb(216,216,216);   background-color: #2e2e2e;}"
                   "QComboBox QAbstractItemView::item {   height: %3px;}"
                   "QComboBox QAbstractItemView::item:hover, QComboBox QAbstractItemView::item:selected {"
                   "   color: rgb(216,216,216);   background-color: rgb(66,66,66);}")
               .arg(height / 2)
               .arg(height / 3)
               .arg(height)
               .arg(height / 6)
        + scrollBarRules(QString::number(height / 3));
}

// One width serves both bar and handle, so the handle fills the bar from side to side.
QString HeaderComboStyle::scrollBarRules(const QString& width)
{
    return QString("QScrollBar:vertical {   background: #2e2e2e;   border-radius: 0px;   padding-top: 3px;"
                   "   padding-bottom: 3px;   width: %1px;}"
                   "QScrollBar::handle:vertical {   width: %1px;   border-radius: 3px;   background: rgb(112,112,112);}"
                   "QScrollBar::handle:vertical:hover {   background: rgb(112,112,112);}"
                   "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {   border: none;}"
                   "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {   background: none;}")
        .arg(width);
}
