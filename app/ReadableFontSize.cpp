/*
 * Shrinks down to a floor: 9 less 3 gives 7, 6 stays 6.
 */
#include "app/ReadableFontSize.h"

#include <algorithm>

int ReadableFontSize::smaller(int pointSize, int less)
{
    return std::min(pointSize, std::max(pointSize - less, kSmallest));
}
