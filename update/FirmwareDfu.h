#pragma once

#include <QString>

// The driver's DFU download as the firmware updater drives it.
class FirmwareDfu
{
public:
    // What one status of the transfer says.
    struct Reading {
        // 0 on failure (nothing else of the reading counts then), 100 when done.
        unsigned percentage = 0;
        unsigned bytesCurrent = 0;
    };

    virtual ~FirmwareDfu() = default;

    // Loads the image and starts the download; the image size, or 0 on failure.
    virtual int start(const QString& imagePath) = 0;
    virtual unsigned bytesTotal() = 0;
    // Percentage and byte count from one and the same status.
    virtual Reading read() = 0;
    virtual bool terminate() = 0;
};
