#pragma once

#include <QString>

class QWidget;

// The rounded corners of a strip: the frame on all corners, the overlay and
// the name field on their top corners, with a radius that is a share of the
// strip's width, truncated to whole pixels.
class StripCorners
{
public:
    static int radius(int stripWidth, double share) { return int(stripWidth * share); }

    static QString frameStyle(int radius);
    static QString overlayStyle(int radius);
    static QString nameFieldStyle(int radius);

    // Any of the three may be null.
    static void apply(QWidget* frame, QWidget* overlay, QWidget* nameField, int radius);
};
