// The real program on each mode page of its main window, connected to the
// simulated R74 with the device's own level stream: after the main window is
// mapped and a settling time, the CPU time of the GUI thread (and of the whole
// program) over a span of wall time as a share of one core, and the resident
// memory (VmRSS, with its anonymous and file-backed parts) at its end. Runs go through the pages in turn, so that all
// see the same load; medians per page.
//
//   quorvix_page_probe [--runs N] [--settle SECONDS] [--seconds SECONDS] [--pages 2,3,4,5] PROGRAM
//
// Pages: 2 Mobile, 3 Live, 4 Easy, 5 Pro. benchmarks/pages.sh runs it under a
// virtual X server.

#include "MapWatch.h"
#include "Median.h"
#include "ProbedProgram.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = MapWatch::Clock;

struct Run
{
    double guiPercent = -1;
    double processPercent = -1;
    double residentMiB = -1;
    double anonymousMiB = -1;
    double fileMiB = -1;
};

// The device's mode and the remembered page that bring the window up on a page.
ProbedProgram::Start startOnPage(int page)
{
    ProbedProgram::Start how;
    how.connect = true;
    how.deviceMode = page == 2 ? 1 : (page == 5 ? 3 : 2);
    how.rememberedPage = page == 4 ? 4 : 3;
    return how;
}

void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The start window is mapped first, the main window second.
Run runOnce(MapWatch& maps, const std::string& program, int page, double settle, double seconds)
{
    maps.forget();
    ProbedProgram probed;
    if (!probed.start(program, startOnPage(page))) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return {};
    }
    if (maps.count(Clock::now() + std::chrono::seconds(120), 2) < 2) {
        std::fprintf(stderr, "page %d: the main window was never mapped\n", page);
        return {};
    }
    sleepFor(settle);
    const double guiStart = probed.guiThreadCpuSeconds();
    const double processStart = probed.processCpuSeconds();
    const auto wallStart = Clock::now();
    sleepFor(seconds);
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    Run run;
    run.guiPercent = 100.0 * (probed.guiThreadCpuSeconds() - guiStart) / wall;
    run.processPercent = 100.0 * (probed.processCpuSeconds() - processStart) / wall;
    run.residentMiB = double(probed.residentKb()) / 1024.0;
    run.anonymousMiB = double(probed.statusKb("RssAnon")) / 1024.0;
    run.fileMiB = double(probed.statusKb("RssFile")) / 1024.0;
    return run;
}

std::vector<int> pageList(const std::string& text)
{
    std::vector<int> pages;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ','))
        pages.push_back(std::atoi(item.c_str()));
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    // Options are "--name value" pairs; the one other argument is the program.
    std::map<std::string, std::string> options { { "--runs", "5" }, { "--settle", "2" }, { "--seconds", "10" },
        { "--pages", "2,3,4,5" } };
    std::string program;
    for (int i = 1; i < argc; ++i) {
        if (options.count(argv[i]) && i + 1 < argc) {
            options[argv[i]] = argv[i + 1];
            ++i;
        } else {
            program = argv[i];
        }
    }
    const int runs = std::atoi(options["--runs"].c_str());
    const double settle = std::atof(options["--settle"].c_str());
    const double seconds = std::atof(options["--seconds"].c_str());
    const std::vector<int> pages = pageList(options["--pages"]);
    const bool pagesValid = !pages.empty()
        && std::all_of(pages.begin(), pages.end(), [](int page) { return page >= 2 && page <= 5; });
    if (program.empty() || runs < 1 || seconds <= 0 || !pagesValid) {
        std::fprintf(stderr, "usage: %s [--runs N] [--settle SECONDS] [--seconds SECONDS] [--pages 2,3,4,5] PROGRAM\n",
            argv[0]);
        return 2;
    }
    MapWatch maps;
    if (!maps.isOpen()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }

    std::map<int, std::vector<Run>> results;
    for (int i = 0; i < runs; ++i) {
        for (int page : pages) {
            const Run run = runOnce(maps, program, page, settle, seconds);
            std::printf("run %d page %d: GUI thread %.2f %%, process %.2f %%, VmRSS %.1f MiB (anonymous %.1f, file %.1f)\n",
                i + 1, page, run.guiPercent, run.processPercent, run.residentMiB, run.anonymousMiB, run.fileMiB);
            std::fflush(stdout);
            results[page].push_back(run);
        }
    }
    std::printf("medians of %d runs, %.0f s each after %.0f s settling (CPU of one core):\n", runs, seconds, settle);
    for (int page : pages) {
        std::vector<double> gui, process, resident, anonymous, file;
        for (const Run& run : results[page]) {
            gui.push_back(run.guiPercent);
            process.push_back(run.processPercent);
            resident.push_back(run.residentMiB);
            anonymous.push_back(run.anonymousMiB);
            file.push_back(run.fileMiB);
        }
        std::printf("page %d  GUI thread %6.2f %%  process %6.2f %%  VmRSS %6.1f MiB  anonymous %6.1f  file %6.1f\n",
            page, median(gui), median(process), median(resident), median(anonymous), median(file));
    }
    return 0;
}
