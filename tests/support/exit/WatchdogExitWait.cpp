// Linked into every test program of a sanitizer build.
//
// QtTest's watchdog thread ends at the close of the test run, just before the
// program exits. Its per-thread data is released by a thread-exit handler that
// runs after the sanitizer has already stopped following that thread, so when
// the process reaches the leak check first (on a loaded machine it sometimes
// does), the data is reported as leaked although Qt frees it a moment later.
// Waiting at exit until the thread is really gone closes that window.

#include <chrono>
#include <dirent.h>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr const char* WatchdogThreadName = "QtTest Watchdog";
constexpr auto Patience = std::chrono::seconds(5);

bool watchdogThreadExists()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        if (std::getline(comm, name) && name == WatchdogThreadName) {
            found = true;
            break;
        }
    }
    closedir(tasks);
    return found;
}

struct WatchdogExitWait {
    ~WatchdogExitWait()
    {
        const auto giveUp = std::chrono::steady_clock::now() + Patience;
        while (watchdogThreadExists() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

const WatchdogExitWait waitAtExit;

} // namespace
