#pragma once

#include <QString>

// The look of the header bar's combo boxes (the sample-rate and buffer-size
// boxes, and the workspace selector while it is not being typed into), for a
// box of a given height in pixels.
class HeaderComboStyle
{
public:
    static QString forHeight(int height);
    // The vertical scroll bar of a box's list, width in pixels as text.
    static QString scrollBarRules(const QString& width);
};
