#pragma once

// What the connector and main-window tests share: the simulated R74 set up as
// the program sets it up (driver library through the build's registry file,
// HID through the library's own face), with every HID write counted by
// parameter, and recorded in order, on its way to the device.

#include "connector/DeviceConnector.h"
#include "support/CountingTransport.h"
#include "device/DeviceR74.h"
#include "device/DeviceType1.h"
#include "device/HidLink.h"
#include "device/HidTransport.h"
#include "driver/RegistryReader.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/USBAudioAPI.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace SimulatedLink {

inline constexpr int Auth = 0x1101;
inline constexpr int HeartBeat = 0x1124;

// Loads the simulated driver library into the process-wide driver interface
// through the registry file the build wrote.
inline bool loadDriver()
{
    const QString registry = qEnvironmentVariable("QUORVIX_BINARY_DIR") + "/registry.ini";
    qputenv(RegistryReader::FileVariable, registry.toUtf8());
    return USBAudioAPI::instance().Init();
}

// HidLink over the simulated device's HID face, counted; null when the
// driver library is not the simulated one.
inline CountingTransport* installCountingTransport()
{
    std::unique_ptr<HidTransport> simulated = SimulatedHidTransport::fromDriverLibrary(USBAudioAPI::instance().driverLibrary());
    if (!simulated)
        return nullptr;
    auto counting = std::make_unique<CountingTransport>(std::move(simulated));
    CountingTransport* raw = counting.get();
    HidLink::instance().setTransport(std::move(counting));
    return raw;
}

inline QString usbIdentifier(int value)
{
    return "0x" + QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

inline DeviceIdTable r74Table()
{
    return { { "R74", { usbIdentifier(DeviceR74::VendorId), usbIdentifier(DeviceR74::ProductId) } } };
}

// A report as the device sends it (no report ID in front).
inline QByteArray incomingReport(int parameter, int value)
{
    return DeviceType1::encodeFrame(DeviceType1::makeFrame(parameter, value)).mid(1) + '\0';
}

// A reported frame's identifier, from a written report (report ID first).
inline int writtenParameter(const QByteArray& report)
{
    return report.size() >= 8 ? (quint8(report[6]) << 8) | quint8(report[7]) : 0;
}

} // namespace SimulatedLink
