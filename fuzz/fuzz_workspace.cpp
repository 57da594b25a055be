// A workspace file through verification, import and opening in both working
// modes. Built-in checks: a file that verifies imports and opens; after a
// program export, a changed value fails verification.

#include "FuzzSupport.h"

#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

#include <QFileInfo>
#include <QSettings>

namespace {

class Observer : public WorkspaceObserver
{
public:
    Observer()
        : WorkspaceObserver(QStringLiteral("Input_IN1"))
    {
    }
    void loadFromWorkspace() override { loadValue("Gain"); }
};

WorkspaceSubject& subject()
{
    static Observer observer;
    static WorkspaceSubject& store = [] () -> WorkspaceSubject& {
        WorkspaceSubject& s = WorkspaceSubject::instance();
        s.setWorkspaceInfo("R74", fuzz::folder().filePath("Workspace"), "R74_Live_");
        s.addObserver(&observer);
        return s;
    }();
    return store;
}

QString workspacePath(const QString& name)
{
    return fuzz::folder().filePath("Workspace/R74_Live_" + name + ".ini");
}

// Changes the first covered value of the file and says whether it still verifies.
bool changedStillVerifies(const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString& key : keys) {
        if (key.count(u'/') != 1 || key.endsWith(QLatin1String("/ExportCheckSum")) || key.startsWith(QLatin1String("ConfigFileHeader/")))
            continue;
        settings.setValue(key, WorkspaceChecksum::valueBytes(settings.value(key)) == "0" ? "1" : "0");
        settings.sync();
        return subject().verifyFile(file);
    }
    return false;
}

} // namespace

#ifdef QUORVIX_LIBFUZZER
// An input costs a few milliseconds, and the sanitizers' bookkeeping would be
// most of it. libFuzzer's leak check after an input scans the whole heap, and
// every input leaves the INI store's cache changed, so it would run after
// each: it is off by default here (a -detect_leaks=1 given later wins). The
// leak check at the end of the run still covers every input run, and the
// replay in the test build checks the seeds and regressions one by one.
// AddressSanitizer's quarantine of freed memory is kept to some inputs' worth:
// with the default the allocator maps fresh pages for nearly every allocation.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

namespace {

void leakCheckAtEndOnly(int* argc, char*** argv)
{
    static std::vector<char*> arguments;
    static char flag[] = "-detect_leaks=0";
    arguments.assign(*argv, *argv + *argc + 1);
    arguments.insert(arguments.begin() + 1, flag);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
}

} // namespace
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
#ifdef QUORVIX_LIBFUZZER
    leakCheckAtEndOnly(argc, argv);
#endif
    fuzz::initialise(argc, argv);
    subject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WorkspaceSubject& store = subject();
    const QString file = fuzz::writeFile(fuzz::bytes(data, size), ".ini");
    store.removeWorkspace("Imported");
    if (store.verifyFile(file)) {
        store.importWorkspace(file, "Imported");
        FUZZ_REQUIRE(QFileInfo::exists(workspacePath("Imported")));
        store.modifyWorkspace("Imported", 1);
        FUZZ_REQUIRE(store.isOpen());
    }
    // The input as a workspace of its own, opened, edited and exported.
    const QString own = workspacePath("Input");
    QFile::remove(own);
    QFile::copy(file, own);
    for (int mode : { 0, 1 }) {
        store.modifyWorkspace("Input", mode);
        if (store.isOpen()) {
            store.observers().first()->saveValue("Gain", 5);
            const QString exported = fuzz::folder().filePath("exported.ini");
            QFile::remove(exported);
            store.exportWorkspace(exported, QString());
            if (QFileInfo::exists(exported)) {
                FUZZ_REQUIRE(store.verifyFile(exported));
                FUZZ_REQUIRE(!changedStillVerifies(exported));
            }
        }
    }
    QFile::remove(file);
    return 0;
}
