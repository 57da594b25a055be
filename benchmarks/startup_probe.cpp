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

#include "MapWatch.h"
#include "Median.h"
#include "ProbedProgram.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = MapWatch::Clock;

struct Run
{
    double mappedMs = -1;
    long rssKb = -1;
    int windowsMapped = 0;
};

Run runOnce(MapWatch& maps, const std::string& program, double settleSeconds, bool connect)
{
    maps.forget(); // forget earlier events
    Run run;
    ProbedProgram probed;
    const auto start = Clock::now();
    ProbedProgram::Start how;
    how.connect = connect;
    if (!probed.start(program, how)) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return {};
    }
    run.windowsMapped = maps.count(start + std::chrono::seconds(10), 1);
    if (run.windowsMapped > 0)
        run.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (settleSeconds > 0) {
        const auto settled = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settleSeconds));
        run.windowsMapped += maps.count(settled, 0);
        run.rssKb = probed.residentKb();
    }
    return run;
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
    MapWatch maps;
    if (!maps.isOpen()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }

    std::vector<Run> program, reference;
    for (int i = 0; i < runs; ++i) {
        program.push_back(runOnce(maps, programs[0], settle, connect));
        reference.push_back(runOnce(maps, programs[1], settle, false));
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
    return 0;
}
