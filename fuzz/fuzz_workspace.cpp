// A workspace file through verification, import and opening in both working
// modes. The input's first byte picks one of three operations on the rest of
// it, the file (by its value modulo 3, so the digits '0', '1' and '2' keep a
// seed readable):
//   0  verified and imported: a file that verifies imports and opens;
//   1  opened as a workspace of its own in working mode 0, edited and exported:
//      the export verifies, and with a value changed it fails verification;
//   2  the same in working mode 1.
// One operation per input keeps an input cheap, and each check is reached by
// the inputs that pick it.

#include "FuzzSupport.h"

#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceFiles.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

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
        QDir().mkpath(fuzz::folder().filePath("Workspace"));
        s.addObserver(&observer);
        return s;
    }();
    return store;
}

QString workspacePath(const QString& name)
{
    return fuzz::folder().filePath("Workspace/R74_Live_" + name + ".ini");
}

bool isCovered(const QString& key)
{
    return key.count(u'/') == 1 && !key.endsWith(QLatin1String("/ExportCheckSum")) && !key.startsWith(QLatin1String("ConfigFileHeader/"));
}

// A name the INI store writes as it stands: no character it escapes, and not
// the name its root section takes.
bool isWrittenAsIs(QStringView name)
{
    const auto plain = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-' || c == u'.';
    };
    return !name.isEmpty() && name.compare(u"General", Qt::CaseInsensitive) != 0 && std::all_of(name.begin(), name.end(), plain);
}

// A copy of file, under a fresh name, with key set to value: the INI store
// merges a section given twice, the later line winning. A plain write, where
// the INI store's own would lock, stage and sync a whole file. Empty when the
// key's name would need the store's escaping.
QString changedCopy(const QString& file, const QString& key, const QByteArray& value)
{
    const qsizetype slash = key.indexOf(u'/');
    if (!isWrittenAsIs(QStringView(key).left(slash)) || !isWrittenAsIs(QStringView(key).mid(slash + 1)))
        return QString();
    QFile original(file);
    FUZZ_REQUIRE(original.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    const QByteArray section = "\n[" + key.left(slash).toLatin1() + "]\n" + key.mid(slash + 1).toLatin1() + '=' + value + '\n';
    return fuzz::writeFile(original.readAll() + section, ".ini");
}

// Changes the first covered value of the settings' file and says whether the
// file so changed still verifies.
bool changedStillVerifies(QSettings& settings)
{
    const QString file = settings.fileName();
    const QStringList keys = settings.allKeys();
    const auto covered = std::find_if(keys.begin(), keys.end(), isCovered);
    if (covered == keys.end())
        return false;
    const QString& key = *covered;
    const QByteArray value = WorkspaceChecksum::valueBytes(settings.value(key)) == "0" ? "1" : "0";
    const QString copy = changedCopy(file, key, value);
    if (copy.isEmpty()) {
        settings.setValue(key, QString::fromLatin1(value));
        settings.sync();
        return subject().verifyFile(file);
    }
    // Changed in that one value and nothing else, as a rewrite would be.
    QSettings changed(copy, QSettings::IniFormat);
    FUZZ_REQUIRE(changed.allKeys() == keys);
    FUZZ_REQUIRE(WorkspaceChecksum::valueBytes(changed.value(key)) == value);
    const bool verifies = subject().verifyFile(copy);
    WorkspaceFiles::remove(changed);
    return verifies;
}

void verifyAndImport(const QByteArray& content)
{
    WorkspaceSubject& store = subject();
    // A fresh name: the INI store caches files by path.
    const QString file = fuzz::writeFile(content, ".ini");
    if (store.verifyFile(file)) {
        store.removeWorkspace("Imported");
        store.importWorkspace(file, "Imported");
        FUZZ_REQUIRE(QFileInfo::exists(workspacePath("Imported")));
        store.modifyWorkspace("Imported", 1);
        FUZZ_REQUIRE(store.isOpen());
    }
    WorkspaceFiles::remove(file);
}

// The file as the workspace "Input", opened, edited and exported.
void openEditAndExport(const QByteArray& content, int mode)
{
    WorkspaceSubject& store = subject();
    const QString own = workspacePath("Input");
    // Removed through the store's own way, so that the INI store forgets the
    // last input's content even if this one has its size and time stamp.
    WorkspaceFiles::remove(own);
    fuzz::writeFileAt(own, content);
    store.modifyWorkspace("Input", mode);
    if (!store.isOpen())
        return;
    store.observers().first()->saveValue("Gain", 5);
    const QString exported = fuzz::folder().filePath("exported.ini");
    store.exportWorkspace(exported, QString());
    if (!QFileInfo::exists(exported))
        return;
    FUZZ_REQUIRE(store.verifyFile(exported));
    QSettings settings(exported, QSettings::IniFormat);
    // The edit reached the export, whatever the file held before.
    FUZZ_REQUIRE(WorkspaceChecksum::valueBytes(settings.value("Input_IN1/Gain")) == "5");
    FUZZ_REQUIRE(!changedStillVerifies(settings));
    // Gone, and forgotten by the INI store, before the next input.
    WorkspaceFiles::remove(settings);
}

} // namespace

#ifdef QUORVIX_LIBFUZZER
// An input costs a few milliseconds, and the sanitizers' bookkeeping would be
// most of it. AddressSanitizer's options, each overridden by ASAN_OPTIONS:
// - the quarantine of freed memory holds 1 MB, the frees of two or three
//   inputs (an input frees about 400 KB in some 2,000 blocks), so a use after
//   free within an input or into the ones before still shows; a larger one
//   makes the allocator hand out memory long out of the processor's cache,
//   and 4 MB ran some tenth slower;
// - an allocation keeps two frames of its call stack, the allocator and its
//   caller. Qt is built without frame pointers, so deeper frames are whatever
//   the stack holds: nearly every allocation made a new stack record, and the
//   record table grew and slowed with every input. A report shows two frames
//   of each allocation; replay the input with ASAN_OPTIONS=malloc_context_size=30
//   (or in the test build) for the whole stacks;
// - freed memory stays mapped, rather than handed back and faulted in again.
// libFuzzer's leak check after an input runs when the input made more blocks
// than it freed. An input leaves the INI store's cache as it found it, but for
// the workspace it leaves open (its file and its private copy), which the next
// input replaces: an input that opens a larger workspace than the last runs
// twice, and the leak check proper (a scan of the whole heap) runs only if the
// second run still keeps blocks.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=1:malloc_context_size=2:allocator_release_to_os_interval_ms=-1";
}
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    subject();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray content = fuzz::bytes(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        verifyAndImport(content);
        break;
    default:
        openEditAndExport(content, data[0] % 3 - 1);
        break;
    }
    // What the program's event loop would run next: the store's queued write
    // of an edit in mode 0.
    QCoreApplication::sendPostedEvents();
    return 0;
}
