#include "simulator/SimBus.h"

#include <QFileInfo>

namespace {

// The log keeps the latest calls; a program left running polls for ever.
constexpr int kCallLogLimit = 20000;

bool gDestroyed = false;

} // namespace

SimBus* SimBus::instance()
{
    static SimBus bus;
    return gDestroyed ? nullptr : &bus;
}

SimBus::~SimBus()
{
    gDestroyed = true;
}

SimBus::SimBus()
    : mDriver(*this)
    , mHid(*this)
{
    reset(SimScenario::fromEnvironment());
}

bool SimBus::loadScenario(const QByteArray& json, QString* error)
{
    const std::optional<SimScenario> scenario = SimScenario::fromJson(json, error);
    if (!scenario)
        return false;
    reset(*scenario);
    return true;
}

void SimBus::setPlugged(bool plugged)
{
    mPlugged = plugged;
    mChanged.notify_all();
}

bool SimBus::plugged() const
{
    return mPlugged && (mScenario.unplugFile.isEmpty() || !QFileInfo::exists(mScenario.unplugFile));
}

bool SimBus::present(const SimDevice& device, Clock::time_point now) const
{
    return plugged() && device.onBus(now);
}

void SimBus::setFailure(const QString& call, std::uint32_t status)
{
    if (status == 0)
        mScenario.failures.remove(call);
    else
        mScenario.failures.insert(call, status);
}

void SimBus::logCall(const QString& line)
{
    if (mCallLog.size() >= kCallLogLimit)
        mCallLog.removeFirst();
    mCallLog.append(line);
}

QByteArray SimBus::callLog() const
{
    QByteArray text;
    for (const QString& line : mCallLog)
        text += line.toUtf8() + '\n';
    return text;
}

void SimBus::reset(const SimScenario& scenario)
{
    mHid.reset();
    mDriver.reset();
    mScenario = scenario;
    mDevices.clear();
    for (int i = 0; i < scenario.devices.size(); ++i)
        mDevices.push_back(std::make_unique<SimDevice>(scenario, i));
    mPlugged = true;
    mCallLog.clear();
    mChanged.notify_all();
}
