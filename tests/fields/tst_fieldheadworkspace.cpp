/*
 * Runs a FieldHeadS1M1 header against the real WorkspaceSubject store and judges the outcome by
 * the ini files on disk, the signals the header sends and the loads an observer counts. The init
 * slot builds a temporary store folder, registers the observer and then creates the header. A test
 * writes its workspaces first and then calls showHeader, which opens one of them and reads the
 * auto-save setting while doing so. Dialogs block the call that opens them, so their answers are
 * queued in ModalAnswers beforehand. The case of a failing write runs in a child process that
 * enters through childMain.
 */
#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"
#include "app/WorkspaceObserver.h"
#include "app/WorkspaceSubject.h"
#include "fields/FieldHeadS1M1.h"
#include "support/ChildProcess.h"
#include "support/ModalAnswers.h"
#include "support/TripleFrames.h"
#include "support/TripleRecorder.h"
#include "support/WorkspaceFixture.h"
#include "widgets/controls/ComboBoxS1M1.h"
#include "widgets/display/MessageBoxWidget7.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// Workspace "A" lives in the file R74_Live_A.ini, while its export is called A.R74_Live. The
// suffix is also the device name expected in the header of a fresh workspace file.
const QString kPrefix = "R74_Live_";
const QString kSuffix = "R74_Live";
// These two variables carry the store folder and the path of the exported file from the parent
// test to childMain.
const char* const kFolderVariable = "QUORVIX_HEAD_FOLDER";
const char* const kSourceVariable = "QUORVIX_HEAD_SOURCE";

WorkspaceSubject& store()
{
    return WorkspaceSubject::instance();
}

// An observer of the group "Input_IN1" that counts its loads.
struct GainObserver : WorkspaceObserver {
    // Tests note this number before acting and expect it to be one higher afterwards, which
    // catches both a missing load and a doubled one.
    int loads = 0;
    GainObserver()
        : WorkspaceObserver("Input_IN1")
    {
    }
    void loadFromWorkspace() override { ++loads; }
};

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file of a folder with its contents.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Keyed by file name, so comparing two snapshots shows an added, removed or changed file
    // whatever the order of the listing.
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files))
        files.insert(info.fileName(), readFile(info.filePath()));
    return files;
}

// "missing" removes the key, so the code under test falls back on its own default. "on" stores
// true and other text stores false.
void setAutoSave(const QString& setting)
{
    QSettings settings;
    if (setting == "missing")
        settings.remove("AutoSaveWorkspace");
    else
        settings.setValue("AutoSaveWorkspace", setting == "on");
}

// The import form as a user fills it: the file (leaving the field), then the
// name, then Import.
void fillAndImport(QWidget* box, const QString& path, const QString& name)
{
    auto* file = box->findChild<QLineEdit*>("LineEditFile");
    file->setText(path);
    // QLineEdit::setText does not emit editingFinished, so the signal a user causes by leaving the
    // field is sent by hand.
    emit file->editingFinished();
    box->findChild<QLineEdit*>("LineEditName")->setText(name);
    ModalAnswers::click("PushButtonImport")(box);
}

QString noticeOf(QWidget* box)
{
    return box->findChild<QLabel*>("LabelNotice")->text();
}

} // namespace

class TestFieldHeadWorkspace : public QObject
{
    Q_OBJECT

    std::unique_ptr<WorkspaceFixture> mFixture;
    // Lives as long as the test object, so exported files remain from one test to the next while
    // the store folder is replaced.
    QTemporaryDir mOutside;
    GainObserver mObserver;
    std::unique_ptr<FieldHeadS1M1> mHeader;

    QString pathOf(const QString& name) const { return mFixture->folder() + '/' + kPrefix + name + ".ini"; }

    // A workspace file holding Input_IN1/Gain (none when gain is negative).
    void writeWorkspace(const QString& name, int gain)
    {
        store().createWorkspace(name);
        if (gain >= 0) {
            // The QSettings object is destroyed at the end of this block, which puts the gain on
            // disk before the caller goes on.
            QSettings file(pathOf(name), QSettings::IniFormat);
            file.setValue("Input_IN1/Gain", gain);
        }
    }

    QVariant gainIn(const QString& name) const
    {
        // QSettings may postpone its writing to the event loop. Delivering the queued events first
        // lets a pending write finish before the file is read. A missing key comes back as an
        // invalid QVariant, which tells it apart from a gain of 0.
        QCoreApplication::sendPostedEvents();
        return QSettings(pathOf(name), QSettings::IniFormat).value("Input_IN1/Gain");
    }

    // A verified export of a workspace holding the gain, in a folder outside the store's.
    QString exportOf(const QString& name, int gain, const QString& folder = "plain")
    {
        // The workspace also stays in the store under the same name, which is how importRefused
        // gets its name "Taken" already in use.
        writeWorkspace(name, gain);
        QDir(mOutside.path()).mkpath(folder);
        const QString target = mOutside.filePath(folder + '/' + name + '.' + kSuffix);
        store().exportWorkspace(target, name);
        return target;
    }

    ComboBoxS1M1* selector() const { return mHeader->findChild<ComboBoxS1M1*>("Workspace"); }

    // The header of the page, its list filled as the main window does (which opens current).
    void showHeader(const QString& language, const QString& current)
    {
        mHeader->settingsChanged(QString(), "Language", language);
        mHeader->setWorkspaceList(store().getWorkspaceList(), current);
    }

    // Calls the header's slot directly, as if one of its child widgets had reported the change.
    void dispatch(const QString& objectName, const QString& attribute, const QString& value)
    {
        mHeader->in_widgetBase_attributeChanged(objectName, attribute, value);
    }

private slots:
    void initTestCase()
    {
        // The fonts must be loaded before init hands the global font to the first header.
        QVERIFY(GlobalFont::instance().load(applicationFontPaths()));
        QVERIFY(mOutside.isValid());
    }

    void init()
    {
        mFixture = std::make_unique<WorkspaceFixture>(kPrefix);
        QVERIFY(mFixture->isValid());
        store().addObserver(&mObserver);
        // The observer belongs to the test object and outlives the fixture, so its count has to
        // start again for each test.
        mObserver.loads = 0;
        // Tests start with values written in place. One that needs a working copy changes the
        // setting before showHeader, since a workspace already open keeps the mode it was opened
        // with.
        setAutoSave("on");
        mHeader = std::make_unique<FieldHeadS1M1>(nullptr, "FieldHead");
        mHeader->setFont(GlobalFont::instance().getFont());
        mHeader->resize(1800, 50);
        mHeader->show();
    }

    void cleanup()
    {
        // The header goes first, while the store folder it works on still exists.
        mHeader.reset();
        mFixture.reset();
    }

    void workingModeFromTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("gainAfterSwitch");
        // In mode 0 the gain 2 goes straight into A's file. In mode 1 it stays in the working
        // copy, so leaving A without saving keeps the 1 on disk.
        QTest::newRow("on: in place") << "on" << 0 << 2;
        QTest::newRow("off: working copy") << "off" << 1 << 1;
        QTest::newRow("missing: working copy") << "missing" << 1 << 1;
    }
    void workingModeFromTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, mode);
        QFETCH(int, gainAfterSwitch);
        writeWorkspace("A", 1);
        writeWorkspace("B", 5);
        setAutoSave(setting);
        showHeader("English", "A");
        QCOMPARE(store().workingMode(), mode);
        QVERIFY(store().isOpenWorkspace("A"));
        mObserver.saveValue("Gain", 2);
        // Switched without saving.
        selector()->setCurrentIndex(selector()->findText("B"));
        QVERIFY(store().isOpenWorkspace("B"));
        QCOMPARE(gainIn("A").toInt(), gainAfterSwitch);
        // The 5 comes from B's file, so the observer's reads have followed the switch.
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 5);
        // Read again at every open.
        setAutoSave(setting == "on" ? "off" : "on");
        selector()->setCurrentIndex(selector()->findText("A"));
        // The "on" row goes from 0 to 1. The "off" and "missing" rows are both set to "on" and go
        // from 1 to 1 - 1 = 0.
        QCOMPARE(store().workingMode(), 1 - mode);
    }

    void menuSavesAndDownloads_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("download");
        QTest::newRow("Action1 save") << "Action1" << true << false;
        QTest::newRow("Action2 save and download") << "Action2" << true << true;
        QTest::newRow("Action5 download only") << "Action5" << false << true;
    }
    void menuSavesAndDownloads()
    {
        QFETCH(QString, action);
        QFETCH(bool, saved);
        QFETCH(bool, download);
        writeWorkspace("A", 1);
        setAutoSave("off");
        showHeader("English", "A");
        // With auto-save off the 7 is held in the working copy, and A's file keeps 1 until an
        // action saves it.
        mObserver.saveValue("Gain", 7);
        // Attached after showHeader, so signals sent while the workspace opens are not in the
        // list.
        TripleRecorder recorder(mHeader.get());
        // The download request reaches the main window before the file is written.
        QVariant gainWhenDownloadLeft;
        connect(mHeader.get(), &FieldHeadS1M1::attributeChanged, this, [&] { gainWhenDownloadLeft = gainIn("A"); });
        mHeader->in_mToolButtonWorkspace_actionChanged(action);
        QCOMPARE(gainIn("A").toInt(), saved ? 7 : 1);
        const QList<AttributeTriple> expected = download
            ? QList<AttributeTriple> { { "WorkspaceDownload", "Clicked", "1" } }
            : QList<AttributeTriple>();
        QCOMPARE(recorder.triples(), expected);
        if (download) {
            // Action2 ends with 7 in the file, yet the file still held 1 when the signal arrived,
            // which proves the order of request and save.
            QCOMPARE(gainWhenDownloadLeft.toInt(), 1);
            QCOMPARE(TripleFrames::frames(TripleFrames::Slot::Head, recorder.triples()),
                (QList<TripleFrames::Frame> { { 0x1105, 1 } }));
        }
    }

    void workspaceRowsReachTheStore()
    {
        writeWorkspace("A", 1);
        writeWorkspace("Old", 4);
        showHeader("English", "A");
        mObserver.saveValue("Gain", 3);
        dispatch("Workspace", "NewItem", "Fresh");
        QVERIFY(QFileInfo::exists(pathOf("Fresh")));
        // A new workspace starts without a gain and does not inherit the 3 of the open one.
        QVERIFY(!gainIn("Fresh").isValid());
        dispatch("Workspace", "ItemSaveAs", "Copy");
        // The copy takes the current 3, not the 1 that A was written with. It also shows that A
        // was still the open workspace after "Fresh" had been created.
        QCOMPARE(gainIn("Copy").toInt(), 3);
        dispatch("Workspace", "RemoveItem", "Old");
        QVERIFY(!QFileInfo::exists(pathOf("Old")));
        QVERIFY(store().isOpenWorkspace("A"));
        // Object and attribute names are matched with their case. Each of these two calls has one
        // name in the wrong case, so A stays open although Copy exists.
        dispatch("Workspace", "itemchanged", "Copy");
        dispatch("workspace", "ItemChanged", "Copy");
        QVERIFY(store().isOpenWorkspace("A"));
    }

    void restoreDefault_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the open workspace") << "A";
        QTest::newRow("another workspace") << "B";
    }
    void restoreDefault()
    {
        QFETCH(QString, name);
        writeWorkspace("A", 1);
        writeWorkspace("B", 3);
        showHeader("English", "A");
        const int loads = mObserver.loads;
        // The user names a new workspace after an existing one and overwrites it.
        selector()->setCurrentIndex(selector()->findText("New Workspace      "));
        // The entry is found by its exact text, trailing spaces included. Without a match findText
        // returns -1 and naming would not start.
        QVERIFY(selector()->isNaming());
        QTest::keyClicks(selector(), name);
        ModalAnswers answers;
        // Queued before Return is pressed, because the answer has to be ready when the question
        // appears.
        answers.then(ModalAnswers::click("PushButton1"));
        QTest::keyClick(selector(), Qt::Key_Return);
        // The question and the end of naming may need the event loop, so both are polled instead
        // of checked at once.
        QTRY_VERIFY(answers.allGiven());
        QTRY_VERIFY(!selector()->isNaming());
        QVERIFY(store().isOpenWorkspace(name));
        // One load is expected in both rows, so overwriting the workspace that is already open
        // must reload it too.
        QCOMPARE(mObserver.loads, loads + 1);
        QVERIFY(!gainIn(name).isValid());
        QCOMPARE(QSettings(pathOf(name), QSettings::IniFormat).value("ConfigFileHeader/DeviceName").toString(), kSuffix);
        // The other one keeps its values.
        const QString other = name == "A" ? "B" : "A";
        QCOMPARE(gainIn(other).toInt(), other == "A" ? 1 : 3);
        QCOMPARE(store().getWorkspaceList(), (QStringList { "A", "B" }));
    }

    void importRefused_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("notice");
        QTest::newRow("English unverified") << "English" << "unverified" << "File verification failed";
        QTest::newRow("Chinese unverified") << "Chinese" << "unverified" << "校验文件失败";
        QTest::newRow("English exists") << "English" << "exists" << "Workspace already exists";
        QTest::newRow("Chinese exists") << "Chinese" << "exists" << "工作区已存在";
        QTest::newRow("English no at sign") << "English" << "no at" << "File verification failed";
        // A language other than the two known ones leaves the notice empty, but the import is
        // still refused and the box stays open.
        QTest::newRow("other language") << "German" << "exists" << "";
    }
    void importRefused()
    {
        QFETCH(QString, language);
        QFETCH(QString, problem);
        QFETCH(QString, notice);
        const QString source = exportOf("Taken", 2);
        if (problem == "unverified") {
            // Changing a value after the export means the content no longer fits the checksum
            // stored with it, so verification fails.
            QSettings tampered(source, QSettings::IniFormat);
            tampered.setValue("Input_IN1/Gain", 9);
        }
        writeWorkspace("A", 1);
        showHeader(language, "A");
        // Taken after the workspace has been opened, so that anything written by opening it is in
        // both snapshots.
        const auto before = snapshot(mFixture->folder());
        QString shown;
        bool stayedOpen = false;
        ModalAnswers answers;
        answers.then([&](QWidget* box) {
            if (problem == "no at")
                emit box->findChild<MessageBoxWidget7*>()->attributeChanged(QString(), "Import", source);
            else
                fillAndImport(box, source, problem == "exists" ? "Taken" : "Fresh");
            shown = noticeOf(box);
            // Read before Cancel is clicked, since afterwards the box would be closed in any case.
            // The click is what lets the blocked dispatch call return.
            stayedOpen = box->isVisible();
            ModalAnswers::click("PushButtonCancel")(box);
        });
        dispatch("Workspace", "Import", "1");
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(shown, notice);
        QVERIFY(stayedOpen);
        QCOMPARE(snapshot(mFixture->folder()), before);
        QVERIFY(store().isOpenWorkspace("A"));
    }

    void importOpensTheWorkspace_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << "plain";
        // The path itself contains an "@", the character whose absence makes the import fail in
        // importRefused, so the path must still be read whole.
        QTest::newRow("folder with an at sign") << "sets@home";
    }
    void importOpensTheWorkspace()
    {
        QFETCH(QString, folder);
        const QString source = exportOf("Template", 6, folder);
        writeWorkspace("A", 1);
        showHeader("English", "A");
        const int loads = mObserver.loads;
        ModalAnswers answers;
        answers.then([&](QWidget* box) { fillAndImport(box, source, "Imported"); });
        dispatch("Workspace", "Import", "1");
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        QVERIFY(store().isOpenWorkspace("Imported"));
        QCOMPARE(selector()->currentName(), QString("Imported"));
        QCOMPARE(mObserver.loads, loads + 1);
        QCOMPARE(mObserver.loadValue("Gain").toInt(), 6);
        // The checksum group belongs to the exported file and must not be carried into the store.
        QVERIFY(!QSettings(pathOf("Imported"), QSettings::IniFormat).childGroups().contains("ExportCheckSum"));
        // The box has to be deleted after use. A dialog that was merely hidden would still be
        // found here as a child of the header.
        QVERIFY(mHeader->findChildren<QDialog*>().isEmpty());
    }

    void importThatCannotBeWrittenStaysInTheBox()
    {
        // Larger than the child may write.
        writeWorkspace("Big", -1);
        // The temporary QSettings is destroyed at the end of the statement, so the 20000
        // characters are on disk before the export reads them. That is well above the 4096 bytes
        // the child allows.
        QSettings(pathOf("Big"), QSettings::IniFormat).setValue("Input_IN1/Name", QString(20000, 'x'));
        const QString source = mOutside.filePath("Big." + kSuffix);
        store().exportWorkspace(source, "Big");
        // Rules out a failed verification as the reason for the refusal that follows.
        QVERIFY(store().verifyFile(source));
        const auto before = snapshot(mFixture->folder());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kFolderVariable, mFixture->folder());
        env.insert(kSourceVariable, source);
        // The size limit holds for a whole process, so it is set in a child and leaves the writes
        // of the other tests alone.
        const ChildResult child = runChild("import", env);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(child.standardOutput, QByteArray("notice: Import failed\nopen: no\nboxes left: 0\n"));
        // The failed import must not leave a partly written file behind.
        QCOMPARE(snapshot(mFixture->folder()), before);
    }

    void exportTheOpenWorkspace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("title");
        QTest::newRow("English chosen") << "English" << true << "Save Workspace File";
        QTest::newRow("Chinese chosen") << "Chinese" << true << "保存工作区文件";
        QTest::newRow("cancelled") << "English" << false << "Save Workspace File";
    }
    void exportTheOpenWorkspace()
    {
        QFETCH(QString, language);
        QFETCH(bool, chosen);
        QFETCH(QString, title);
        writeWorkspace("Live", 1);
        showHeader(language, "Live");
        mObserver.saveValue("Gain", 8);
        // The row's name is part of the file name. The cancelled row can therefore check that its
        // target is absent, whatever earlier rows have exported.
        const QString target = mOutside.filePath(QString("export-%1.%2").arg(QTest::currentDataTag(), kSuffix));
        QString startName;
        QString startFolder;
        QString shownTitle;
        QStringList filters;
        ModalAnswers answers;
        answers.then([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // This is the object name of the input field in Qt's own file dialog, so the test
            // depends on the non-native dialog being shown.
            startName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
            startFolder = dialog->directory().absolutePath();
            shownTitle = dialog->windowTitle();
            filters = dialog->nameFilters();
            ModalAnswers::chooseFile(chosen ? target : QString())(modal);
        });
        mHeader->in_mToolButtonWorkspace_actionChanged("Action7");
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.unexpected(), 0);
        QCOMPARE(startName, QString("Live"));
        QCOMPARE(startFolder, QDir::currentPath());
        QCOMPARE(shownTitle, title);
        QCOMPARE(filters, QStringList { "Workspace Files (*.R74_Live)" });
        QCOMPARE(QFileInfo::exists(target), chosen);
        if (chosen) {
            QVERIFY(store().verifyFile(target));
            // The export holds the current 8, not the 1 the workspace was created with.
            QCOMPARE(QSettings(target, QSettings::IniFormat).value("Input_IN1/Gain").toInt(), 8);
        }
    }
};

namespace {

void limitFileSize(rlim_t bytes)
{
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error that the import can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    // The current values are read first so that the hard limit is passed back unchanged and just
    // the soft one is lowered.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The import of a verified file that the store cannot write.
int childMain(int argc, char** argv, const QString& mode)
{
    QApplication app(argc, argv);
    if (mode != "import")
        return 2;
    AppSettingsSubject::instance();
    // Points the child's store at the parent's folder, which lets the parent compare the files
    // before and after. No workspace is opened here, so "open: no" means that the failed import
    // opened none either.
    store().setWorkspaceInfo("R74", qEnvironmentVariable(kFolderVariable), kPrefix);
    FieldHeadS1M1 header(nullptr, "FieldHead");
    header.settingsChanged(QString(), "Language", "English");
    QString notice;
    ModalAnswers answers;
    answers.then([&](QWidget* box) {
        fillAndImport(box, qEnvironmentVariable(kSourceVariable), "Big2");
        notice = noticeOf(box);
        ModalAnswers::click("PushButtonCancel")(box);
    });
    // Set after the setup and right before the import, so the limit meets the import's own writes.
    limitFileSize(4096);
    header.in_widgetBase_attributeChanged("Workspace", "Import", "1");
    std::printf("notice: %s\nopen: %s\nboxes left: %d\n", qPrintable(notice), store().isOpen() ? "yes" : "no",
        int(header.findChildren<QDialog*>().size()));
    return 0;
}

} // namespace

QUORVIX_TEST_MAIN_WITH_CHILD(TestFieldHeadWorkspace, childMain)
#include "tst_fieldheadworkspace.moc"
