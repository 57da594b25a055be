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

unsigned DriverFirmwareDfu::bytesCurrent()
{
    return mApi.getDFUBytesCurrent();
}

unsigned DriverFirmwareDfu::percentageComplete()
{
    return mApi.getDFUPercentageComplete();
}

bool DriverFirmwareDfu::terminate()
{
    return mApi.setDFUTerminate();
}
