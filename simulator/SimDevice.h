#pragma once

#include "simulator/SimScenario.h"

#include <QList>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

// One simulated R74: what the driver reports of it and what it does with the
// parameter reports it receives. It keeps every parameter it is sent, answers
// "Auth" with its operating mode and "HeartBeat" with itself, reports its
// whole state on "NeedSync", and leaves the bus to restart on
// "FirmwareSelected" (in the new mode) and "UpdateFirmware" (its HID side
// stays away until a firmware download has run, or until the user restarts
// it after a failed one).
class SimDevice
{
public:
    using Clock = std::chrono::steady_clock;

    struct Report {
        std::uint16_t id;
        std::int32_t value;
    };

    // What the driver face reads and changes.
    struct DriverState {
        std::uint32_t sampleRate;
        std::uint32_t bufferSize;
        std::uint32_t safeModeFlags;
        std::uint32_t dspEnabled = 0;
    };

    // Device number index of the scenario.
    SimDevice(const SimScenario& scenario, int index);

    const SimScenario::Device& config() const { return mConfig; }
    DriverState& driverState() { return mDriver; }

    // On the bus: present and not restarting (the bus itself may be unplugged).
    bool onBus(Clock::time_point now) const;
    bool hidAvailable(Clock::time_point now) const;
    // Counts the times the device left the bus; handles of an older
    // generation are dead.
    std::uint64_t generation() const { return mGeneration; }
    void firmwareDownloaded(Clock::time_point now);
    // Pulled from the bus: every handle and connection to it dies, even if it
    // is plugged in again at once. Powered again, it starts its firmware, so
    // a device left in its update mode by a failed download comes back whole.
    void unplugged();

    // Handles one report written by the program and appends the device's answers.
    void receive(std::uint16_t id, std::int32_t value, Clock::time_point now, QList<Report>& answers);
    // Input and output levels in tenths of a decibel at a moment of its life:
    // each channel rises and falls on its own wave unless a level is held.
    QList<Report> levels(double seconds) const;
    // Holds a level channel (an identifier of levels()) at tenths of a
    // decibel, as a steady sound at the input would; no value gives the
    // channel its wave back. False for an identifier that is no level.
    bool holdLevel(std::uint16_t id, std::optional<std::int32_t> tenths);
    QList<Report> batteryState() const;
    std::optional<std::int32_t> parameter(std::uint16_t id) const;
    // A parameter changed on the device itself (a knob turned): stored, and
    // the report the device sends about it.
    Report change(std::uint16_t id, std::int32_t value);

private:
    void restart(Clock::time_point now, bool untilFirmware);
    void restoreDefaults();
    QList<Report> fullState() const;
    QList<Report> versions() const;

    SimScenario::Device mConfig;
    Clock::duration mRebootTime;
    bool mAnswerAuth;
    bool mAnswerHeartBeat;
    DriverState mDriver;
    std::map<std::uint16_t, std::int32_t> mParameters;
    std::map<std::uint16_t, std::int32_t> mHeldLevels;
    int mMode;
    Clock::time_point mOffBusUntil {};
    bool mAwaitingFirmware = false;
    std::uint64_t mGeneration = 0;
};
