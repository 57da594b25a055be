/*
 * Forwards each call to hidapi and keeps the one device handle, which open sets and close clears.
 */
#include "device/HidapiTransport.h"

#include <hidapi.h>

HidapiTransport::~HidapiTransport()
{
    close();
}

int HidapiTransport::init()
{
    return hid_init();
}

int HidapiTransport::exit()
{
    return hid_exit();
}

bool HidapiTransport::open(unsigned short vendorId, unsigned short productId)
{
    // The null serial number makes hidapi take the first device that matches both identifiers.
    mDevice = hid_open(vendorId, productId, nullptr);
    return mDevice != nullptr;
}

int HidapiTransport::read(unsigned char* data, std::size_t length, int timeoutMs)
{
    return hid_read_timeout(mDevice, data, length, timeoutMs);
}

int HidapiTransport::write(const unsigned char* data, std::size_t length)
{
    return hid_write(mDevice, data, length);
}

void HidapiTransport::close()
{
    // The destructor may follow an earlier close, so a null handle is skipped.
    if (mDevice)
        hid_close(mDevice);
    mDevice = nullptr;
}
