#pragma once

// Reports as the R74 sends them, for the benchmarks that feed a main window:
// each one the 16 bytes the reader decodes.

#include "device/DeviceType1.h"
#include "mainwindow/MainWindow_R74.h"

#include <QByteArray>

#include <vector>

namespace r74reports {

using Reports = std::vector<QByteArray>;

// The device's answer to a payload: the written report without its ID.
inline QByteArray received(int id, int value)
{
    return DeviceType1::encodeFrame(DeviceType1::makeFrame(id, value)).mid(1) + '\0';
}

// The answer to "NeedSync": every setting, the equaliser bands, the versions.
inline Reports fullState()
{
    Reports reports;
    const int settings[] = { 0x1104, 0x111A, 0x111B, 0x111C, 0x111E, 0x1122, 0x1123, 0x1118, 0x1119, 0x2102, 0x2103,
        0x2104, 0x2105, 0x2106, 0x210A, 0x210B, 0x2203, 0x2204, 0x2205, 0x2206, 0x220A, 0x220B, 0x2304, 0x2305,
        0x2306, 0x230A, 0x2504, 0x2505, 0x2506, 0x250A, 0x2704, 0x2705, 0x2706, 0x270A, 0x4307, 0x4401, 0x4402,
        0x4403, 0x4404, 0x4405, 0x4406, 0x4407, 0x4408, 0x4409, 0x440A, 0x440B, 0x440F, 0x4601, 0x4602, 0x4603,
        0x4604, 0x4605, 0x4606, 0x4607, 0x4608, 0x5103, 0x5104, 0x5303, 0x5304, 0x6203, 0x6204, 0x6206, 0x6403,
        0x6404, 0x6406, 0x9B0F, 0x9B10, 0x9B12, 0x9B13, 0xAB0F, 0xAB14 };
    int value = 0;
    for (int id : settings)
        reports.push_back(received(id, ++value % 3));
    for (int group : { 0x9000, 0xA000 })
        for (int band = 1; band <= 10; ++band)
            for (int item = 1; item <= 10; ++item)
                reports.push_back(received(group | band << 8 | item, item == 4 || item == 9 ? 1000 : 1));
    reports.push_back(received(0x1201, 105));
    return reports;
}

// Every level the device reports, in tenths of a decibel.
inline const int kLevelIds[] = { 0x2101, 0x2201, 0x2301, 0x2401, 0x2501, 0x2601, 0x2701, 0x2801, 0x3115, 0x3215,
    0x3315, 0x3415, 0x3515, 0x3615, 0x3715, 0x3815, 0x3B15, 0x3C15, 0x3901, 0x3902, 0x3903, 0x3904, 0x3905, 0x3906,
    0x3907, 0x3908, 0x3911, 0x3912, 0x440D, 0x440E, 0x6101, 0x6201, 0x6301, 0x6401, 0x9B0B, 0x9B0C, 0xAB0B,
    0xAB0C };

// One round of every level at the same value.
inline Reports levelRound(int level = -200)
{
    Reports reports;
    for (int id : kLevelIds)
        reports.push_back(received(id, level));
    return reports;
}

// Hands one report to the window as its reader thread does.
inline void deliver(MainWindow_R74& window, const QByteArray& report)
{
    const auto frame = DeviceType1::decodeFrame(reinterpret_cast<const unsigned char*>(report.constData()), 16);
    window.in_mDevice_newFrameReceived(*frame);
}

} // namespace r74reports
