#pragma once

#include <QString>

// The shortest decimal text that reads back as the same float (12.5, 0.3, -9).
QString shortestFloatText(float value);
