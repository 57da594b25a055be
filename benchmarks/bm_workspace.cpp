// Every strip stores on every dial step; in working mode 0 each step rewrites
// the whole workspace file.

#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

#include <QCoreApplication>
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
