#include "strips/StripFont.h"

#include "app/GlobalFont.h"

#include <QFont>

#include <algorithm>

int StripFont::step(int pointSize)
{
    if (pointSize <= 7)
        return 0;
    if (pointSize <= 11)
        return 1;
    if (pointSize <= 16)
        return 2;
    if (pointSize <= 21)
        return 3;
    return 0;
}

int StripFont::nameFieldPointSize(const QFont& font, int fieldHeight, int extra)
{
    const int fitted = GlobalFont::instance().getSuitablePointSize(font, fieldHeight) - 3;
    return std::max(1, fitted - step(fitted) - extra);
}
