#pragma once

#include "support/CountingTransport.h"
#include "support/SimulatedR74.h"

#include <QList>

#include <memory>
#include <optional>

class DeviceR74;
class QObject;

// A real DeviceR74 with its reader and Sender threads over the simulated
// R74's HID face, every written report recorded in order. For end-to-end
// cases: connect a strip to one of the device object's slots, act, wait for
// the reports, and ask the simulated device what it holds.
class DeviceFixture
{
public:
    DeviceFixture();
    // Halts the threads, closes the device and puts hidapi back under HidLink.
    ~DeviceFixture();

    DeviceFixture(const DeviceFixture&) = delete;
    DeviceFixture& operator=(const DeviceFixture&) = delete;

    // False when the simulated device could not be reached or opened.
    bool isReady() const { return mDevice != nullptr; }
    DeviceR74& device() { return *mDevice; }
    CountingTransport& transport() { return *mTransport; }

    // Connects source's attributeChanged(QString, QString, QString) to the
    // device object's slot, given as SLOT(in_fieldInput_attributeChanged(QString, QString, QString)).
    bool connectTo(QObject* source, const char* slot);

    // Every report written since the device started (or since clearReports).
    QList<CountingTransport::Report> reports() const { return mTransport->reports(); }
    bool waitForReports(int count, int timeoutMs = 10000) const { return mTransport->waitForReports(count, timeoutMs); }
    void clearReports() { mTransport->reset(); }

    // What the simulated device holds for the parameter now.
    std::optional<int> parameter(int id) const { return mSimulated.parameter(0, unsigned(id)); }
    SimulatedR74& simulated() { return mSimulated; }

private:
    SimulatedR74 mSimulated;
    CountingTransport* mTransport = nullptr;
    std::unique_ptr<DeviceR74> mDevice;
};
