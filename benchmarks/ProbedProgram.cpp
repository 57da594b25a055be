/*
 * Runs a program under measurement in a throwaway home and reads its memory and CPU use from
 * /proc. start() builds the home, derives the child's environment from it and spawns the program;
 * the readers then look up /proc by the process ID that start() stored. stop() ends the child and
 * clears that ID, so figures must be read before it.
 */
#include "ProbedProgram.h"

#include "app/AppSettingsSubject.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// utime plus stime of a /proc stat file (the 14th and 15th field; the
// command name in parentheses may hold spaces).
double statCpuSeconds(const std::string& path)
{
    std::ifstream stat(path);
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The last ')' ends the command name, and two characters on begins field 3, hence the loop's
    // first index. In "7 (a b) S 1 ..." the first field read is "S".
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long ticks = 0;
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index >= 14)
            ticks += std::stoull(field);
    }
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

// CPU time of one thread from its schedstat (nanoseconds on the CPU), or from
// its stat (clock ticks) where the kernel keeps no schedstat.
double threadCpuSeconds(pid_t pid, pid_t tid)
{
    const std::string task = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid);
    std::ifstream schedstat(task + "/schedstat");
    unsigned long long nanoseconds = 0;
    if (schedstat >> nanoseconds)
        return double(nanoseconds) / 1e9;
    return statCpuSeconds(task + "/stat");
}

} // namespace

ProbedProgram::~ProbedProgram()
{
    // The child has to be gone before its home is deleted, or it could still write there.
    if (mPid > 0)
        stop();
    if (!mHome.empty())
        std::system(("rm -rf '" + mHome + "'").c_str());
}

bool ProbedProgram::makeHome(const Start& how)
{
    char home[] = "/tmp/quorvix-probe-XXXXXX";
    if (!mkdtemp(home))
        return false;
    // Stored before the steps that can fail, so the destructor also removes a half-built home.
    mHome = home;
    // mkdir makes one level at a time, so "/config" must precede "/config/CALVANE".
    for (const char* sub : { "/config", "/config/CALVANE", "/data", "/cache", "/tmp" })
        mkdir((mHome + sub).c_str(), 0700);
    if (how.connect) {
        // Without the reset mark the program would empty the file at start.
        std::ofstream settings(mHome + "/config/CALVANE/Quorvix.conf");
        settings << "[General]\nResetFlag=" << AppSettingsSubject::ResetGeneration
                 << "\nAutoCheckForUpdates=false\n";
        if (how.rememberedPage > 0)
            settings << "\n[R74]\nPageID=" << how.rememberedPage << "\n";
        if (!settings)
            return false;
    }
    if (how.deviceMode > 0) {
        std::ofstream scenario(mHome + "/scenario.json");
        scenario << "{ \"devices\": [ { \"name\": \"R74\", \"mode\": " << how.deviceMode << " } ] }\n";
        if (!scenario)
            return false;
    }
    return true;
}

std::vector<std::string> ProbedProgram::environment() const
{
    const std::vector<std::string> replaced = { "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
        "XDG_RUNTIME_DIR=", "TMPDIR=", "QUORVIX_R74SIM_SCENARIO=" };
    std::vector<std::string> result;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        // The '=' in each name and the match at position 0 keep lookalikes: "HOME=" drops neither
        // "HOMEPAGE=x" nor "XDG_CONFIG_HOME=x".
        const bool isReplaced = std::any_of(replaced.begin(), replaced.end(),
            [&entry](const std::string& name) { return entry.rfind(name, 0) == 0; });
        if (!isReplaced)
            result.push_back(entry);
    }
    result.push_back("HOME=" + mHome);
    result.push_back("XDG_CONFIG_HOME=" + mHome + "/config");
    result.push_back("XDG_DATA_HOME=" + mHome + "/data");
    result.push_back("XDG_CACHE_HOME=" + mHome + "/cache");
    result.push_back("XDG_RUNTIME_DIR=" + mHome + "/runtime");
    result.push_back("TMPDIR=" + mHome + "/tmp");
    // The file exists only when makeHome() was given a device mode; otherwise the child gets no
    // scenario variable, not even an inherited one.
    std::ifstream scenario(mHome + "/scenario.json");
    if (scenario)
        result.push_back("QUORVIX_R74SIM_SCENARIO=" + mHome + "/scenario.json");
    return result;
}

bool ProbedProgram::start(const std::string& program, const Start& how)
{
    if (mPid > 0 || !makeHome(how))
        return false;
    std::vector<std::string> variables = environment();
    std::vector<char*> envp;
    // envp points into the strings of variables, which must stay unchanged until posix_spawn
    // returns.
    for (std::string& entry : variables)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string programCopy = program;
    char* argv[] = { programCopy.data(), nullptr };
    return posix_spawn(&mPid, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0;
}

int ProbedProgram::stop()
{
    if (mPid <= 0)
        return -1;
    kill(mPid, SIGTERM);
    int status = 0;
    // Blocks until the child exits, however long it takes. The status is still encoded: exit code
    // 3 arrives as 768.
    waitpid(mPid, &status, 0);
    // Keeps a second stop() or the destructor from signalling an ID the kernel may have reused.
    mPid = 0;
    return status;
}

long ProbedProgram::residentKb() const
{
    return statusKb("VmRSS");
}

long ProbedProgram::statusKb(const std::string& name) const
{
    std::ifstream status("/proc/" + std::to_string(mPid) + "/status");
    const std::string prefix = name + ':';
    std::string line;
    while (std::getline(status, line)) {
        // atol skips the blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size());
    }
    return -1;
}

double ProbedProgram::guiThreadCpuSeconds() const
{
    // On Linux the main thread's ID equals the process ID.
    return threadCpuSeconds(mPid, mPid);
}

double ProbedProgram::processCpuSeconds() const
{
    // Counted in clock ticks, so at 100 per second it moves in steps of 10 ms.
    return statCpuSeconds("/proc/" + std::to_string(mPid) + "/stat");
}
