/*
 * Guards one transport with a mutex that is held for the bookkeeping but let go while a read or
 * write runs. Each transfer claims the transport, runs unlocked and then releases its claim. A
 * close turns new claims away, waits until no transfer is inside, closes the transport and raises
 * the generation, which ties a failure to the opening it happened on.
 */
#include "device/HidLink.h"

#include "device/HidapiTransport.h"

HidLink& HidLink::instance()
{
    static HidLink link;
    return link;
}

HidLink::HidLink()
    : mTransport(std::make_unique<HidapiTransport>())
{
}

HidLink::~HidLink()
{
    close();
}

void HidLink::setTransport(std::unique_ptr<HidTransport> transport)
{
    std::unique_lock lock(mMutex);
    closeLocked(lock);
    mTransport = transport ? std::move(transport) : std::make_unique<HidapiTransport>();
}

int HidLink::init()
{
    std::lock_guard lock(mMutex);
    return mTransport->init();
}

int HidLink::exit()
{
    std::unique_lock lock(mMutex);
    closeLocked(lock);
    return mTransport->exit();
}

bool HidLink::open(int vendorId, int productId)
{
    std::unique_lock lock(mMutex);
    closeLocked(lock);
    mOpen = mTransport->open(static_cast<unsigned short>(vendorId), static_cast<unsigned short>(productId));
    return mOpen;
}

int HidLink::read(unsigned char* data, std::size_t length)
{
    Claim hold;
    if (!claim(hold))
        return -1;
    const int result = hold.transport->read(data, length, ReadTimeoutMs);
    // A result of 0 is a read that timed out, so only a negative one closes the device.
    release(hold, result < 0);
    return result < 0 ? -1 : result;
}

int HidLink::write(const unsigned char* data, std::size_t length)
{
    Claim hold;
    if (!claim(hold))
        return -1;
    const int result = hold.transport->write(data, length);
    release(hold, result < 0);
    return result < 0 ? -1 : result;
}

void HidLink::close()
{
    std::unique_lock lock(mMutex);
    closeLocked(lock);
}

bool HidLink::isOpen() const
{
    std::lock_guard lock(mMutex);
    return mOpen && !mClosing;
}

// The generation counts closings, so while a device is open it names that
// opening; one is added so that no opening is named 0.
std::uint64_t HidLink::openDevice() const
{
    std::lock_guard lock(mMutex);
    return mOpen && !mClosing ? mGeneration + 1 : 0;
}

void HidLink::closeIfOpen(std::uint64_t device)
{
    std::unique_lock lock(mMutex);
    // The first opening is named 1; after one close the generation is 1 and the next opening is
    // named 2, so a holder of 1 no longer matches.
    if (device != 0 && mOpen && mGeneration + 1 == device)
        closeLocked(lock);
}

bool HidLink::claim(Claim& hold)
{
    std::lock_guard lock(mMutex);
    if (!mOpen || mClosing)
        return false;
    ++mCallsInside;
    hold = { mTransport.get(), mGeneration };
    return true;
}

void HidLink::release(const Claim& hold, bool failed)
{
    std::unique_lock lock(mMutex);
    // Counted down before closeLocked, which waits for zero and would otherwise wait for this very
    // call.
    --mCallsInside;
    mChanged.notify_all();
    if (failed && mOpen && mGeneration == hold.generation)
        closeLocked(lock);
}

// Called with the mutex held. When another thread is already closing, waits
// for it to finish instead of closing twice.
void HidLink::closeLocked(std::unique_lock<std::mutex>& lock)
{
    if (!mOpen)
        return;
    const std::uint64_t generation = mGeneration;
    if (mClosing) {
        // Waits on the generation rather than on mOpen, because another open may follow the close
        // before this thread wakes.
        mChanged.wait(lock, [&] { return mGeneration != generation; });
        return;
    }
    mClosing = true;
    // The wait lets go of the mutex so that the calls inside can reach release, while mClosing
    // keeps new ones out.
    mChanged.wait(lock, [&] { return mCallsInside == 0; });
    mTransport->close();
    mOpen = false;
    mClosing = false;
    ++mGeneration;
    mChanged.notify_all();
}
