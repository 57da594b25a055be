#include "widgets/display/StyleNumber.h"

#include <QLocale>

QString StyleNumber::shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
