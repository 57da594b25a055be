#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

class HidTransport;

// The process-wide HID handle: one open device at a time, shared by the GUI
// thread (open, close), the reader thread (read) and the Sender thread
// (write). A read and a write may be inside the device at once; closing waits
// until neither is, and every call that starts after a close has begun
// returns -1. A read or write that fails closes the device once it has left it.
class HidLink
{
public:
    // How long one read waits for a report; it bounds how long halting the
    // reader thread can take.
    static constexpr int ReadTimeoutMs = 100;

    static HidLink& instance();

    ~HidLink();
    HidLink(const HidLink&) = delete;
    HidLink& operator=(const HidLink&) = delete;

    // Puts another transport under the link (the simulated device, a test's
    // fake); an open device of the old transport is closed first. Install it
    // before init, or init it yourself. Null restores hidapi.
    void setTransport(std::unique_ptr<HidTransport> transport);

    int init();
    int exit();
    bool open(int vendorId, int productId);
    int read(unsigned char* data, std::size_t length);
    int write(const unsigned char* data, std::size_t length);
    void close();
    bool isOpen() const;
    // Names the device that is open now, different for every opening; 0 when
    // none is open.
    std::uint64_t openDevice() const;
    // Closes the device only when it is still the one named, so that an older
    // user of the link never closes a device that was opened after it.
    void closeIfOpen(std::uint64_t device);

private:
    // A read's or write's hold on the open device, so that a failure closes
    // the device it happened on and never a newer one.
    struct Claim {
        HidTransport* transport = nullptr;
        std::uint64_t generation = 0;
    };

    HidLink();
    bool claim(Claim& claim);
    void release(const Claim& claim, bool failed);
    void closeLocked(std::unique_lock<std::mutex>& lock);

    std::unique_ptr<HidTransport> mTransport;
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = false;
    bool mClosing = false;
    int mCallsInside = 0;
    std::uint64_t mGeneration = 0;
};
