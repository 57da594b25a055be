/*
 * Forwards HidLink's open, read, write and close to four functions exported by the loaded driver
 * library. A transport comes into being only when all four symbols resolve, and installIfSimulated
 * then hands its ownership to HidLink. The transport's own reference to the library keeps the
 * function pointers valid, so the destructor closes the device first and drops that reference
 * last.
 */
#include "driver/SimulatedHidTransport.h"

#include "device/HidLink.h"
#include "driver/TUsbAudioApiDll.h"

#include <QDebug>
#include <QFile>

#include <dlfcn.h>

std::unique_ptr<SimulatedHidTransport> SimulatedHidTransport::fromDriverLibrary(TUsbAudioApiDll& driverLibrary)
{
    std::unique_ptr<SimulatedHidTransport> transport(new SimulatedHidTransport);
    transport->mOpen = reinterpret_cast<QuorvixSim_HidOpen_t>(driverLibrary.resolveExtra("QuorvixSim_HidOpen"));
    transport->mRead = reinterpret_cast<QuorvixSim_HidRead_t>(driverLibrary.resolveExtra("QuorvixSim_HidRead"));
    transport->mWrite = reinterpret_cast<QuorvixSim_HidWrite_t>(driverLibrary.resolveExtra("QuorvixSim_HidWrite"));
    transport->mClose = reinterpret_cast<QuorvixSim_HidClose_t>(driverLibrary.resolveExtra("QuorvixSim_HidClose"));
    if (!transport->mOpen || !transport->mRead || !transport->mWrite || !transport->mClose)
        return nullptr;
    // A reference of our own, so the library stays mapped even when the
    // driver table lets it go before HidLink lets the transport go.
    transport->mHold = dlopen(QFile::encodeName(driverLibrary.libraryPath()).constData(), RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD never maps anything new. Null means that no library is mapped under this path,
    // so there is nothing to hold and the transport is given up.
    if (!transport->mHold)
        return nullptr;
    return transport;
}

bool SimulatedHidTransport::installIfSimulated(TUsbAudioApiDll& driverLibrary)
{
    std::unique_ptr<SimulatedHidTransport> transport = fromDriverLibrary(driverLibrary);
    if (!transport)
        return false;
    qInfo().noquote() << "SimulatedHidTransport::installIfSimulated //the driver library is the simulated R74:"
                      << driverLibrary.libraryPath();
    HidLink::instance().setTransport(std::move(transport));
    return true;
}

SimulatedHidTransport::~SimulatedHidTransport()
{
    close();
    if (mHold)
        dlclose(mHold);
}

bool SimulatedHidTransport::open(unsigned short vendorId, unsigned short productId)
{
    // The library reports success as 0. The flag makes close() call mClose only after a successful
    // open, so the destructor may close again.
    mDeviceOpen = mOpen(vendorId, productId) == 0;
    return mDeviceOpen;
}

int SimulatedHidTransport::read(unsigned char* data, std::size_t length, int timeoutMs)
{
    return mRead(data, length, timeoutMs);
}

int SimulatedHidTransport::write(const unsigned char* data, std::size_t length)
{
    return mWrite(data, length);
}

void SimulatedHidTransport::close()
{
    if (mDeviceOpen)
        mClose();
    mDeviceOpen = false;
}
