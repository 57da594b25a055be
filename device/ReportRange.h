#pragma once

// A device report's value brought into the range its control can show, where
// the report enters the page and before any arithmetic on it: a value
// outside is taken at the nearer end, with a log line naming the place.
class ReportRange
{
public:
    // Levels are tenths of a decibel, from the meters' floor of -90 dB up to
    // the clip code 1 (a level at or over full scale).
    static constexpr int LevelFloor = -900;
    static constexpr int ClipCode = 1;

    static int clamp(int value, int low, int high, const char* where);
    // NaN is taken as low.
    static double clamp(double value, double low, double high, const char* where);
    // A level below the floor is silence and taken as the floor without a
    // log line; one above the clip code is logged.
    static int level(int tenths, const char* where);
};
