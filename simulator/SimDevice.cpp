#include "simulator/SimDevice.h"

#include "driver/TUsbAudioApi.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

enum SystemParameter : std::uint16_t {
    Auth = 0x1101,
    FirmwareSelected = 0x111D,
    UpdateFirmware = 0x111F,
    RestoreDefault = 0x1121,
    HeartBeat = 0x1124,
    BusyOver = 0x1125,
    NeedSync = 0x1126,
    BatteryLevel = 0x1118,
    BatteryCharging = 0x1119,
    HardwareVersion = 0x1201,
    FirmwareVersionFirst = 0x1202,
};

// The state of a device fresh from the factory, as it reports it on "NeedSync".
const std::initializer_list<SimDevice::Report> kFactoryState = {
    // Display, Bluetooth, OTG, USB-C charging, power-off, main button.
    { 0x1104, 1 }, { 0x111A, 1 }, { 0x111B, 0 }, { 0x111C, 1 }, { 0x111E, 0 }, { 0x1122, 0 }, { 0x1123, 1 },
    // IN 1 and IN 2: microphone type, phantom power, gain, mute, channel state, anti, balance (0 hard
    // left, 100 centred, 200 hard right).
    { 0x2102, 1 }, { 0x2103, 0 }, { 0x2104, 20 }, { 0x2105, 0 }, { 0x2106, 1 }, { 0x210A, 0 }, { 0x210B, 100 },
    { 0x2203, 0 }, { 0x2204, 20 }, { 0x2205, 0 }, { 0x2206, 1 }, { 0x220A, 0 }, { 0x220B, 100 },
    // AUX, BT and OTG IN: gain step, mute, channel state, anti.
    { 0x2304, 81 }, { 0x2305, 0 }, { 0x2306, 1 }, { 0x230A, 0 },
    { 0x2504, 99 }, { 0x2505, 0 }, { 0x2506, 1 }, { 0x250A, 0 },
    { 0x2704, 99 }, { 0x2705, 0 }, { 0x2706, 1 }, { 0x270A, 0 },
    // Ducking, FX sends, noise reduction, reverb.
    { 0x4307, 0 }, { 0x4401, 0 }, { 0x4402, 0 }, { 0x4403, 0 }, { 0x4404, 0 }, { 0x4405, 0 },
    { 0x4406, 0 }, { 0x4407, 0 }, { 0x4408, 30 }, { 0x4409, 50 }, { 0x440A, 50 }, { 0x440B, 1 }, { 0x440F, 100 },
    // Compressor (0 switches it on).
    { 0x4601, 1 }, { 0x4602, -20 }, { 0x4603, 20 }, { 0x4604, 10 }, { 0x4605, 100 }, { 0x4606, 0 },
    { 0x4607, 0 }, { 0x4608, 100 },
    // Loopback A and B gains and mutes.
    { 0x5103, 0 }, { 0x5104, 0 }, { 0x5303, 0 }, { 0x5304, 0 },
    // OTG OUT and HP: gain step, mute, channel state.
    { 0x6203, 99 }, { 0x6204, 0 }, { 0x6206, 1 }, { 0x6403, 81 }, { 0x6404, 0 }, { 0x6406, 1 },
    // Equaliser switches and gains.
    { 0x9B0F, 0 }, { 0x9B10, 0 }, { 0x9B12, 0 }, { 0x9B13, 0 }, { 0xAB0F, 0 }, { 0xAB14, 0 },
};

constexpr std::int32_t kBandFrequencies[] = { 31, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };

// Ten bands of each equaliser; each band holds a left (items 1 to 5) and a
// right copy (items 6 to 10) of switch, type, gain, frequency and Q.
void addEqualiserBands(std::map<std::uint16_t, std::int32_t>& parameters)
{
    for (std::uint16_t group : { 0x9000, 0xA000 }) {
        for (std::uint16_t band = 1; band <= 10; ++band) {
            const std::int32_t fields[] = { 0, 1, 0, kBandFrequencies[band - 1], 7070 };
            for (std::uint16_t side = 0; side < 2; ++side) {
                for (std::uint16_t field = 0; field < 5; ++field)
                    parameters[std::uint16_t(group | (band << 8) | (side * 5 + field + 1))] = fields[field];
            }
        }
    }
}

// Input levels of IN 1, IN 2, AUX, BT and OTG IN (left and right), then the
// output levels of OTG OUT and HP (left and right).
constexpr std::uint16_t kLevelIds[] = { 0x2101, 0x2201, 0x2301, 0x2401, 0x2501, 0x2601, 0x2701, 0x2801,
    0x6101, 0x6201, 0x6301, 0x6401 };

} // namespace

SimDevice::SimDevice(const SimScenario& scenario, int index)
    : mConfig(scenario.devices.at(index))
    , mRebootTime(std::chrono::milliseconds(scenario.rebootMs))
    , mAnswerAuth(scenario.answerAuth)
    , mAnswerHeartBeat(scenario.answerHeartBeat)
    , mDriver { mConfig.sampleRate, mConfig.bufferSize, mConfig.safeMode ? TUsbAudio::AsioSafeModeOn : 0 }
    , mMode(mConfig.mode)
{
    restoreDefaults();
}

bool SimDevice::onBus(Clock::time_point now) const
{
    return mConfig.present && now >= mOffBusUntil;
}

bool SimDevice::hidAvailable(Clock::time_point now) const
{
    return onBus(now) && !mAwaitingFirmware;
}

void SimDevice::firmwareDownloaded(Clock::time_point now)
{
    restart(now, false);
}

void SimDevice::unplugged()
{
    ++mGeneration;
    mAwaitingFirmware = false;
}

void SimDevice::receive(std::uint16_t id, std::int32_t value, Clock::time_point now, QList<Report>& answers)
{
    switch (id) {
    case Auth:
        if (mAnswerAuth)
            answers.append({ Auth, mMode });
        break;
    case HeartBeat:
        if (mAnswerHeartBeat)
            answers.append({ HeartBeat, value });
        break;
    case NeedSync:
        answers.append(fullState());
        answers.append({ BusyOver, 1 });
        break;
    case FirmwareSelected:
        if (value >= 1 && value <= 3) {
            mMode = value;
            restart(now, false);
        }
        break;
    case UpdateFirmware:
        restart(now, true);
        break;
    case RestoreDefault:
        restoreDefaults();
        break;
    default:
        mParameters[id] = value;
        break;
    }
}

QList<SimDevice::Report> SimDevice::levels(double seconds) const
{
    QList<Report> reports;
    int channel = 0;
    for (std::uint16_t id : kLevelIds) {
        // Between -50 and -10 dB, each channel in its own phase.
        const double level = -300.0 + 200.0 * std::sin(2.0 * M_PI * 0.4 * seconds + 0.7 * channel++);
        const auto held = mHeldLevels.find(id);
        reports.append({ id, held != mHeldLevels.end() ? held->second : std::int32_t(std::lround(level)) });
    }
    return reports;
}

bool SimDevice::holdLevel(std::uint16_t id, std::optional<std::int32_t> tenths)
{
    if (std::find(std::begin(kLevelIds), std::end(kLevelIds), id) == std::end(kLevelIds))
        return false;
    if (tenths)
        mHeldLevels[id] = *tenths;
    else
        mHeldLevels.erase(id);
    return true;
}

QList<SimDevice::Report> SimDevice::batteryState() const
{
    return { { BatteryLevel, mConfig.battery }, { BatteryCharging, mConfig.charging ? 1 : 0 } };
}

std::optional<std::int32_t> SimDevice::parameter(std::uint16_t id) const
{
    const auto found = mParameters.find(id);
    if (found == mParameters.end())
        return std::nullopt;
    return found->second;
}

SimDevice::Report SimDevice::change(std::uint16_t id, std::int32_t value)
{
    mParameters[id] = value;
    return { id, value };
}

void SimDevice::restart(Clock::time_point now, bool untilFirmware)
{
    mOffBusUntil = now + mRebootTime;
    mAwaitingFirmware = untilFirmware;
    ++mGeneration;
}

void SimDevice::restoreDefaults()
{
    mParameters.clear();
    for (const Report& report : kFactoryState)
        mParameters[report.id] = report.value;
    addEqualiserBands(mParameters);
    for (auto it = mConfig.parameters.cbegin(); it != mConfig.parameters.cend(); ++it)
        mParameters[it.key()] = it.value();
}

QList<SimDevice::Report> SimDevice::fullState() const
{
    QList<Report> reports;
    for (const auto& [id, value] : mParameters)
        reports.append({ id, value });
    reports.append(batteryState());
    reports.append(versions());
    return reports;
}

QList<SimDevice::Report> SimDevice::versions() const
{
    QList<Report> reports { { HardwareVersion, mConfig.hardwareVersion } };
    const QStringList parts = mConfig.firmwareVersion.split('.');
    for (int i = 0; i < 5; ++i) {
        const std::int32_t part = i < parts.size() ? std::int32_t(parts[i].toUInt(nullptr, 16)) : 0;
        reports.append({ std::uint16_t(FirmwareVersionFirst + i), part });
    }
    return reports;
}
