/*
 * Drives the WorkspaceSubject singleton through opening, editing, saving, exporting and importing
 * workspace files, and checks the files, the remembered settings, the signals and the warnings
 * that result. Each test starts in a fresh folder with the observers cleared; signals, and the
 * loads of observers given the log, are collected in mLog in the order they happen. The singleton
 * itself lives on from test to test, so the test that needs nothing opened yet stands first. Cases
 * that need a file size limit, another temporary folder or the end of a process run in a child
 * process, which enters childMain with a mode word and finds the workspace folder in an
 * environment variable.
 */
#include "app/WorkspaceChecksum.h"
#include "app/WorkspaceName.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "support/ChildProcess.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// A workspace's file is this prefix, its name and ".ini": "Show" is kept in R74_Mble_Show.ini.
// Without the last underscore it is the device name expected in the file's header, and with
// "Workspace" appended it is the settings key that remembers the last workspace opened.
const QString kPrefix = QStringLiteral("R74_Mble_");
// Carries the parent's workspace folder to a child process, where childMain reads it.
const char* const kFolderVariable = "QUORVIX_TEST_WORKSPACE_FOLDER";
// In the layout the INI store writes, so that a file it rewrites unchanged keeps its bytes.
const QByteArray kOldHeader = "[ConfigFileHeader]\nCreateDate=2020-01-02 03:04:05\nCreateUser=someone\nDeviceName=R74_Mble\n\n";

// Stores its group's default at every load, as a strip of a group the
// workspace lacks does.
class DefaultingObserver : public WorkspaceObserver
{
public:
    using WorkspaceObserver::WorkspaceObserver;
    // Uses saveNewValue where an edit uses saveValue. The value can be read at once, but storing
    // it does not by itself get the working copy written.
    void loadFromWorkspace() override { saveNewValue("Volume", -10); }
};

// Records its loads into a shared log, and what it read for "Gain".
class RecordingObserver : public WorkspaceObserver
{
public:
    // The log is borrowed and must outlive the observer. Without one, a load is recorded in
    // loadedGain alone.
    explicit RecordingObserver(const QString& group, QStringList* log = nullptr)
        : WorkspaceObserver(group)
        , mLog(log)
    {
    }
    void loadFromWorkspace() override
    {
        loadedGain = loadValue("Gain");
        if (mLog)
            *mLog << "load " + groupName();
    }
    // Invalid both before the first load and after a load that found no such key, so a test that
    // expects an invalid value needs other proof that a load took place.
    QVariant loadedGain;

private:
    QStringList* mLog;
};

// Makes the parent folder first, because tests lay out files before the subject has created its
// workspace folder. A failed or short write ends the run, as the test would otherwise go on with a
// broken fixture.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. Where the
// difference matters, tests ask QFileInfo::exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below a folder with its content: what "nothing changed" compares.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Folders are listed too. They cannot be opened as files and so appear with empty content,
    // which lets a newly made folder show up as a difference. Hidden entries are included so that
    // leftover staging files are noticed.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

// Reads the file through a settings object of its own, independent of the subject. Plain numbers
// come back from INI as text, hence the conversions at the callers.
QVariant stored(const QString& path, const QString& key)
{
    return QSettings(path, QSettings::IniFormat).value(key);
}

// Mode 0 edits the workspace file itself; mode 1 edits a private copy until the workspace is
// saved.
void addModeRows()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("in place") << 0;
    QTest::newRow("working copy") << 1;
}

WorkspaceSubject& subject()
{
    return WorkspaceSubject::instance();
}

// The workspace operations by name, so that tables can run each of them.
using Operation = std::function<void(const QString& name)>;
// The keys are spelled as the operations name themselves in their warnings, so tests build the
// expected message from the key. The two paths are captured by value and may be empty where just
// the keys are wanted.
QMap<QString, Operation> operationsByName(const QString& importFile, const QString& exportFile)
{
    return {
        { "createWorkspace", [](const QString& name) { subject().createWorkspace(name); } },
        { "removeWorkspace", [](const QString& name) { subject().removeWorkspace(name); } },
        { "modifyWorkspace", [](const QString& name) { subject().modifyWorkspace(name, 0); } },
        { "workspaceSaveAs", [](const QString& name) { subject().workspaceSaveAs(name); } },
        { "importWorkspace", [importFile](const QString& name) { subject().importWorkspace(importFile, name); } },
        { "exportWorkspace", [exportFile](const QString& name) { subject().exportWorkspace(exportFile, name); } },
    };
}

} // namespace

class TestWorkspaceSubject : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mRoot;
    // Each test's own files, and its workspace folder inside them.
    QString mArea;
    QString mFolder;
    // Counts the calls of init, which come once per data row, so that rows of one function get
    // different folders.
    int mRun = 0;
    QStringList mLog;
    QMetaObject::Connection mLogConnection;
    // Shared by the tests and registered by open(), since init clears the list each time. Its
    // group name and loadedGain carry over from one test to the next, so a test that renames it
    // must name it back.
    RecordingObserver mObserver { "Input_IN1" };

    QString pathOf(const QString& name) const { return mFolder + '/' + kPrefix + name + ".ini"; }
    // A file beside the workspace folder: part of a snapshot of mArea, but not of one of mFolder.
    // childMain builds the same paths from the folder it is given.
    QString outside(const QString& fileName) const { return QFileInfo(mFolder).path() + '/' + fileName; }

    // The header names this mode already, so opening has no reason to stamp it. Its date in 2020
    // and its user "someone" tell a header that was kept from one that was renewed.
    void writeWorkspace(const QString& name, const QByteArray& groups)
    {
        writeFile(pathOf(name), kOldHeader + groups);
    }

    // Writes a workspace holding the given groups (unless they are empty) and
    // opens it with the recording observer registered.
    void open(const QString& name, const QByteArray& groups, int mode)
    {
        if (!groups.isEmpty())
            writeWorkspace(name, groups);
        // Registered before the workspace is opened, because opening is what makes the observers
        // load. In the other order loadedGain would still hold an earlier test's value.
        subject().addObserver(&mObserver);
        subject().modifyWorkspace(name, mode);
    }

    // A verified export of a workspace holding the given groups.
    QString exportOf(const QString& name, const QByteArray& groups)
    {
        // The source workspace stays behind in the workspace folder. It is exported by name and
        // not opened, so the workspace that is open and the one remembered stay as they are.
        writeWorkspace(name, groups);
        const QString target = outside(name + ".R74_Mble");
        subject().exportWorkspace(target, name);
        return target;
    }

private slots:
    void init()
    {
        QVERIFY(mRoot.isValid());
        mArea = mRoot.filePath(QString("%1-%2").arg(QTest::currentTestFunction()).arg(++mRun));
        mFolder = mArea + "/Workspace/R74/Mble";
        // Needed before each test because some leave other information behind: one empties it,
        // others switch to the prefix "R74_Live_". Clearing the observers keeps an earlier test's
        // observers out of this test's loads.
        subject().clearObservers().setWorkspaceInfo("R74", mFolder, kPrefix);
        // Forgets the workspace that an earlier test opened, as the settings store is not inside
        // the test's own folder.
        QSettings().clear();
        mLog.clear();
        mLogConnection = connect(&subject(), &WorkspaceSubject::attributeChanged, this,
            [this](const QString& object, const QString& attribute, const QString& value) {
                mLog << QString("%1 %2=%3").arg(object, attribute, value);
            });
        // Makes an unexpected warning of the subject a failure. A message announced with
        // QTest::ignoreMessage takes precedence over this, so a test that expects a warning has to
        // announce it before the call.
        QTest::failOnWarning(QRegularExpression("WorkspaceSubject::"));
    }
    void cleanup()
    {
        // The subject outlives the test, so a connection left in place would enter the next test's
        // signals into the log twice.
        disconnect(mLogConnection);
    }

    // Runs first: nothing has been opened in this process yet.
    void observerBeforeAnyWorkspace()
    {
        RecordingObserver observer("Input_IN1");
        // With no workspace open the answer is 0, which differs from the invalid value that an
        // open workspace gives for a missing key. The store that follows is dropped: the value
        // reads as 0 again and no folder is made.
        QCOMPARE(observer.loadValue("Gain"), QVariant(0));
        subject().addObserver(&observer);
        observer.saveValue("Gain", 5);
        QCOMPARE(observer.loadValue("Gain"), QVariant(0));
        QVERIFY(!QFileInfo::exists(mFolder));
    }

    void callsBeforeInfoOnlyLog_data()
    {
        QTest::addColumn<QString>("operation");
        const QStringList operations { "createWorkspace", "removeWorkspace", "modifyWorkspace", "modifyWorkspacePreprocessing",
            "saveWorkspace", "clearWorkspace", "workspaceSaveAs", "importWorkspace", "exportWorkspace" };
        for (const QString& operation : operations)
            QTest::newRow(qPrintable(operation)) << operation;
    }
    void callsBeforeInfoOnlyLog()
    {
        QFETCH(QString, operation);
        const QString file = outside("Some.R74_Mble");
        // Gives the import a file that exists, so that a missing file can't be the reason why
        // nothing happens.
        writeFile(file, "[ConfigFileHeader]\nDeviceName=R74_Mble\n");
        const auto before = snapshot(mArea);
        // Takes back the information that init has set. The snapshot is taken before, so a file
        // touched by this call would be noticed as well.
        subject().setWorkspaceInfo(QString(), QString(), QString());
        QMap<QString, Operation> operations = operationsByName(file, outside("Out.R74_Mble"));
        // These three take no name and are therefore not in the shared table, which
        // refusedNamesTouchNoFile runs with bad names.
        operations.insert("modifyWorkspacePreprocessing", [](const QString&) { subject().modifyWorkspacePreprocessing(1); });
        operations.insert("saveWorkspace", [](const QString&) { subject().saveWorkspace(); });
        operations.insert("clearWorkspace", [](const QString&) { subject().clearWorkspace(); });

        // An announced message that does not arrive fails the test too, so this line also demands
        // the warning.
        QTest::ignoreMessage(QtWarningMsg, qPrintable("WorkspaceSubject::" + operation + " //workspace info is empty"));
        operations.value(operation)("Name");
        QCOMPARE(mLog, QStringList());
        QCOMPARE(snapshot(mArea), before);
        QVERIFY(QSettings().allKeys().isEmpty());
        QCOMPARE(subject().getWorkspaceList(), QStringList());
    }

    void openingANewName()
    {
        RecordingObserver first("Input_IN1", &mLog);
        RecordingObserver second("Mixer_PB12", &mLog);
        // The order of registration is the order of loading that the expected log below spells
        // out, between the two LoadSettings signals.
        subject().addObservers({ &first, &second });
        subject().modifyWorkspace("Fresh", 0);

        const QString path = pathOf("Fresh");
        const QStringList expected {
            "Workspace ModifyFile=" + path,
            "Workspace LoadSettings=1",
            "load Input_IN1",
            "load Mixer_PB12",
            "Workspace LoadSettings=0",
        };
        QCOMPARE(mLog, expected);
        QVERIFY(!first.loadedGain.isValid());
        // Opening a new name writes the device name and nothing else. The creation date and user
        // come from createWorkspace, not from here.
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys(), QStringList { "ConfigFileHeader/DeviceName" });
        QCOMPARE(stored(path, "ConfigFileHeader/DeviceName").toString(), QString("R74_Mble"));
        QCOMPARE(QSettings().value("R74/R74_Mble_Workspace").toString(), QString("Fresh"));
        QCOMPARE(subject().currentFile(), path);
        QCOMPARE(subject().workingFile(), path);
    }

    // Pages reopen their remembered workspace at every switch; the settings
    // store rewrites and syncs its whole file for each value it is given.
    void reopeningLeavesTheSettingsFileAlone_data()
    {
        QTest::addColumn<QByteArray>("remembered");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("the same workspace") << QByteArray("Show") << false;
        QTest::newRow("another workspace") << QByteArray("Other") << true;
        QTest::newRow("none") << QByteArray() << true;
    }
    void reopeningLeavesTheSettingsFileAlone()
    {
        QFETCH(QByteArray, remembered);
        QFETCH(bool, rewritten);
        const QString settingsFile = QSettings().fileName();
        const QByteArray byHand = "; written by hand\n";
        // Written directly, behind the settings store's back. QSettings drops comments when it
        // rewrites an INI file, so the first line shows afterwards whether the file was written
        // again.
        writeFile(settingsFile, remembered.isEmpty() ? byHand : byHand + "[R74]\nR74_Mble_Workspace=" + remembered + "\n");
        open("Show", "[Input_IN1]\nGain=3\n", 0);
        QCOMPARE(mObserver.loadedGain.toInt(), 3);
        QCOMPARE(QSettings().value("R74/R74_Mble_Workspace").toString(), QString("Show"));
        QCOMPARE(!readFile(settingsFile).startsWith(byHand), rewritten);
    }

    void openingLoadsStoredValues()
    {
        open("Show", "[Input_IN1]\nGain=12\n", 1);
        QCOMPARE(mObserver.loadedGain.toInt(), 12);
        // A key that the open workspace lacks reads as an invalid value, not as 0.
        QCOMPARE(mObserver.loadValue("Missing"), QVariant());
        // Opening stamps the header device name and keeps the rest.
        QCOMPARE(stored(pathOf("Show"), "ConfigFileHeader/CreateUser").toString(), QString("someone"));
    }

    // An observer reads and stores in the group of the name it has now.
    void valuesGoToTheGroupOfTheCurrentName()
    {
        open("Show", "[Input_IN1]\nGain=3\n[Input_IN2]\nGain=4\n", 1);
        mObserver.setGroupName("Input_IN2");
        // All values are read before the first comparison. A failing QCOMPARE leaves the function
        // at once, and the shared observer would then enter the later tests under the name
        // "Input_IN2".
        const QVariant renamedRead = mObserver.loadValue("Gain");
        mObserver.saveValue("Gain", 9);
        const QVariant renamedStored = mObserver.loadValue("Gain");
        mObserver.setGroupName("Input_IN1");
        QCOMPARE(renamedRead.toInt(), 4);
        QCOMPARE(renamedStored.toInt(), 9);
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 3);
    }

    // Opening writes the header device name only where it is missing or
    // names another mode; a file that already names this mode stays as it is.
    void openingStampsOnlyWhatNeedsIt_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QString>("warning");
        QTest::newRow("this mode") << QByteArray("DeviceName=R74_Mble\n") << false << QString();
        QTest::newRow("another mode") << QByteArray("DeviceName=R74_Live\n") << true << QString();
        QTest::newRow("no device name") << QByteArray() << true << "WorkspaceSubject::modifyWorkspace //file has no header";
    }
    void openingStampsOnlyWhatNeedsIt()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, rewritten);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const QString path = pathOf("Hand");
        // The leading comment is the witness again: it would not survive a rewrite by the INI
        // store. The comparison of the file's bytes below therefore shows whether opening wrote to
        // it.
        writeFile(path, "; written by hand\n[ConfigFileHeader]\nCreateUser=someone\n" + header + "\n[Input_IN1]\nGain=7\n");
        const QByteArray before = readFile(path);
        open("Hand", QByteArray(), 0);
        QCOMPARE(mObserver.loadedGain.toInt(), 7);
        QCOMPARE(readFile(path) != before, rewritten);
        QCOMPARE(stored(path, "ConfigFileHeader/DeviceName").toString(), QString("R74_Mble"));
        QCOMPARE(stored(path, "ConfigFileHeader/CreateUser").toString(), QString("someone"));
    }

    void modeZeroWritesThrough()
    {
        open("Live", QByteArray(), 0);
        mObserver.saveValue("Gain", 5);
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 5);
        // The value can be read back at once, but the file is written later from the event loop,
        // which QTRY_VERIFY keeps running while it waits.
        QTRY_VERIFY(readFile(pathOf("Live")).contains("[Input_IN1]\nGain=5\n"));
    }

    void modeOneKeepsChangesInThePrivateWorkingCopy()
    {
        open("Draft", "[Input_IN1]\nGain=1\n", 1);

        const QString path = pathOf("Draft");
        const QString working = subject().workingFile();
        // In mode 1 the signal names the working copy, not the workspace's own file.
        QCOMPARE(mLog.value(0), "Workspace ModifyFile=" + working);
        QCOMPARE(QFileInfo(working).fileName(), QFileInfo(path).fileName());
        const QFileInfo folder(QFileInfo(working).path());
        // The copy lies in a folder of its own below the temporary one. Since that folder admits
        // nobody but its owner, the copy can keep the workspace's file name without being open to
        // other users.
        QVERIFY(folder.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(folder.isDir());
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(folder.permissions() & others, QFile::Permissions());

        mObserver.saveValue("Gain", 7);
        QTRY_VERIFY(readFile(working).contains("Gain=7"));
        QVERIFY(readFile(path).contains("Gain=1"));
        // Saving copies at once, so the next line reads the file without waiting.
        subject().saveWorkspace();
        QVERIFY(readFile(path).contains("Gain=7"));

        // Opening another workspace drops what was not saved.
        mObserver.saveValue("Gain", 9);
        subject().modifyWorkspace("Other", 1);
        QVERIFY(!QFileInfo::exists(working));
        QVERIFY(readFile(path).contains("Gain=7"));
        // Opening again makes a new copy from the saved file: the observer loads the 7 that was
        // saved, not the 9 that was dropped.
        subject().modifyWorkspace("Draft", 1);
        QCOMPARE(mObserver.loadedGain.toInt(), 7);
    }

    // What a load stores is no edit: the working copy's file is written with
    // the next edit, not after every load.
    void aLoadsDefaultsReachTheWorkingCopyWithTheNextEdit()
    {
        DefaultingObserver defaults("Output_HP");
        subject().addObserver(&defaults);
        open("Fresh", "[Input_IN1]\nGain=1\n", 1);
        const QString working = subject().workingFile();
        const QByteArray copied = readFile(working);
        // Delivers whatever the load may have posted. If it had asked for a deferred write, the
        // file would change here and the comparison below would fail.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readFile(working), copied);
        QCOMPARE(defaults.loadValue("Volume").toInt(), -10);

        mObserver.saveValue("Gain", 5);
        QTRY_VERIFY(readFile(working).contains("Gain=5"));
        // One write carries everything the copy holds, so the default stored during the load goes
        // out together with the edited gain.
        QVERIFY(readFile(working).contains("[Output_HP]\nVolume=-10"));

        // A load again: the copy is the file's once more, and stays so.
        subject().modifyWorkspace("Fresh", 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readFile(working), copied);
        // Saves without an edit since the load. The default must still reach the workspace file,
        // although the copy's own file did not hold it a moment ago.
        subject().saveWorkspace();
        QCOMPARE(stored(pathOf("Fresh"), "Output_HP/Volume").toInt(), -10);
        subject().removeObserver(&defaults);
    }

    // In mode 0 a value the workspace holds already is no change to write.
    void storingWhatIsStoredLeavesTheFileInModeZero_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("same number") << QVariant(13) << false;
        QTest::newRow("other number") << QVariant(14) << true;
    }
    void storingWhatIsStoredLeavesTheFileInModeZero()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, rewritten);
        // The blanks around "=" are the witness: the INI store would write "Gain=13", so even a
        // write of the same value would change the bytes.
        open("Kept", "[Input_IN1]\nGain = 13\n", 0);
        // Lets anything that opening has posted finish first, so that the bytes taken next are
        // settled and a later difference comes from the store under test.
        QCoreApplication::sendPostedEvents();
        const QByteArray before = readFile(pathOf("Kept"));

        mObserver.saveValue("Gain", value);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readFile(pathOf("Kept")) != before, rewritten);
        QCOMPARE(stored(pathOf("Kept"), "Input_IN1/Gain").toInt(), value.toInt());
    }

    // The working copy starts as the file's bytes; the INI store's own write
    // would lay "Gain = ..." out as "Gain=...".
    void storingWhatIsStoredLeavesTheWorkingCopy_data()
    {
        QTest::addColumn<QByteArray>("storedText");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("same number") << QByteArray("13") << QVariant(13) << false;
        // The float 0.5 counts as the stored text "0.5", because values are compared in their
        // written form and not by type.
        QTest::newRow("same fraction") << QByteArray("0.5") << QVariant(0.5f) << false;
        QTest::newRow("same switch") << QByteArray("true") << QVariant(true) << false;
        QTest::newRow("same text") << QByteArray("IN1") << QVariant(QString("IN1")) << false;
        QTest::newRow("other number") << QByteArray("13") << QVariant(14) << true;
        // The next two rows have the same bytes on both sides, "a, b", yet must be written: one
        // replaces a list by a text and the other a text by a list.
        QTest::newRow("text for a list") << QByteArray("a, b") << QVariant(QString("a, b")) << true;
        QTest::newRow("list for a text") << QByteArray("\"a, b\"") << QVariant(QStringList { "a", "b" }) << true;
    }
    void storingWhatIsStoredLeavesTheWorkingCopy()
    {
        QFETCH(QByteArray, storedText);
        QFETCH(QVariant, value);
        QFETCH(bool, rewritten);
        open("Same", "[Input_IN1]\nGain = " + storedText + "\n", 1);
        const QByteArray before = readFile(subject().workingFile());

        mObserver.saveValue("Gain", value);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readFile(subject().workingFile()) != before, rewritten);

        // Read now or saved, the value is the one stored last, in its written form.
        const bool isList = value.metaType().id() == QMetaType::QStringList;
        QCOMPARE(WorkspaceChecksum::valueBytes(mObserver.loadValue("Gain")), WorkspaceChecksum::valueBytes(value));
        subject().saveWorkspace();
        const QVariant saved = stored(pathOf("Same"), "Input_IN1/Gain");
        QCOMPARE(WorkspaceChecksum::valueBytes(saved), WorkspaceChecksum::valueBytes(value));
        // valueBytes gives the same result for the list a, b and the text "a, b", so the check
        // above cannot tell them apart. The type is compared separately.
        QCOMPARE(saved.metaType().id() == QMetaType::QStringList, isList);
    }

    // Same text, other type: the value asked for is what a read gives.
    void aValueHeldAsAnotherTypeIsStoredAsAsked()
    {
        open("Typed", "[Input_IN1]\nGain=1\n", 1);
        // Both values are written as "0.5", so the second store changes nothing in the file. It
        // must still replace the float held in memory, or the read below would give back the wrong
        // type.
        mObserver.saveValue("Gain", QVariant(0.5f));
        mObserver.saveValue("Gain", QVariant(0.5));
        const QVariant read = mObserver.loadValue("Gain");
        QCOMPARE(read.metaType().id(), QMetaType::Double);
        QCOMPARE(read.toDouble(), 0.5);
    }

    void switchingWorkingMode()
    {
        open("Switch", "[Input_IN1]\nGain=1\n", 1);
        const QString path = pathOf("Switch");
        const QString working = subject().workingFile();
        mObserver.saveValue("Gain", 11);
        mLog.clear();

        // Mode 1 to 0 saves first, without a reload or a signal.
        subject().modifyWorkspacePreprocessing(0);
        QCOMPARE(mLog, QStringList());
        // Read without waiting: the change of mode has saved the copy by the time the call
        // returns, and the copy itself is gone.
        QVERIFY(readFile(path).contains("Gain=11"));
        QVERIFY(!QFileInfo::exists(working));
        QCOMPARE(subject().workingFile(), path);
        mObserver.saveValue("Gain", 12);
        QTRY_VERIFY(readFile(path).contains("Gain=12"));

        // Mode 0 to 1: changes go to a new working copy until saved.
        subject().modifyWorkspacePreprocessing(1);
        // The workspace file keeps 12 from here on, while 13 goes to the new copy. The log has
        // stayed empty since it was cleared, so neither change of mode sent a signal.
        QVERIFY(subject().workingFile() != path);
        mObserver.saveValue("Gain", 13);
        QTRY_VERIFY(readFile(subject().workingFile()).contains("Gain=13"));
        QVERIFY(readFile(path).contains("Gain=12"));
        QCOMPARE(mLog, QStringList());
    }

    void clearKeepsTheHeader_data()
    {
        addModeRows();
    }
    void clearKeepsTheHeader()
    {
        QFETCH(int, mode);
        writeWorkspace("Full", "[Input_IN1]\nGain=3\n\n[Mixer_PB12]\nMix%20A_GAIN=-6\n");
        // Opened without an observer, so nothing can store a value again after the workspace has
        // been cleared.
        subject().modifyWorkspace("Full", mode);
        subject().clearWorkspace();
        const QByteArray expected = "[ConfigFileHeader]\nCreateDate=2020-01-02 03:04:05\nCreateUser=someone\nDeviceName=R74_Mble\n";
        // Reads the workspace's own file in both modes and without waiting: clearing reaches it
        // directly, even when a working copy is in use. The header keeps its old date and user.
        QCOMPARE(readFile(pathOf("Full")), expected);
    }

    void createReplacesWithAnEmptyWorkspace()
    {
        writeWorkspace("Old", "[Input_IN1]\nGain=3\n");
        subject().createWorkspace("Old");
        const QString path = pathOf("Old");
        QSettings created(path, QSettings::IniFormat);
        QCOMPARE(created.childGroups(), QStringList { "ConfigFileHeader" });
        QCOMPARE(created.value("ConfigFileHeader/DeviceName").toString(), QString("R74_Mble"));
        QCOMPARE(created.value("ConfigFileHeader/CreateUser").toString(), QDir::home().dirName());
        // The replaced file was dated 2020, so a later year shows that the header was made anew
        // and not kept.
        const QDateTime date = QDateTime::fromString(created.value("ConfigFileHeader/CreateDate").toString(), "yyyy-MM-dd HH:mm:ss");
        QVERIFY(date.isValid());
        QVERIFY(date.date().year() > 2020);
    }

    void emptyNameIsTheBarePrefix()
    {
        subject().createWorkspace("");
        QVERIFY(QFileInfo::exists(mFolder + "/R74_Mble_.ini"));
        // The empty name is a name like others: it is listed, as an empty entry.
        QCOMPARE(subject().getWorkspaceList(), QStringList { "" });
    }

    void listOrder()
    {
        // Workspaces without a readable date come first, by name without regard to case: "",
        // alpha, Beta, huge. By character code "Beta" would stand before "alpha". The dated ones
        // follow by time: early, then A and b, which share a second and fall back to their names,
        // then late, one second after them.
        const auto dated = [](const QByteArray& date) { return "[ConfigFileHeader]\nCreateDate=" + date + "\n"; };
        writeFile(pathOf("b"), dated("2024-01-02 10:00:00"));
        writeFile(pathOf("A"), dated("2024-01-02 10:00:00"));
        writeFile(pathOf("early"), dated("2023-12-31 23:59:59"));
        writeFile(pathOf("late"), dated("2024-01-02 10:00:01"));
        writeFile(pathOf("Beta"), "[Input_IN1]\nGain=1\n");
        writeFile(pathOf("alpha"), dated("yesterday"));
        writeFile(pathOf(""), QByteArray());
        writeFile(pathOf("huge"), QByteArray());
        // Five mebibytes of zeros, made by resizing. The file is still listed, among those without
        // a date.
        QVERIFY(QFile::resize(pathOf("huge"), 5 * 1024 * 1024));
        // None of these is a workspace of this folder.
        writeFile(mFolder + "/R74_Live_x.ini", dated("2000-01-01 00:00:00"));
        // The entries from here on are left out for the lower-case prefix, the wrong suffix, a
        // name of a single dot, a name with a tab, and for being a folder.
        writeFile(mFolder + "/r74_mble_lower.ini", QByteArray());
        writeFile(mFolder + "/R74_Mble_notes.txt", QByteArray());
        writeFile(mFolder + "/R74_Mble_..ini", QByteArray());
        writeFile(mFolder + "/R74_Mble_tab\there.ini", QByteArray());
        QVERIFY(QDir().mkpath(mFolder + "/R74_Mble_folder.ini"));

        const QStringList expected { "", "alpha", "Beta", "huge", "early", "A", "b", "late" };
        QCOMPARE(subject().getWorkspaceList(), expected);
    }

    void saveAsKeepsTheOpenWorkspace()
    {
        open("Base", "[Input_IN1]\nGain=1\n", 1);
        mObserver.saveValue("Gain", 4);
        // The file as it stands with the edit unsaved. The copy has to hold 4, while these bytes
        // must stay the same.
        const QByteArray base = readFile(pathOf("Base"));

        subject().workspaceSaveAs("Copy");
        QCOMPARE(stored(pathOf("Copy"), "Input_IN1/Gain").toInt(), 4);
        QCOMPARE(stored(pathOf("Copy"), "ConfigFileHeader/CreateUser").toString(), QDir::home().dirName());
        QCOMPARE(stored(pathOf("Copy"), "ConfigFileHeader/DeviceName").toString(), QString("R74_Mble"));
        QCOMPARE(readFile(pathOf("Base")), base);
        QCOMPARE(subject().currentFile(), pathOf("Base"));
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 4);
    }

    void saveAsOwnNameKeepsTheValues_data()
    {
        addModeRows();
    }
    void saveAsOwnNameKeepsTheValues()
    {
        QFETCH(int, mode);
        open("Self", "[Input_IN1]\nGain=1\n", mode);
        mObserver.saveValue("Gain", 8);
        subject().workspaceSaveAs("Self");
        QTRY_VERIFY(readFile(pathOf("Self")).contains("Gain=8"));
        // Saving under its own name renews the header, so the old creation date has to be gone
        // while the edited value stays.
        QVERIFY(!readFile(pathOf("Self")).contains("2020-01-02"));
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 8);
    }

    void exportCarriesUnsavedChangesAndAFreshChecksum_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << "";
        QTest::newRow("open workspace's name") << "Open";
    }
    void exportCarriesUnsavedChangesAndAFreshChecksum()
    {
        QFETCH(QString, name);
        open("Open", "[Input_IN1]\nGain=1\n", 1);
        mObserver.saveValue("Gain", 2);
        // Compared again at the end: the export takes the unsaved 2 along but must not save it
        // into the workspace itself.
        const QByteArray own = readFile(pathOf("Open"));

        const QString target = outside("Exported.R74_Mble");
        subject().exportWorkspace(target, name);
        QSettings exported(target, QSettings::IniFormat);
        QCOMPARE(exported.value("Input_IN1/Gain").toInt(), 2);
        QCOMPARE(exported.value("ConfigFileHeader/CreateUser").toString(), QDir::home().dirName());
        QVERIFY(exported.value("ConfigFileHeader/CreateDate").toString() != "2020-01-02 03:04:05");
        const QString checksum = exported.value("ExportCheckSum/ExportCheckSum").toString();
        QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(checksum).hasMatch(), qPrintable(checksum));
        // Computed over the exported file, which by now contains the checksum. The two agree
        // because the checksum's own group is not covered.
        QCOMPARE(checksum, WorkspaceChecksum::compute(exported));
        QVERIFY(subject().verifyFile(target));
        QCOMPARE(readFile(pathOf("Open")), own);
        QCOMPARE(subject().currentFile(), pathOf("Open"));
    }

    void exportOfAnotherWorkspaceTakesItsFile()
    {
        writeWorkspace("Stored", "[Input_IN1]\nGain=6\n");
        subject().modifyWorkspace("Open", 0);
        const QString target = outside("Stored.R74_Mble");
        subject().exportWorkspace(target, "Stored");
        QCOMPARE(stored(target, "Input_IN1/Gain").toInt(), 6);
        QVERIFY(subject().verifyFile(target));
        // The prefix determines the device name a file must carry. The same untouched file stops
        // verifying once the page expects "R74_Live".
        subject().setWorkspaceInfo("R74", mFolder, "R74_Live_");
        QVERIFY(!subject().verifyFile(target));
    }

    void exportOntoTheWorkspaceFileIsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("open, in place") << 0 << "" << "R74_Mble_Mine.ini";
        QTest::newRow("open, working copy") << 1 << "" << "R74_Mble_Mine.ini";
        // Leads back to the same file by way of the parent folder, so comparing the paths as text
        // would miss it.
        QTest::newRow("open, other spelling") << 0 << "" << "./../Mble/R74_Mble_Mine.ini";
        QTest::newRow("open, by its name") << 0 << "Mine" << "R74_Mble_Mine.ini";
        QTest::newRow("another onto the open one") << 0 << "Other" << "R74_Mble_Mine.ini";
        QTest::newRow("another onto itself") << 1 << "Other" << "R74_Mble_Other.ini";
    }
    void exportOntoTheWorkspaceFileIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QString, target);
        writeWorkspace("Other", "[Input_IN1]\nGain=2\n");
        open("Mine", "[Input_IN1]\nGain=1\n", mode);
        mObserver.saveValue("Gain", 5);
        // Brings the edit to the file before the snapshot is taken. A write still to come would
        // otherwise look like damage done by the refused export.
        subject().saveWorkspace();
        const auto before = snapshot(mFolder);

        QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::exportWorkspace //target is the workspace file itself");
        subject().exportWorkspace(mFolder + '/' + target, name);
        QCOMPARE(snapshot(mFolder), before);
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 5);
    }

    void importStripsTheChecksumAndDoesNotOpen()
    {
        const QString file = exportOf("Source", "[Input_IN1]\nGain=9\n");
        subject().modifyWorkspace("Open", 0);
        mLog.clear();

        subject().importWorkspace(file, "Imported");
        QCOMPARE(mLog, QStringList());
        QCOMPARE(subject().currentFile(), pathOf("Open"));
        QSettings imported(pathOf("Imported"), QSettings::IniFormat);
        QVERIFY(!imported.childGroups().contains("ExportCheckSum"));
        QCOMPARE(imported.value("Input_IN1/Gain").toInt(), 9);
        const QSettings exported(file, QSettings::IniFormat);
        // The import keeps the header of the exported file. Unlike saving under another name, it
        // does not put in a new date.
        QCOMPARE(imported.value("ConfigFileHeader/CreateDate"), exported.value("ConfigFileHeader/CreateDate"));
        QVERIFY(subject().getWorkspaceList().contains("Imported"));
    }

    void importRefusesWhatDoesNotVerify_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        const QString failed = "WorkspaceSubject::importWorkspace //file failed verification";
        // A row with an empty first column replaces the whole file by the second column; the
        // others replace each occurrence of a piece of a valid export.
        QTest::newRow("value changed") << QByteArray("Gain=9") << QByteArray("Gain=8") << failed;
        QTest::newRow("another page's") << QByteArray("R74_Mble") << QByteArray("R74_Live") << failed;
        // The length is given because the content ends in a null byte, which would otherwise be
        // taken for the end of the string.
        QTest::newRow("not INI") << QByteArray() << QByteArray("\x01\x02[bad\nfoo\x00", 11) << failed;
        QTest::newRow("empty") << QByteArray() << QByteArray() << failed;
        // Refused for its size, with a message of its own in place of the one about verification.
        QTest::newRow("huge") << QByteArray() << QByteArray(5 * 1024 * 1024, '#') << "WorkspaceSubject::importWorkspace //file is too large";
    }
    void importRefusesWhatDoesNotVerify()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray text = readFile(exportOf("Source", "[Input_IN1]\nGain=9\n"));
        text = from.isEmpty() ? to : text.replace(from, to);
        const QString file = outside("Changed.R74_Mble");
        writeFile(file, text);
        writeWorkspace("Keep", "[Input_IN1]\nGain=1\n");
        const auto before = snapshot(mFolder);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        // Tried over an existing workspace and then under a new name: the single snapshot
        // comparison shows that the first was not overwritten and the second not created.
        subject().importWorkspace(file, "Keep");
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        subject().importWorkspace(file, "New");
        QCOMPARE(snapshot(mFolder), before);
    }

    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Default" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks and digits") << "My Show 2" << true;
        QTest::newRow("chinese") << "现场" << true;
        // Dots are refused when the whole name is "." or "..", the two entries that stand for
        // folders. Within a longer name, or three in a row, they are allowed.
        QTest::newRow("inner dots") << "a.b" << true;
        QTest::newRow("three dots") << "..." << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("climbing") << "../escape" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("tab") << "tab\there" << false;
        QTest::newRow("line feed") << "line\nfeed" << false;
        // The null is appended as a character, because a string literal would end at it.
        QTest::newRow("nul") << QString("nul") + QChar(0) << false;
        QTest::newRow("delete") << "del\x7f" << false;
        QTest::newRow("c1 control") << QString("c1") + QChar(0x85) << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
    }
    void nameRule()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(WorkspaceName::isValid(name), valid);
    }

    void refusedNamesTouchNoFile_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        // Every form the rule refuses is in nameRule; here each operation meets two.
        const QStringList names { "../Live/R74_Mble_x", ".." };
        // Just the names of the operations are needed here, so the two paths are left empty and
        // none of the functions is called.
        for (const QString& operation : operationsByName(QString(), QString()).keys()) {
            for (const QString& name : names)
                QTest::addRow("%s %s", qPrintable(operation), qPrintable(name.toUtf8().toPercentEncoding())) << operation << name;
        }
    }
    void refusedNamesTouchNoFile()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        writeWorkspace("Open", "[Input_IN1]\nGain=1\n");
        subject().modifyWorkspace("Open", 0);
        // Made before the snapshot, so that the import has a file that verifies and the name alone
        // can be the reason for refusing it.
        const QString file = exportOf("Source", "[Input_IN1]\nGain=9\n");
        const auto before = snapshot(mArea);
        mLog.clear();

        QTest::ignoreMessage(QtWarningMsg, qPrintable("WorkspaceSubject::" + operation + " //workspace name is not allowed"));
        operationsByName(file, outside("Out.R74_Mble")).value(operation)(name);
        QCOMPARE(snapshot(mArea), before);
        QCOMPARE(mLog, QStringList());
        // The name remembered from the last successful opening must survive as well, or the next
        // start would look for a refused name.
        QCOMPARE(QSettings().value("R74/R74_Mble_Workspace").toString(), QString("Open"));
    }

    void badWorkspaceFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("byPath");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("gain");
        QTest::newRow("empty") << QByteArray() << false << "modifyWorkspace //file is empty" << QVariant();
        QTest::newRow("empty, by path") << QByteArray() << true << "modifyFile //file is empty" << QVariant();
        QTest::newRow("not INI") << QByteArray("[bad\nGain=4\n") << false << "modifyWorkspace //file is not valid INI" << QVariant();
        QTest::newRow("not INI, by path") << QByteArray("[bad\nGain=4\n") << true << "modifyFile //file is not valid INI" << QVariant();
        // The eight bytes have no line end, so the group's heading does not begin its line and the
        // gain is not found under Input_IN1. The literal is split because "\x7f" would otherwise
        // take the E after it as another hexadecimal digit.
        QTest::newRow("binary") << QByteArray("\x7f""ELF\x02\x01\x00\x00", 8) + "[Input_IN1]\nGain=4\n" << false << "modifyWorkspace //file has no header" << QVariant();
        QTest::newRow("no header") << QByteArray("[Input_IN1]\nGain=4\n") << false << "modifyWorkspace //file has no header" << QVariant("4");
        QTest::newRow("no header, by path") << QByteArray("[Input_IN1]\nGain=4\n") << true << "modifyFile //file has no header" << QVariant("4");
        // A value of the wrong kind is no fault of the file. It opens without a warning and the
        // observer is handed the text, or the list in the next row, as it stands.
        QTest::newRow("wrong type") << kOldHeader + "[Input_IN1]\nGain=loud\n" << false << QString() << QVariant("loud");
        QTest::newRow("list for a number") << kOldHeader + "[Input_IN1]\nGain=1, 2\n" << false << QString() << QVariant(QStringList { "1", "2" });
    }
    void badWorkspaceFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, byPath);
        QFETCH(QString, message);
        QFETCH(QVariant, gain);
        writeWorkspace("Good", "[Input_IN1]\nGain=1\n");
        RecordingObserver observer("Input_IN1", &mLog);
        subject().addObserver(&observer);
        subject().modifyWorkspace("Good", 0);
        const QByteArray good = readFile(pathOf("Good"));
        writeFile(pathOf("Bad"), content);
        mLog.clear();

        if (!message.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable("WorkspaceSubject::" + message));
        if (byPath)
            subject().modifyFile(pathOf("Bad"), 0);
        else
            subject().modifyWorkspace("Bad", 0);
        // The third entry follows the ModifyFile and LoadSettings=1 signals. It proves that the
        // file was opened and loaded despite the warning, which an invalid loadedGain alone would
        // not.
        QCOMPARE(mLog.value(2), QString("load Input_IN1"));
        QCOMPARE(observer.loadedGain, gain);
        QCOMPARE(readFile(pathOf("Good")), good);
    }

    void hugeWorkspaceIsRefused_data()
    {
        QTest::addColumn<bool>("byPath");
        QTest::newRow("by name") << false;
        QTest::newRow("by path") << true;
    }
    void hugeWorkspaceIsRefused()
    {
        QFETCH(bool, byPath);
        open("Good", QByteArray(), 0);
        writeFile(pathOf("Huge"), QByteArray());
        QVERIFY(QFile::resize(pathOf("Huge"), 5 * 1024 * 1024));
        mLog.clear();

        QTest::ignoreMessage(QtWarningMsg, byPath ? "WorkspaceSubject::modifyFile //file is too large"
                                                  : "WorkspaceSubject::modifyWorkspace //file is too large");
        if (byPath)
            subject().modifyFile(pathOf("Huge"), 0);
        else
            subject().modifyWorkspace("Huge", 0);
        // No signal, no change of the current file and none of the remembered name. The store and
        // the read at the end show that the workspace opened before is still in use.
        QCOMPARE(mLog, QStringList());
        QCOMPARE(subject().currentFile(), pathOf("Good"));
        QCOMPARE(QFileInfo(pathOf("Huge")).size(), 5 * 1024 * 1024);
        QCOMPARE(QSettings().value("R74/R74_Mble_Workspace").toString(), QString("Good"));
        mObserver.saveValue("Gain", 3);
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 3);
    }

    void missingFileDoesNotOpen()
    {
        subject().modifyWorkspace("Open", 0);
        mLog.clear();
        QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::modifyFile //file does not exist");
        subject().modifyFile(pathOf("Missing"), 1);
        QCOMPARE(mLog, QStringList());
        QCOMPARE(subject().currentFile(), pathOf("Open"));
        // A failed opening leaves the subject with the workspace it had, not closed.
        QVERIFY(subject().isOpen());
    }

    // A write that fails half-way (the file size limit of the process is
    // lowered below the new content) leaves the old file as it was.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // The first column is the mode word handed to childMain, and the last names the file that
        // must keep its old content. For the export that is a file outside the workspace folder.
        QTest::newRow("save in mode 1") << "save" << "saveFile //failed to copy file from temp folder" << "Keep";
        QTest::newRow("mode 1 to 0") << "preprocess" << "modifyFilePreprocessing //failed to copy file from temp folder" << "Keep";
        QTest::newRow("import over") << "import" << "importWorkspace //failed to copy file to target folder" << "Keep";
        QTest::newRow("save as over") << "saveAs" << "fileSaveAs //failed to copy file to target folder" << "Keep";
        QTest::newRow("export over") << "export" << "exportWorkspace //failed to copy file to target folder" << "Target";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        // Well above the 4096 bytes that the child allows a file to have, so the write fails after
        // it has begun.
        const QByteArray big = "[Input_IN1]\nName=" + QByteArray(20000, 'x') + "\n";
        writeWorkspace("Big", big);
        exportOf("Big", big);
        writeWorkspace("Keep", "[Input_IN1]\nGain=1\n");
        writeFile(outside("Target.R74_Mble"), "kept as it was\n");
        const QString keptPath = kept == "Target" ? outside("Target.R74_Mble") : pathOf(kept);
        const QByteArray old = readFile(keptPath);
        // The file names alone, compared at the end: a failed write must leave no staging file
        // behind.
        const auto folderBefore = snapshot(mFolder).keys();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, mFolder);
        const ChildResult child = runChild(mode, env);
        // The child has to end normally. The failed write is reported as a warning on its standard
        // error and not by its exit code.
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(child.standardError.contains(("WorkspaceSubject::" + message).toUtf8()), child.standardError.constData());
        QCOMPARE(readFile(keptPath), old);
        QCOMPARE(snapshot(mFolder).keys(), folderBefore);
    }

    // An edit in mode 0 whose write fails leaves the file whole and is
    // written with the next store: a change, or the same value stored again
    // (as a load hands values back).
    void failedAutoSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("gain");
        // The child stores the long name while writing is impossible, then either a gain of 3 or
        // the same name again. In the second case the gain stays at the 1 it started with.
        QTest::newRow("next change") << "autosave" << 3;
        QTest::newRow("same value again") << "autosaveagain" << 1;
    }
    void failedAutoSaveKeepsTheOldFile()
    {
        QFETCH(QString, mode);
        QFETCH(int, gain);
        writeWorkspace("Keep", "[Input_IN1]\nGain=1\n");
        const QByteArray old = readFile(pathOf("Keep"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, mFolder);
        const ChildResult child = runChild(mode, env);
        QCOMPARE(child.exitCode, 0);
        QVERIFY2(child.standardError.contains("WorkspaceSubject::writePendingChanges //failed to write file"),
            child.standardError.constData());
        // The first part is the file as the child saw it after the failed write, the second
        // whether the long name had arrived before the process ended. Without it, a write made on
        // closing could pass for the retry.
        QCOMPARE(child.standardOutput, "kept: " + old + "\nwritten before closing: yes\n");
        const QSettings written(pathOf("Keep"), QSettings::IniFormat);
        QCOMPARE(written.value("Input_IN1/Gain").toInt(), gain);
        QCOMPARE(written.value("Input_IN1/Name").toByteArray(), QByteArray(20000, 'y'));
    }

    // Whatever verifies imports, and the imported workspace opens in both modes.
    void whatVerifiesImportsAndOpens_data()
    {
        QTest::addColumn<QString>("fixture");
        for (const char* name : { "typed-values-original", "typed-values-changed", "list-item-with-at", "list-item-with-nul" })
            QTest::newRow(name) << QString(name);
    }
    void whatVerifiesImportsAndOpens()
    {
        QFETCH(QString, fixture);
        const QString file = qEnvironmentVariable("QUORVIX_SOURCE_DIR") + "/tests/app/data/checksum/" + fixture + ".ini";
        subject().setWorkspaceInfo("R74", mFolder, "R74_Live_");
        const QString imported = mFolder + "/R74_Live_Imported.ini";
        // The test does not say which fixtures verify. It asks that importing agrees with
        // verifyFile: a refused file must leave nothing behind, and an accepted one must open in
        // both modes.
        if (!subject().verifyFile(file)) {
            QTest::ignoreMessage(QtWarningMsg, "WorkspaceSubject::importWorkspace //file failed verification");
            subject().importWorkspace(file, "Imported");
            QVERIFY(!QFileInfo::exists(imported));
            return;
        }
        subject().importWorkspace(file, "Imported");
        QVERIFY(QFileInfo::exists(imported));
        for (int mode : { 1, 0 }) {
            subject().modifyWorkspace("Imported", mode);
            QVERIFY(subject().isOpen());
        }
    }

    // Every kind of value the INI store reads survives export, verification,
    // import and opening; a changed one fails verification.
    void everyKindOfValueTravels()
    {
        const QVariantMap values {
            { "Input_IN1/Rect", QRect(0, 0, 1, 1) },
            { "Input_IN1/Size", QSize(640, 480) },
            { "Input_IN1/Nothing", QVariant() },
            { "Input_IN1/AtItem", QStringList { "IN1", "@x" } },
            { "Input_IN1/Mixed", QVariantList { "IN1", QVariant() } },
            { "Input_IN1/Bytes", QByteArray("a\0b", 3) },
            { "Input_IN1/Sub/Null", QStringList { "a", QString(QChar(0)) + "b" } },
        };
        // Writes the bare header. The values are then added through QSettings, so that they stand
        // in the file the way the INI store itself writes them.
        writeWorkspace("Typed", QByteArray());
        {
            QSettings settings(pathOf("Typed"), QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it)
                settings.setValue(it.key(), it.value());
        }
        const QString exported = outside("Typed.R74_Mble");
        subject().exportWorkspace(exported, "Typed");
        QVERIFY(subject().verifyFile(exported));

        const QByteArray text = readFile(exported);
        const QString changed = outside("Changed.R74_Mble");
        // Makes sure the replacement below finds its text, since an unchanged copy would still
        // verify.
        QVERIFY(text.contains("@Size(640 480)"));
        writeFile(changed, QByteArray(text).replace("@Size(640 480)", "@Size(640 481)"));
        QVERIFY(!subject().verifyFile(changed));

        subject().importWorkspace(exported, "Back");
        subject().addObserver(&mObserver);
        for (int mode : { 1, 0 }) {
            subject().modifyWorkspace("Back", mode);
            QVERIFY(subject().isOpen());
            // Reads the file in use, which is the private copy in the first round and the
            // workspace itself in the second. Bytes are compared, as the types may change on the
            // way through the file.
            const QSettings open(subject().workingFile(), QSettings::IniFormat);
            for (auto it = values.begin(); it != values.end(); ++it)
                QCOMPARE(WorkspaceChecksum::valueBytes(open.value(it.key())), WorkspaceChecksum::valueBytes(it.value()));
        }
    }

    void workingCopyEndsWithTheProcess_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("kept");
        QTest::newRow("in place") << 0 << true;
        QTest::newRow("working copy") << 1 << false;
    }
    void workingCopyEndsWithTheProcess()
    {
        QFETCH(int, mode);
        QFETCH(bool, kept);
        writeWorkspace("Exit", "[Input_IN1]\nGain=1\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, mFolder);
        const ChildResult child = runChild(QString("exit%1").arg(mode), env);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(child.standardError, QByteArray());
        // The child prints the path of its working file. The parent looks for it after the child
        // has ended, when a private copy must be gone together with its folder.
        const QString working = QString::fromUtf8(child.standardOutput.trimmed());
        QCOMPARE(QFileInfo::exists(working), kept);
        if (mode == 1)
            QVERIFY(!QFileInfo::exists(QFileInfo(working).path()));
        // The child edits the gain without running its event loop or saving. In mode 0 the edit is
        // still written by the time the process has ended; in mode 1 it is lost with the copy.
        QCOMPARE(readFile(pathOf("Exit")).contains("Gain=2"), kept);
    }

    void workingCopyThatCannotBeMade()
    {
        writeWorkspace("Exit", "[Input_IN1]\nGain=1\n");
        const QString notAFolder = outside("plain-file");
        writeFile(notAFolder, "not a folder\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, mFolder);
        // The temporary folder is a plain file here, so no folder can be made below it and opening
        // in mode 1 has nowhere to put its copy.
        env.insert("TMPDIR", notAFolder);
        const ChildResult child = runChild("exit1", env);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(child.standardError, QByteArray("WorkspaceSubject::modifyFile //failed to copy file to temp folder\n"));
        // The child found the workspace closed and had received no signal: a failed copy is
        // noticed before anything is announced. Its edit then had no workspace to go to.
        QCOMPARE(child.standardOutput, QByteArray("closed, no signal\n"));
        QVERIFY(!readFile(pathOf("Exit")).contains("Gain=2"));
    }

    void destroyedObserverLeavesTheList()
    {
        RecordingObserver kept("Kept", &mLog);
        auto gone = std::make_unique<RecordingObserver>("Gone", &mLog);
        subject().addObserver(gone.get()).addObserver(&kept);
        gone.reset();
        // An observer takes itself off the list when it is destroyed. If the subject kept the
        // pointer, the opening below would call into a destroyed object.
        QCOMPARE(subject().observers().size(), 1);
        subject().modifyWorkspace("Any", 0);
        QVERIFY(mLog.contains("load Kept"));
        QVERIFY(!mLog.contains("load Gone"));
    }
};

namespace {

void limitFileSize(rlim_t bytes)
{
    // The default action of this signal ends the process. Ignored, it lets the write beyond the
    // limit fail with an error instead, which is what the tests want to see handled.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit and leaves the hard one, so that the process may raise it again, as
    // the autosave modes do.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Child modes: the failing writes, and a process that ends with a workspace open.
int childMain(int argc, char** argv, const QString& mode)
{
    // Runs instead of the tests in a process started through runChild. It sets up the singleton by
    // itself, since nothing of the parent's state is shared but the files and the environment.
    QCoreApplication app(argc, argv);
    const QString folder = qEnvironmentVariable(kFolderVariable);
    WorkspaceSubject& store = subject();
    store.setWorkspaceInfo("R74", folder, kPrefix);
    RecordingObserver observer("Input_IN1");
    store.addObserver(&observer);
    const QByteArray bigName(20000, 'y');
    constexpr rlim_t kLimit = 4096;
    if (mode == "save" || mode == "preprocess") {
        store.modifyWorkspace("Keep", 1);
        observer.saveValue("Name", bigName);
        // Lowered after the workspace is opened and edited, so that the write which fails is the
        // one made by saving or by the change of mode.
        limitFileSize(kLimit);
        if (mode == "save")
            store.saveWorkspace();
        else
            store.modifyWorkspacePreprocessing(0);
    } else if (mode == "import") {
        // The limit concerns writing alone, so the large file can still be read and verified, and
        // the import fails when it puts the file into the workspace folder.
        limitFileSize(kLimit);
        store.importWorkspace(QFileInfo(folder).path() + "/Big.R74_Mble", "Keep");
    } else if (mode == "saveAs") {
        store.modifyWorkspace("Big", 0);
        limitFileSize(kLimit);
        store.workspaceSaveAs("Keep");
    } else if (mode == "export") {
        limitFileSize(kLimit);
        store.exportWorkspace(QFileInfo(folder).path() + "/Target.R74_Mble", "Big");
    } else if (mode == "autosave" || mode == "autosaveagain") {
        store.modifyWorkspace("Keep", 0);
        // Remembered before it is lowered, to be restored for the second attempt.
        const rlimit unlimited = [] { rlimit limit {}; getrlimit(RLIMIT_FSIZE, &limit); return limit; }();
        limitFileSize(kLimit);
        observer.saveValue("Name", bigName);
        // Runs the deferred write while the limit holds, so that it fails here. The file is
        // printed right afterwards to show that the old content is still whole.
        QCoreApplication::processEvents();
        QFile kept(store.currentFile());
        std::printf("kept: %s\n", kept.open(QIODevice::ReadOnly) ? kept.readAll().constData() : "nothing");
        setrlimit(RLIMIT_FSIZE, &unlimited);
        // Two ways to bring about another attempt. Storing the same name again must count as
        // something to write, although the value in memory does not change, because the file never
        // received it.
        if (mode == "autosave")
            observer.saveValue("Gain", 3);
        else
            observer.saveValue("Name", bigName);
        // With the limit lifted, the event loop writes both the new value and the one that failed
        // before. The file is read here, ahead of closing, to show that the retry did it.
        QCoreApplication::processEvents();
        QFile written(store.currentFile());
        std::printf("written before closing: %s\n",
            written.open(QIODevice::ReadOnly) && written.readAll().contains(bigName) ? "yes" : "no");
    } else if (mode.startsWith("exit")) {
        bool signalled = false;
        QObject::connect(&store, &WorkspaceSubject::attributeChanged, [&signalled] { signalled = true; });
        store.modifyWorkspace("Exit", mode == "exit1" ? 1 : 0);
        observer.saveValue("Gain", 2);
        // Prints what the parent compares: the path of the working file, or, where the copy could
        // not be made, that the workspace is closed and whether a signal was sent.
        if (store.isOpen())
            std::printf("%s\n", qPrintable(store.workingFile()));
        else
            std::printf("closed, %s\n", signalled ? "signalled" : "no signal");
    }
    // The workspace is left open on purpose, since the exit modes test what happens to it when the
    // process ends.
    store.clearObservers();
    return 0;
}

} // namespace

QUORVIX_TEST_MAIN_WITH_CHILD(TestWorkspaceSubject, childMain)
#include "tst_workspacesubject.moc"
