/*
 * Keeps the maximum channel difference over all pixels and ignores alpha: colours (10, 20, 30) and
 * (12, 15, 30) differ by 5.
 */
#include "support/ImageDifference.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

int largestDifference(const QImage& one, const QImage& other)
{
    // Also keeps the loops from reading outside the smaller picture.
    if (one.size() != other.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b)) });
        }
    }
    return largest;
}
