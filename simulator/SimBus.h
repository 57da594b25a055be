#pragma once

#include "simulator/SimDevice.h"
#include "simulator/SimDriverFace.h"
#include "simulator/SimHidFace.h"
#include "simulator/SimScenario.h"

#include <QByteArray>
#include <QStringList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// The one state of the simulated R74 behind both of its faces: the scenario,
// the devices on the bus, whether the bus is plugged in, and the log of the
// driver calls. Every export locks mutex() for the whole call; everything
// else here expects it held.
class SimBus
{
public:
    using Clock = SimDevice::Clock;

    static SimBus& instance();

    std::mutex& mutex() { return mMutex; }
    // Signalled when a device has something to say or the bus changes.
    std::condition_variable& changed() { return mChanged; }

    const SimScenario& scenario() const { return mScenario; }
    // Replaces the scenario and starts over: new devices, no handles, no
    // HID connection, an empty call log.
    bool loadScenario(const QByteArray& json, QString* error);

    void setPlugged(bool plugged);
    bool plugged() const;
    bool present(const SimDevice& device, Clock::time_point now) const;
    std::vector<std::unique_ptr<SimDevice>>& devices() { return mDevices; }

    SimDriverFace& driver() { return mDriver; }
    SimHidFace& hid() { return mHid; }

    void logCall(const QString& line);
    QByteArray callLog() const;
    void clearCallLog() { mCallLog.clear(); }
    // The status a driver call is scripted to fail with, 0 when it works.
    std::uint32_t scriptedFailure(const QString& call) const { return mScenario.failures.value(call, 0); }

private:
    SimBus();
    void reset(const SimScenario& scenario);

    std::mutex mMutex;
    std::condition_variable mChanged;
    SimScenario mScenario;
    std::vector<std::unique_ptr<SimDevice>> mDevices;
    bool mPlugged = true;
    QStringList mCallLog;
    SimDriverFace mDriver;
    SimHidFace mHid;
};
