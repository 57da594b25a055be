#pragma once

#include "simulator/SimDevice.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <mutex>

class SimBus;

// The HID side of the simulated R74: one open connection at a time to the
// first device on the bus with the asked USB identifiers. Reports the
// program writes go to the device; what the device answers, its levels at a
// steady rate and its battery state come back through reads. A connection
// whose device leaves the bus fails every later read and write. Called with
// the bus locked; read waits on the bus's condition.
class SimHidFace
{
public:
    static constexpr std::size_t ReportSize = 16;

    explicit SimHidFace(SimBus& bus);
    void reset();

    int open(std::uint16_t vendorId, std::uint16_t productId);
    int read(std::unique_lock<std::mutex>& lock, unsigned char* data, std::size_t length, int timeoutMs);
    int write(const unsigned char* data, std::size_t length);
    void close();
    // The program holds a connection (opened and not yet closed).
    bool isOpen() const { return mDevice != nullptr; }
    // Queues a report the device sends of its own accord; false when no
    // connection to that device is open (nothing is queued then).
    bool queue(const SimDevice& device, const SimDevice::Report& report);

private:
    using Clock = SimDevice::Clock;

    bool connected(Clock::time_point now) const;
    void queueDueReports(Clock::time_point now);
    static void encode(const SimDevice::Report& report, unsigned char* payload);

    SimBus& mBus;
    SimDevice* mDevice = nullptr;
    std::uint64_t mGeneration = 0;
    QList<SimDevice::Report> mOutgoing;
    Clock::time_point mOpened;
    Clock::time_point mNextLevels;
    Clock::time_point mNextBattery;
};
