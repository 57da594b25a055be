#pragma once

#include <QString>

// Numbers in their shortest decimal form, as style sheets and value texts
// write them (7.5 as "7.5", 9.0 as "9"). A float is written as the float it
// is (0.1f as "0.1"), not as the longer double it widens to.
class StyleNumber
{
public:
    static QString shortest(double value);
    static QString shortest(float value);
};
