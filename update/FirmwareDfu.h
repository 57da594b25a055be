#pragma once

#include <QString>

// The driver's DFU download as the firmware updater drives it.
class FirmwareDfu
{
public:
    virtual ~FirmwareDfu() = default;

    // Loads the image and starts the download; the image size, or 0 on failure.
    virtual int start(const QString& imagePath) = 0;
    virtual unsigned bytesTotal() = 0;
    virtual unsigned bytesCurrent() = 0;
    // 0 on failure, 100 when done.
    virtual unsigned percentageComplete() = 0;
    virtual bool terminate() = 0;
};
