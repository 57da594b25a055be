/*
 * Carries fixed-size reports between a program and one simulated device. write decodes a report
 * and hands it to the device, whose answers land in mOutgoing; read takes them from there in
 * order, after adding level and battery reports that are due. No timer runs: periodic reports
 * arise only while someone reads. Both write and queue wake a waiting read through the bus's
 * condition.
 */
#include "simulator/SimHidFace.h"

#include "simulator/SimBus.h"

#include <algorithm>
#include <cstring>

namespace {

// How often a waiting read looks at the bus (the unplug file) again.
constexpr auto kBusPoll = std::chrono::milliseconds(50);
// Levels are skipped while this many reports wait: answers stay prompt.
constexpr int kBacklogLimit = 48;

} // namespace

SimHidFace::SimHidFace(SimBus& bus)
    : mBus(bus)
{
}

void SimHidFace::reset()
{
    mDevice = nullptr;
    mOutgoing.clear();
}

// Any earlier connection is dropped first, so a failed open leaves none. A configured ID of 0
// matches whatever is asked.
int SimHidFace::open(std::uint16_t vendorId, std::uint16_t productId)
{
    const auto now = Clock::now();
    mDevice = nullptr;
    mOutgoing.clear();
    for (const auto& device : mBus.devices()) {
        const SimScenario::Device& config = device->config();
        const bool matches = (config.vendorId == 0 || config.vendorId == vendorId)
            && (config.productId == 0 || config.productId == productId);
        if (matches && mBus.present(*device, now) && device->hidAvailable(now)) {
            mDevice = device.get();
            mGeneration = device->generation();
            mOpened = now;
            // Levels are due at once, while the battery state waits a full interval.
            mNextLevels = now;
            mNextBattery = now + std::chrono::milliseconds(mBus.scenario().batteryIntervalMs);
            return 0;
        }
    }
    return -1;
}

int SimHidFace::read(std::unique_lock<std::mutex>& lock, unsigned char* data, std::size_t length, int timeoutMs)
{
    const auto start = Clock::now();
    // A negative timeout never expires; 0 looks once without waiting.
    const auto deadline = timeoutMs < 0 ? Clock::time_point::max() : start + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto now = Clock::now();
        // Tested again after each wake, since the wait releases the bus lock and the device may
        // leave meanwhile.
        if (!data || !connected(now))
            return -1;
        queueDueReports(now);
        if (!mOutgoing.isEmpty()) {
            unsigned char payload[ReportSize];
            encode(mOutgoing.takeFirst(), payload);
            const std::size_t count = std::min(length, ReportSize);
            std::memcpy(data, payload, count);
            return int(count);
        }
        if (now >= deadline)
            return 0;
        // The battery time is not listed; the kBusPoll limit brings the loop round for it.
        const auto wake = std::min({ deadline, mNextLevels, now + kBusPoll });
        mBus.changed().wait_until(lock, wake);
    }
}

int SimHidFace::write(const unsigned char* data, std::size_t length)
{
    const auto now = Clock::now();
    if (!data || !connected(now))
        return -1;
    // Report ID 0, then the payload: 22 33, three header bytes, identifier,
    // value (both big-endian), two spare bytes and 66 77.
    const bool wellFormed = length >= ReportSize && data[0] == 0x00 && data[1] == 0x22 && data[2] == 0x33
        && data[14] == 0x66 && data[15] == 0x77;
    // A malformed report, or one with identifier 0, is ignored but still counts as written.
    if (wellFormed) {
        const auto id = std::uint16_t((data[6] << 8) | data[7]);
        const auto value = std::int32_t((std::uint32_t(data[8]) << 24) | (std::uint32_t(data[9]) << 16)
            | (std::uint32_t(data[10]) << 8) | std::uint32_t(data[11]));
        if (id != 0) {
            mBus.logReceived(id, value);
            mDevice->receive(id, value, now, mOutgoing);
            mBus.changed().notify_all();
        }
    }
    return int(length);
}

void SimHidFace::close()
{
    mDevice = nullptr;
    mOutgoing.clear();
}

bool SimHidFace::queue(const SimDevice& device, const SimDevice::Report& report)
{
    if (mDevice != &device || !connected(Clock::now()))
        return false;
    mOutgoing.append(report);
    mBus.changed().notify_all();
    return true;
}

// The generation test keeps an old connection dead when its device returns with a new generation.
bool SimHidFace::connected(Clock::time_point now) const
{
    return mDevice && mDevice->generation() == mGeneration && mBus.present(*mDevice, now)
        && mDevice->hidAvailable(now);
}

void SimHidFace::queueDueReports(Clock::time_point now)
{
    const SimScenario& scenario = mBus.scenario();
    // A reader that falls behind misses levels rather than piling them up.
    if (now >= mNextLevels && mOutgoing.size() < kBacklogLimit) {
        mOutgoing.append(mDevice->levels(std::chrono::duration<double>(now - mOpened).count()));
        // Counted from now, so a late read yields one report, not a burst.
        mNextLevels = now + std::chrono::milliseconds(scenario.levelIntervalMs);
    }
    if (now >= mNextBattery) {
        mOutgoing.append(mDevice->batteryState());
        mNextBattery = now + std::chrono::milliseconds(scenario.batteryIntervalMs);
    }
}

// There is no report ID in front, so the identifier sits at bytes 5 and 6, not 6 and 7 as in
// write: id 0x0102 with value 3 gives 01 02 00 00 00 03.
void SimHidFace::encode(const SimDevice::Report& report, unsigned char* payload)
{
    const auto value = std::uint32_t(report.value);
    const unsigned char bytes[ReportSize] = { 0x22, 0x33, 0x20, 0x01, 0x01, std::uint8_t(report.id >> 8),
        std::uint8_t(report.id & 0xff), std::uint8_t(value >> 24), std::uint8_t(value >> 16),
        std::uint8_t(value >> 8), std::uint8_t(value), 0x00, 0x00, 0x66, 0x77, 0x00 };
    std::memcpy(payload, bytes, ReportSize);
}
