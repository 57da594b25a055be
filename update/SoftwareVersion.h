#pragma once

#include <QString>

// Version texts of the form "1.6.0": dot-separated non-negative whole numbers.
class SoftwareVersion
{
public:
    // True only when candidate reads as a version and is strictly newer than
    // installed, compared number by number (1.10.0 is newer than 1.6.0; 1.6
    // and 1.6.0 are the same version). An empty or unreadable text is never
    // newer.
    static bool isNewer(const QString& candidate, const QString& installed);
    static bool isReadable(const QString& text);
};
