/*
 * Clamps a reported number and, when that changed it, logs both values through one shared
 * template.
 */
#include "device/ReportRange.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

template <typename Value>
void warnOutside(const char* where, Value value, Value low, Value high, Value shown)
{
    qWarning().noquote() << QStringLiteral("%1 //reported value %2 outside %3..%4, taken as %5")
                                .arg(QLatin1String(where))
                                .arg(value)
                                .arg(low)
                                .arg(high)
                                .arg(shown);
}

}

int ReportRange::clamp(int value, int low, int high, const char* where)
{
    const int shown = std::clamp(value, low, high);
    if (shown != value)
        warnOutside(where, value, low, high, shown);
    return shown;
}

double ReportRange::clamp(double value, double low, double high, const char* where)
{
    // Comparisons with NaN are false, so std::clamp would hand it back unchanged.
    const double shown = std::isnan(value) ? low : std::clamp(value, low, high);
    // NaN equals nothing, so it is logged as well.
    if (!(shown == value))
        warnOutside(where, value, low, high, shown);
    return shown;
}

int ReportRange::level(int tenths, const char* where)
{
    // Raising the value to the floor first keeps silence out of the log: -1200 becomes -900
    // without a line, while 5 becomes 1 with one.
    return clamp(std::max(tenths, LevelFloor), LevelFloor, ClipCode, where);
}
