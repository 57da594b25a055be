// Every strip stores on every dial step; in working mode 0 each step rewrites
// the whole workspace file. A mode page opens its workspace at every switch
// and at every connection.

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "mainwindow/MainWindow_R74.h"

#include "CallgrindSpan.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class BenchObserver : public WorkspaceObserver
{
public:
    using WorkspaceObserver::WorkspaceObserver;
    void loadFromWorkspace() override { }
};

} // namespace

// One edit in mode 0: the value stored, then the turn of the event loop that
// writes the file anew (staged, read back, compared, renamed).
static void BM_AutoSaveEdit(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("R74_Live_Bench.ini");
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    subject.createFile(file, "R74_Live");
    {
        QSettings settings(file, QSettings::IniFormat);
        for (int key = 0; key < state.range(0); ++key)
            settings.setValue(QString("Strip_%1/Key%2").arg(key / 20).arg(key % 20), key);
    }
    BenchObserver observer("Strip_0");
    subject.addObserver(&observer);
    subject.modifyFile(file, 0);
    int value = 0;
    for (auto _ : state) {
        observer.saveValue("Key0", ++value);
        QCoreApplication::processEvents();
    }
    subject.removeObserver(&observer);
    state.counters["keys"] = double(state.range(0));
}
BENCHMARK(BM_AutoSaveEdit)->Arg(2000)->Unit(benchmark::kMillisecond);

// ---- A mode page's own workspace ------------------------------------------------

namespace {

// A window on the page of range 0, its workspace open as the page opened it.
struct PageWorkspace
{
    MainWindow_R74 window;
    WorkspaceSubject& subject = WorkspaceSubject::instance();
    QString name;

    explicit PageWorkspace(int page)
    {
        QSettings().setValue("AutoCheckForUpdates", false);
        window.setPage(page);
        QCoreApplication::processEvents();
        name = QFileInfo(subject.currentFile()).completeBaseName().mid(subject.filePrefix().size());
    }

    void report(benchmark::State& state) const
    {
        QSettings file(subject.currentFile(), QSettings::IniFormat);
        state.counters["observers"] = double(window.observerList(window.mode()).size());
        state.counters["keys"] = double(file.allKeys().size());
    }
};

} // namespace

// Opening the page's workspace again: every observer loads its values and
// queues its reports to the device; the turn of the event loop after it writes
// what the load stored (mode 0).
static void BM_PageWorkspaceReload(benchmark::State& state)
{
    PageWorkspace page(int(state.range(0)));
    const int mode = page.subject.workingMode();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        page.subject.modifyWorkspace(page.name, mode);
        QCoreApplication::processEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    page.report(state);
}
BENCHMARK(BM_PageWorkspaceReload)->ArgName("page")->DenseRange(2, 5)->Unit(benchmark::kMillisecond);
// Under callgrind with --instr-atstart=no, which counts the reloads only.
BENCHMARK(BM_PageWorkspaceReload)->ArgName("page")->DenseRange(2, 5)->Iterations(20);

// The same reload of a workspace the page saved itself: every group is there
// already, so the load stores nothing new.
static void BM_SavedWorkspaceReload(benchmark::State& state)
{
    PageWorkspace page(int(state.range(0)));
    const int mode = page.subject.workingMode();
    page.subject.saveWorkspace();
    page.subject.modifyWorkspace(page.name, mode);
    QCoreApplication::processEvents();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        page.subject.modifyWorkspace(page.name, mode);
        QCoreApplication::processEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    page.report(state);
}
BENCHMARK(BM_SavedWorkspaceReload)->ArgName("page")->DenseRange(2, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedWorkspaceReload)->ArgName("page")->DenseRange(2, 5)->Iterations(20);

// One strip value stored in mode 0 on the page's whole workspace, and the turn
// of the event loop that writes the file anew.
static void BM_PageWorkspaceEdit(benchmark::State& state)
{
    PageWorkspace page(int(state.range(0)));
    page.subject.modifyWorkspace(page.name, 0);
    QCoreApplication::processEvents();
    WorkspaceObserver* strip = page.window.observerList(page.window.mode()).value(0);
    QSettings file(page.subject.currentFile(), QSettings::IniFormat);
    file.beginGroup(strip ? strip->groupName() : QString());
    const QStringList keys = file.childKeys();
    if (!strip || keys.isEmpty()) {
        state.SkipWithError("the page's first observer keeps no value");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        strip->saveValue(keys.first(), ++value % 2);
        QCoreApplication::processEvents();
    }
    page.report(state);
}
// The Easy page's workspace is a fresh one for every visit, without edits kept.
BENCHMARK(BM_PageWorkspaceEdit)->ArgName("page")->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
