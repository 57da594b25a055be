/*
 * Scales a button group to a given width in whole pixels, and shrinks it when the room below runs
 * out.
 */
#include "strips/StripGroupFit.h"

#include <algorithm>

int StripGroupFit::height(int width, int minimumWidth, int minimumHeight)
{
    return minimumWidth > 0 ? width * minimumHeight / minimumWidth : 0;
}

QRect StripGroupFit::rect(double x, int y, int width, int minimumWidth, int minimumHeight, int bottom)
{
    int fitted = height(width, minimumWidth, minimumHeight);
    // For 12 x 7 at width 60, y 80 and bottom 101, the height 35 is cut to 21, the width becomes
    // 36 and x moves right by 12.
    if (y + fitted > bottom && minimumHeight > 0) {
        fitted = std::max(0, bottom - y);
        const int narrowed = fitted * minimumWidth / minimumHeight;
        x += (width - narrowed) / 2.0;
        width = narrowed;
    }
    return QRect(int(x), y, width, fitted);
}
