#pragma once

#include <QRect>

// Where a strip's button group goes: it keeps the aspect of its minimum size
// (minimumWidth : minimumHeight) at the width its strip's shares give it,
// unless it would then reach below `bottom` (the next control's top or the
// strip's bottom edge). Then it is as high as fits there, narrowed to keep
// its aspect and centred on the same column: the shares assume a taller strip
// than some pages give it.
class StripGroupFit
{
public:
    static int height(int width, int minimumWidth, int minimumHeight);
    static QRect rect(double x, int y, int width, int minimumWidth, int minimumHeight, int bottom);
};
