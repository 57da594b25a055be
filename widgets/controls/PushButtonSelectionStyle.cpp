/*
 * Fills style sheet templates with the selected or unselected look.
 */
#include "widgets/controls/PushButtonSelectionStyle.h"

QString PushButtonSelectionStyle::entry(bool selected)
{
    return QString("QPushButton {   text-align: left;   color: %1;   background-color: transparent;}"
                   "QPushButton:hover {   color: rgb(255, 255, 255);}")
        .arg(selected ? "rgb(255, 255, 255)" : "rgb(161, 161, 161)");
}

QString PushButtonSelectionStyle::indicator(bool selected)
{
    // The inserted word completes a resource name, so both VerticalRoundedRectGreen.png and
    // VerticalRoundedRectBlack.png must exist.
    return QString("QLabel {   background-color: transparent;   image: url(:/Icon/VerticalRoundedRect%1.png);}")
        .arg(selected ? "Green" : "Black");
}
