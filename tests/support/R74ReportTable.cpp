#include "support/R74ReportTable.h"

#include <climits>

namespace {

using Report = R74ReportTable::Report;

// Levels are tenths of a decibel from the meters' floor up to the clip code.
constexpr int kLevelFloor = -900;
constexpr int kClipCode = 1;

Report ranged(int id, int low, int high)
{
    return { id, true, low, high };
}

Report level(int id)
{
    return ranged(id, kLevelFloor, kClipCode);
}

Report toggle(int id)
{
    return ranged(id, 0, 1);
}

// An identifier the program reads nothing from.
Report unranged(int id)
{
    return { id, false, 0, 0 };
}

void addSystemGroup(QList<Report>& reports)
{
    reports << unranged(0x1101) << ranged(0x1104, 0, 2) << ranged(0x1118, 0, 100) << toggle(0x1119)
            << toggle(0x111A) << toggle(0x111B) << ranged(0x111C, 1, 3) << unranged(0x111D) << toggle(0x111E)
            << unranged(0x111F) << unranged(0x1120) << unranged(0x1121) << ranged(0x1122, 0, 13)
            << ranged(0x1123, 0, 13) << unranged(0x1124) << unranged(0x1125) << unranged(0x1126);
    // The hardware version in hundredths, then the five firmware version
    // parts of two hexadecimal digits each.
    reports << ranged(0x1201, 0, 9999);
    for (int id = 0x1202; id <= 0x1206; ++id)
        reports << ranged(id, 0, 255);
}

void addInputGroup(QList<Report>& reports)
{
    // IN 1 and IN 2: gains in whole decibels, the balance 0 (left) to 200.
    for (int channel : { 0x2100, 0x2200 }) {
        reports << level(channel | 0x01);
        if (channel == 0x2100)
            reports << ranged(0x2102, 1, 3);
        else
            reports << unranged(0x2202);
        reports << toggle(channel | 0x03) << ranged(channel | 0x04, 0, 88) << toggle(channel | 0x05)
                << toggle(channel | 0x06) << toggle(channel | 0x0A) << ranged(channel | 0x0B, 0, 200);
    }
    // AUX, BT and OTG IN: settings on the left channel, gains in device steps.
    for (int channel : { 0x2300, 0x2500, 0x2700 }) {
        reports << level(channel | 0x01) << level((channel + 0x100) | 0x01) << ranged(channel | 0x04, 0, 99)
                << toggle(channel | 0x05) << toggle(channel | 0x06) << toggle(channel | 0x0A);
    }
}

void addMixerGroup(QList<Report>& reports)
{
    for (int bus : { 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x3B, 0x3C })
        reports << level(bus << 8 | 0x15) << unranged(bus << 8 | 0x01);
    for (int item : { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x11, 0x12 })
        reports << level(0x3900 | item);
}

void addEffectGroup(QList<Report>& reports)
{
    for (int id = 0x4301; id <= 0x4306; ++id)
        reports << unranged(id);
    reports << toggle(0x4307);
    // The FX sends in whole decibels.
    for (int id = 0x4401; id <= 0x4405; ++id)
        reports << ranged(id, -90, 12);
    reports << ranged(0x4406, 1, 70) << ranged(0x4407, 0, 45) << ranged(0x4408, 0, 100) << ranged(0x4409, 1, 6)
            << ranged(0x440A, 0, 18) << ranged(0x440B, 1, 4) << unranged(0x440C) << level(0x440D) << level(0x440E)
            << ranged(0x440F, 0, 100);
    reports << unranged(0x4501) << unranged(0x4502);
    // The compressor: the ratio in tenths, the gain reduction in tenths of
    // a decibel down to -36 dB.
    reports << toggle(0x4601) << ranged(0x4602, -36, 0) << ranged(0x4603, 10, 510) << ranged(0x4604, 1, 500)
            << ranged(0x4605, 1, 2000) << ranged(0x4606, 0, 36) << toggle(0x4607) << ranged(0x4608, 0, 100)
            << level(0x4609) << ranged(0x460A, 0, 360) << unranged(0x460B) << level(0x460C) << level(0x460D);
}

void addLoopbackGroup(QList<Report>& reports)
{
    reports << unranged(0x5102) << ranged(0x5103, -90, 0) << toggle(0x5104) << unranged(0x5203)
            << ranged(0x5303, -90, 12) << toggle(0x5304) << unranged(0x5403);
}

void addOutputGroup(QList<Report>& reports)
{
    reports << level(0x6101) << unranged(0x6103) << unranged(0x6104) << level(0x6201) << unranged(0x6202)
            << ranged(0x6203, 0, 99) << toggle(0x6204) << toggle(0x6206);
    reports << level(0x6301) << unranged(0x6303) << unranged(0x6304) << level(0x6401) << unranged(0x6402)
            << ranged(0x6403, 0, 99) << toggle(0x6404) << toggle(0x6406);
}

// Bands 1 to 10, each with the left side's items 1 to 5 and the right
// side's 6 to 10: switch, type (counted from 1), gain in tenths of a
// decibel, frequency in hertz, Q in ten-thousandths.
void addEqualizerBands(QList<Report>& reports, int group)
{
    for (int band = 1; band <= 10; ++band) {
        const int base = group | band << 8;
        for (int side : { 0, 5 }) {
            reports << toggle(base | (side + 1)) << ranged(base | (side + 2), 1, 5)
                    << ranged(base | (side + 3), -120, 120) << ranged(base | (side + 4), 20, 22000)
                    << ranged(base | (side + 5), 1000, 150000);
        }
    }
}

void addEqualizerGroups(QList<Report>& reports)
{
    addEqualizerBands(reports, 0x9000);
    reports << level(0x9B0B) << level(0x9B0C) << unranged(0x9B0D) << unranged(0x9B0E) << toggle(0x9B0F)
            << toggle(0x9B10) << ranged(0x9B12, -90, 12) << ranged(0x9B13, -90, 12);
    addEqualizerBands(reports, 0xA000);
    reports << level(0xAB0B) << level(0xAB0C) << toggle(0xAB0F) << ranged(0xAB14, -60, 0);
}

QList<Report> allReports()
{
    QList<Report> reports;
    addSystemGroup(reports);
    addInputGroup(reports);
    addMixerGroup(reports);
    addEffectGroup(reports);
    addLoopbackGroup(reports);
    addOutputGroup(reports);
    addEqualizerGroups(reports);
    return reports;
}

void addOnce(QList<int>& values, long long value)
{
    if (value < INT_MIN || value > INT_MAX)
        return;
    if (!values.contains(int(value)))
        values << int(value);
}

} // namespace

const QList<R74ReportTable::Report>& R74ReportTable::reports()
{
    static const QList<Report> table = allReports();
    return table;
}

QList<int> R74ReportTable::identifiers()
{
    QList<int> ids;
    for (const Report& report : reports())
        ids << report.id;
    return ids;
}

QList<int> R74ReportTable::replayValues(const Report& report)
{
    QList<int> values;
    for (long long value : { (long long)INT_MIN, -1LL, 0LL, 1LL, 32767LL, (long long)INT_MAX })
        addOnce(values, value);
    if (report.ranged) {
        for (long long value : { report.low - 1LL, (long long)report.low, (long long)report.high, report.high + 1LL })
            addOnce(values, value);
    }
    return values;
}

QList<int> R74ReportTable::replayValues(int id)
{
    for (const Report& report : reports()) {
        if (report.id == id)
            return replayValues(report);
    }
    return replayValues(unranged(id));
}
