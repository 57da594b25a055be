#pragma once

#include <atomic>

// Makes the end of a thread's run() visibly happen before what its owner does
// after QThread::wait. The wait itself orders them, but when the thread had
// already ended its synchronisation is invisible to ThreadSanitizer, which
// would then report the owner's teardown as a race with the thread.
class ThreadExitFence
{
public:
    void markExit() { mExited.store(true, std::memory_order_release); }
    void observeExit() const { static_cast<void>(mExited.load(std::memory_order_acquire)); }

private:
    std::atomic<bool> mExited { false };
};
