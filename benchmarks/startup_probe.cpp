// Start-up of the program beside a one-label Qt window, under the same X
// server: each run starts one of them with a fresh home, waits for its first
// window to be mapped and stops it. The two are started alternately so that
// both see the same load. With --settle it also reads the resident memory
// (VmRSS) once the program has been idle that long, and how many windows
// were mapped by then. With --connect the program's settings file is written
// beforehand so that it keeps its settings and makes no update check, and
// goes on from the start window to the (simulated) R74.
//
//   quorvix_startup_probe [--runs N] [--settle SECONDS] [--connect] PROGRAM REFERENCE
//
// benchmarks/startup.sh runs it under a virtual X server.

#include "app/AppSettingsSubject.h"

#include <X11/Xlib.h>

#include <spawn.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run
{
    double mappedMs = -1;
    long rssKb = -1;
    int windowsMapped = 0;
};

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

std::vector<std::string> freshEnvironment(const std::string& home)
{
    const std::vector<std::string> replaced = { "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
        "XDG_RUNTIME_DIR=", "TMPDIR=" };
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        const bool isReplaced = std::any_of(replaced.begin(), replaced.end(),
            [&entry](const std::string& name) { return entry.rfind(name, 0) == 0; });
        if (!isReplaced)
            environment.push_back(entry);
    }
    environment.push_back("HOME=" + home);
    environment.push_back("XDG_CONFIG_HOME=" + home + "/config");
    environment.push_back("XDG_DATA_HOME=" + home + "/data");
    environment.push_back("XDG_CACHE_HOME=" + home + "/cache");
    environment.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
    environment.push_back("TMPDIR=" + home + "/tmp");
    return environment;
}

// The settings a user's program has after its first run, without the update
// check: a file without the reset mark would be emptied at start.
bool seedSettings(const std::string& configDir)
{
    const std::string folder = configDir + "/CALVANE";
    mkdir(folder.c_str(), 0700);
    std::ofstream file(folder + "/Quorvix.conf");
    file << "[General]\nResetFlag=" << AppSettingsSubject::ResetGeneration << "\nAutoCheckForUpdates=false\n";
    return bool(file);
}

// Counts MapNotify events on the root window until the first one, or until
// the deadline when untilDeadline is set.
int countMaps(Display* display, Clock::time_point deadline, bool untilDeadline)
{
    const int fd = ConnectionNumber(display);
    int maps = 0;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && ++maps == 1 && !untilDeadline)
                return maps;
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval timeout { 0, 100000 };
        select(fd + 1, &set, nullptr, nullptr, &timeout);
    }
    return maps;
}

Run runOnce(Display* display, const std::string& program, double settleSeconds, bool connect)
{
    char home[] = "/tmp/quorvix-startup-XXXXXX";
    if (!mkdtemp(home))
        return {};
    const std::string homeDir = home;
    for (const char* sub : { "/config", "/data", "/cache", "/tmp" })
        mkdir((homeDir + sub).c_str(), 0700);
    if (connect && !seedSettings(homeDir + "/config"))
        return {};

    std::vector<std::string> environment = freshEnvironment(homeDir);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programCopy = program;
    char* argv[] = { programCopy.data(), nullptr };

    XSync(display, True); // forget earlier events
    Run run;
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return {};
    }
    run.windowsMapped = countMaps(display, start + std::chrono::seconds(10), false);
    if (run.windowsMapped > 0)
        run.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (settleSeconds > 0) {
        const auto settled = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settleSeconds));
        run.windowsMapped += countMaps(display, settled, true);
        run.rssKb = residentKb(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::system(("rm -rf '" + homeDir + "'").c_str());
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? -1 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void report(const char* name, const std::vector<Run>& runs)
{
    std::vector<double> times, rss;
    std::vector<int> windows;
    std::printf("%-10s", name);
    for (const Run& run : runs) {
        std::printf(" %7.1f", run.mappedMs);
        times.push_back(run.mappedMs);
        if (run.rssKb >= 0)
            rss.push_back(double(run.rssKb));
        windows.push_back(run.windowsMapped);
    }
    std::printf("   median %7.1f ms", median(times));
    if (!rss.empty()) {
        std::printf("   VmRSS median %.1f MB, windows mapped by then:", median(rss) / 1024.0);
        for (int count : windows)
            std::printf(" %d", count);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    double settle = 0;
    bool connect = false;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (argument == "--settle" && i + 1 < argc)
            settle = std::atof(argv[++i]);
        else if (argument == "--connect")
            connect = true;
        else
            programs.push_back(argument);
    }
    if (programs.size() != 2 || runs < 1) {
        std::fprintf(stderr, "usage: %s [--runs N] [--settle SECONDS] [--connect] PROGRAM REFERENCE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Run> program, reference;
    for (int i = 0; i < runs; ++i) {
        program.push_back(runOnce(display, programs[0], settle, connect));
        reference.push_back(runOnce(display, programs[1], settle, false));
    }
    std::printf("window mapped after start, ms (%d runs each, alternating)\n", runs);
    report("program", program);
    report("reference", reference);
    std::vector<double> a, b;
    for (const Run& run : program)
        a.push_back(run.mappedMs);
    for (const Run& run : reference)
        b.push_back(run.mappedMs);
    std::printf("difference of the medians: %.1f ms\n", median(a) - median(b));
    XCloseDisplay(display);
    return 0;
}
