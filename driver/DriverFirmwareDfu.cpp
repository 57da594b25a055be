/*
 * Forwards the updater's DFU calls to a USBAudioAPI object held by reference, which must outlive
 * this one.
 */
#include "driver/DriverFirmwareDfu.h"

#include "driver/USBAudioAPI.h"

DriverFirmwareDfu::DriverFirmwareDfu(USBAudioAPI& api)
    : mApi(api)
{
}

int DriverFirmwareDfu::start(const QString& imagePath)
{
    return mApi.setDFUStart(imagePath);
}

unsigned DriverFirmwareDfu::bytesTotal()
{
    return mApi.getDFUBytesTotal();
}

FirmwareDfu::Reading DriverFirmwareDfu::read()
{
    Reading reading;
    // One call delivers both numbers: the percentage is returned, the byte count written through
    // the pointer.
    reading.percentage = mApi.getDFUPercentageComplete(&reading.bytesCurrent);
    return reading;
}

bool DriverFirmwareDfu::terminate()
{
    return mApi.setDFUTerminate();
}
