#pragma once

#include <cstddef>

// What HidLink talks to underneath: hidapi for real devices, or a stand-in
// (the simulated device, a test's scripted fake). It holds at most one open
// device; HidLink does all locking and bookkeeping, so an implementation only
// keeps these promises of its caller:
// - open is called only while no device is open, close only after a
//   successful open, and neither while a read or write is inside;
// - read and write are called only while a device is open; one read (reader
//   thread) and one write (Sender thread) may run at the same time;
// - init and exit bracket everything else, once each.
class HidTransport
{
public:
    virtual ~HidTransport() = default;

    // Library start-up and shutdown; 0 on success, -1 on failure.
    virtual int init() { return 0; }
    virtual int exit() { return 0; }

    // Opens the first device with these USB identifiers; false when none
    // could be opened.
    virtual bool open(unsigned short vendorId, unsigned short productId) = 0;

    // Reads one input report (without a report ID) of at most length bytes,
    // waiting at most timeoutMs: the number of bytes read, 0 when nothing
    // arrived in time, -1 when the device failed or is gone.
    virtual int read(unsigned char* data, std::size_t length, int timeoutMs) = 0;

    // Writes one output report whose first byte is the report ID: the number
    // of bytes written, or -1 when the device failed or is gone.
    virtual int write(const unsigned char* data, std::size_t length) = 0;

    // Releases the open device.
    virtual void close() = 0;
};
