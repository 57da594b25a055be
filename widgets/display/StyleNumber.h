#pragma once

#include <QString>

// Numbers written into style sheets in their shortest decimal form
// (7.5 as "7.5", 9.0 as "9").
class StyleNumber
{
public:
    static QString shortest(double value);
};
