#pragma once

class QImage;

// The largest difference of one colour channel (red, green or blue) between
// two pictures at the same pixel; 255 when their sizes differ.
int largestDifference(const QImage& one, const QImage& other);
