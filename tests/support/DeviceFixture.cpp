/*
 * Brings up the simulated device in steps that build on each other: driver, scenario, counting
 * transport, link, threads. A step that fails logs a warning and returns early, leaving mDevice
 * empty, which isReady() reports as false.
 */
#include "support/DeviceFixture.h"

#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "support/SimulatedLink.h"

#include <QDebug>

DeviceFixture::DeviceFixture()
{
    // The simulated driver is loaded only when no supported one is present yet.
    const bool driverLoaded = USBAudioAPI::instance().isApiVersionSupported() || SimulatedLink::loadDriver();
    if (!driverLoaded || !mSimulated.loadScenario(QByteArrayLiteral("{ \"devices\": [ { \"name\": \"R74\" } ] }"))) {
        qWarning() << "DeviceFixture::DeviceFixture //the simulated R74 is not loaded";
        return;
    }
    mTransport = SimulatedLink::installCountingTransport();
    if (!mTransport) {
        qWarning() << "DeviceFixture::DeviceFixture //the driver library has no simulated HID face";
        return;
    }
    auto device = std::make_unique<DeviceR74>();
    if (!HidLink::instance().open(device->vendorId(), device->productId())) {
        qWarning() << "DeviceFixture::DeviceFixture //the simulated R74 did not open";
        return;
    }
    device->startThreads();
    mDevice = std::move(device);
}

DeviceFixture::~DeviceFixture()
{
    // The device goes first, because its threads work over the link that is closed next.
    mDevice.reset();
    HidLink::instance().close();
    HidLink::instance().setTransport(nullptr);
}

bool DeviceFixture::connectTo(QObject* source, const char* slot)
{
    return mDevice
        && QObject::connect(source, SIGNAL(attributeChanged(QString, QString, QString)), mDevice.get(), slot,
                            Qt::UniqueConnection);
}
