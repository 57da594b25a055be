#pragma once

#include "simulator/SimDevice.h"
#include "simulator/SimDriverFace.h"
#include "simulator/SimHidFace.h"
#include "simulator/SimScenario.h"

#include <QByteArray>
#include <QStringList>

#include "simulator/SimControlChannel.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// The one state of the simulated R74 behind both of its faces: the scenario,
// the devices on the bus, whether the bus is plugged in, and the log of the
// driver calls. Every export runs under withLock for the whole call; everything
// else here expects it held.
class SimBus
{
public:
    using Clock = SimDevice::Clock;

    // The bus, or null once the process's exit has destroyed it (a late
    // caller, such as a driver client let go at exit, then gets a failure).
    static SimBus* instance();
    ~SimBus();

    // Runs call(bus, lock) with the bus locked; whenGone after the exit.
    template <typename Result, typename Call>
    static Result withLock(Result whenGone, Call call)
    {
        SimBus* bus = instance();
        if (!bus)
            return whenGone;
        std::unique_lock lock(bus->mMutex);
        return call(*bus, lock);
    }

    // Signalled when a device has something to say or the bus changes.
    std::condition_variable& changed() { return mChanged; }

    const SimScenario& scenario() const { return mScenario; }
    // Replaces the scenario and starts over: new devices, no handles, no
    // HID connection, an empty call log.
    bool loadScenario(const QByteArray& json, QString* error);

    // Unplugged by the control request or by the scenario's unplug file:
    // either way every device is pulled from the bus (SimDevice::unplugged).
    void setPlugged(bool plugged);
    bool plugged();
    bool present(const SimDevice& device, Clock::time_point now);
    std::vector<std::unique_ptr<SimDevice>>& devices() { return mDevices; }

    SimDriverFace& driver() { return mDriver; }
    SimHidFace& hid() { return mHid; }

    void logCall(const QString& line);
    QByteArray callLog() const;
    void clearCallLog() { mCallLog.clear(); }
    // The parameter reports the HID face received, one line each ("0x2104 33").
    void logReceived(std::uint16_t id, std::int32_t value);
    QByteArray receivedLog() const;
    void clearReceivedLog() { mReceivedLog.clear(); }
    // The status a driver call is scripted to fail with, 0 when it works.
    std::uint32_t scriptedFailure(const QString& call) const { return mScenario.failures.value(call, 0); }
    void setFailure(const QString& call, std::uint32_t status);

private:
    SimBus();
    void reset(const SimScenario& scenario);
    void pullDevices();

    std::mutex mMutex;
    std::condition_variable mChanged;
    SimScenario mScenario;
    std::vector<std::unique_ptr<SimDevice>> mDevices;
    bool mPlugged = true;
    bool mFileUnplugged = false;
    QStringList mCallLog;
    QStringList mReceivedLog;
    SimDriverFace mDriver;
    SimHidFace mHid;
    // Last, and stopped first: its thread calls back into the bus.
    std::unique_ptr<SimControlChannel> mControl;
};
