#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A program a probe starts with a home of its own (HOME, XDG folders, TMPDIR
// in a fresh temporary folder), read from /proc while it runs, and stopped as
// the session stops it. The home goes with the object.
class ProbedProgram
{
public:
    struct Start
    {
        // Settings a user's program has after its first run, without the
        // update check, so that it goes on to the (simulated) R74.
        bool connect = false;
        // The mode the simulated R74 answers with (1 Mobile, 2 Live
        // streaming, 3 Pro audio; 0 its default) and the page remembered for
        // the Live streaming mode (3 Live, 4 Easy; 0 none).
        int deviceMode = 0;
        int rememberedPage = 0;
    };

    ProbedProgram() = default;
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram&) = delete;
    ProbedProgram& operator=(const ProbedProgram&) = delete;

    bool start(const std::string& program, const Start& how);
    // Ends it with SIGTERM and waits; the exit status as waitpid gives it.
    int stop();

    pid_t pid() const { return mPid; }
    // VmRSS in KiB, -1 when it cannot be read.
    long residentKb() const;
    // A line of /proc/PID/status in KiB ("VmRSS", "RssAnon", "RssFile",
    // "RssShmem"), -1 when it cannot be read.
    long statusKb(const std::string& name) const;
    // CPU time in seconds of the main (GUI) thread and of the whole process.
    double guiThreadCpuSeconds() const;
    double processCpuSeconds() const;

private:
    bool makeHome(const Start& how);
    std::vector<std::string> environment() const;

    std::string mHome;
    pid_t mPid = 0;
};
