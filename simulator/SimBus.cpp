/*
 * Holds the simulated bus together: it builds the devices from a scenario, says which of them are
 * present and keeps the two logs. Loading a scenario discards the old devices, logs and plug
 * state. An unplug, by request or by file, ends the current generation of each device and wakes
 * the threads waiting on mChanged.
 */
#include "simulator/SimBus.h"

#include <QFileInfo>

namespace {

// The logs keep the latest lines; a program left running polls for ever.
constexpr int kCallLogLimit = 20000;

// A plain bool has no destructor, so instance() can still read it after the static bus is gone.
bool gDestroyed = false;

void appendLimited(QStringList& log, const QString& line)
{
    if (log.size() >= kCallLogLimit)
        log.removeFirst();
    log.append(line);
}

QByteArray joinedLines(const QStringList& lines)
{
    QByteArray text;
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return text;
}

} // namespace

SimBus* SimBus::instance()
{
    static SimBus bus;
    return gDestroyed ? nullptr : &bus;
}

SimBus::~SimBus()
{
    // Joins the control thread, if there is one, while the members it reaches are alive; only
    // afterwards does instance() start to return null.
    mControl.reset();
    gDestroyed = true;
}

SimBus::SimBus()
    : mDriver(*this)
    , mHid(*this)
{
    reset(SimScenario::fromEnvironment());
    // The channel's thread may call instance() at once; the static's initialisation holds it there
    // until this constructor has returned.
    mControl = SimControlChannel::fromEnvironment();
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
    if (!plugged)
        pullDevices();
    mPlugged = plugged;
    mChanged.notify_all();
}

// The unplug file is looked at whenever someone asks; the first look that
// finds it is an unplug, as setPlugged(false) is.
bool SimBus::plugged()
{
    const bool fileUnplugged = !mScenario.unplugFile.isEmpty() && QFileInfo::exists(mScenario.unplugFile);
    if (fileUnplugged && !mFileUnplugged) {
        pullDevices();
        mChanged.notify_all();
    }
    mFileUnplugged = fileUnplugged;
    return mPlugged && !fileUnplugged;
}

void SimBus::pullDevices()
{
    for (const auto& device : mDevices)
        device->unplugged();
}

bool SimBus::present(const SimDevice& device, Clock::time_point now)
{
    // plugged() runs first, so the unplug file is looked at even for a device that is restarting.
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
    appendLimited(mCallLog, line);
}

QByteArray SimBus::callLog() const
{
    return joinedLines(mCallLog);
}

void SimBus::logReceived(std::uint16_t id, std::int32_t value)
{
    appendLimited(mReceivedLog, QStringLiteral("0x%1 %2").arg(id, 4, 16, QLatin1Char('0')).arg(value));
}

QByteArray SimBus::receivedLog() const
{
    return joinedLines(mReceivedLog);
}

void SimBus::reset(const SimScenario& scenario)
{
    // Both faces are reset while the old devices still exist, since mDevices.clear() destroys
    // them.
    mHid.reset();
    mDriver.reset();
    mScenario = scenario;
    mDevices.clear();
    for (int i = 0; i < scenario.devices.size(); ++i)
        mDevices.push_back(std::make_unique<SimDevice>(scenario, i));
    mPlugged = true;
    mFileUnplugged = false;
    mCallLog.clear();
    mReceivedLog.clear();
    mChanged.notify_all();
}
