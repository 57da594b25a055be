/*
 * Implements the HidTransport interface on one hidapi handle, which the object owns from a
 * successful open until close or destruction.
 */
#pragma once

#include "device/HidTransport.h"

struct hid_device_;

// The real HID stack, through hidapi.
class HidapiTransport : public HidTransport
{
public:
    HidapiTransport() = default;
    ~HidapiTransport() override;

    // A copy would hold the same handle and close it a second time.
    HidapiTransport(const HidapiTransport&) = delete;
    HidapiTransport& operator=(const HidapiTransport&) = delete;

    int init() override;
    int exit() override;
    bool open(unsigned short vendorId, unsigned short productId) override;
    int read(unsigned char* data, std::size_t length, int timeoutMs) override;
    int write(const unsigned char* data, std::size_t length) override;
    void close() override;

private:
    hid_device_* mDevice = nullptr;
};
