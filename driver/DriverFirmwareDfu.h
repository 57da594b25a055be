#pragma once

#include "update/FirmwareDfu.h"

class USBAudioAPI;

// The firmware updater's DFU download through the driver interface object.
class DriverFirmwareDfu : public FirmwareDfu
{
public:
    explicit DriverFirmwareDfu(USBAudioAPI& api);

    int start(const QString& imagePath) override;
    unsigned bytesTotal() override;
    Reading read() override;
    bool terminate() override;

private:
    USBAudioAPI& mApi;
};
