#include "app/WorkspaceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString& file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// How the file system treats the new time stamp a staging file is given.
enum class NewStamps { Kept, NotKept, Refused };

void actOn(NewStamps stamps)
{
    WorkspaceFiles::ignoreNewStamps(stamps == NewStamps::NotKept);
    WorkspaceFiles::refuseNewStamps(stamps == NewStamps::Refused);
}

void composeGain(QSettings& settings, int gain)
{
    settings.setValue("ConfigFileHeader/DeviceName", "R74_Live");
    settings.setValue("Input_IN1/Gain", gain);
}

} // namespace

Q_DECLARE_METATYPE(NewStamps)

// Whole-file writes, staged in the private folder or, without one, beside the
// target: what they leave behind and what the INI store reads afterwards.
class TestWorkspaceFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mRoot;
    QByteArray mTemporaryFolder;
    int mRun = 0;

    QString freshFolder()
    {
        const QString folder = mRoot.filePath(QString::number(++mRun));
        QDir().mkpath(folder);
        return folder;
    }

    // Points TMPDIR at a fresh folder, or at a plain file where the private
    // folder would go, so that it cannot be made.
    bool useTemporaryFolder(bool withPrivateFolder)
    {
        const QString temporary = freshFolder();
        if (withPrivateFolder) {
            qputenv("TMPDIR", QFile::encodeName(temporary));
            return true;
        }
        QFile plain(temporary + "/plain-file");
        qputenv("TMPDIR", QFile::encodeName(plain.fileName()));
        return plain.open(QIODevice::WriteOnly);
    }

private slots:
    void init()
    {
        QVERIFY(mRoot.isValid());
        mTemporaryFolder = qgetenv("TMPDIR");
    }
    void cleanup()
    {
        actOn(NewStamps::Kept);
        qputenv("TMPDIR", mTemporaryFolder);
    }

    // Every write, first and again over the file, leaves the target alone in
    // its folder and no staging file in the private folder; the INI store
    // reads the new content, not what it cached of the old. The same where
    // the file system does not keep a staging file's new time stamp, and the
    // file is read back under another name, and where it refuses to set one
    // (the target is given its own when it is replaced).
    void writesLeaveOnlyTheTarget_data()
    {
        QTest::addColumn<bool>("withPrivateFolder");
        QTest::addColumn<NewStamps>("stamps");
        for (bool withPrivateFolder : { true, false }) {
            const char* where = withPrivateFolder ? "staged in the private folder" : "staged beside the target";
            QTest::addRow("%s", where) << withPrivateFolder << NewStamps::Kept;
            QTest::addRow("%s, new stamps do not take", where) << withPrivateFolder << NewStamps::NotKept;
            QTest::addRow("%s, new stamps refused", where) << withPrivateFolder << NewStamps::Refused;
        }
    }
    void writesLeaveOnlyTheTarget()
    {
        QFETCH(bool, withPrivateFolder);
        QFETCH(NewStamps, stamps);
        QVERIFY(useTemporaryFolder(withPrivateFolder));
        actOn(stamps);
        const QString folder = freshFolder();
        const QString target = folder + "/R74_Live_Kept.ini";
        WorkspaceFiles files;
        for (int gain : { 1, 2 }) {
            QVERIFY(files.write(target, [gain](QSettings& settings) { composeGain(settings, gain); }));
            QCOMPARE(QSettings(target, QSettings::IniFormat).value("Input_IN1/Gain").toInt(), gain);
            QCOMPARE(entriesOf(folder), QStringList { "R74_Live_Kept.ini" });
        }
        const QString privateCopy = files.workingCopyPath(target);
        QCOMPARE(privateCopy.isEmpty(), !withPrivateFolder);
        if (withPrivateFolder)
            QCOMPARE(entriesOf(QFileInfo(privateCopy).path()), QStringList());
    }

    // A write that fails leaves the target as it was and no staging file in
    // either place: one that cannot replace its target (a folder of that
    // name), and one whose file does not read back as composed. A write is
    // checked against the bytes that reached the disk, not against what the
    // INI store holds of them: a lone surrogate, which it holds, reads back
    // empty from its file. So too where the file system does not keep the
    // new time stamp that makes the store parse the file again, or refuses
    // to set one.
    void failedWriteLeavesNoStagingFile_data()
    {
        QTest::addColumn<bool>("withPrivateFolder");
        QTest::addColumn<bool>("targetIsFolder");
        QTest::addColumn<NewStamps>("stamps");
        for (bool withPrivateFolder : { true, false }) {
            const char* where = withPrivateFolder ? "staged in the private folder" : "staged beside the target";
            QTest::addRow("%s, target is a folder", where) << withPrivateFolder << true << NewStamps::Kept;
            QTest::addRow("%s, value does not read back", where) << withPrivateFolder << false << NewStamps::Kept;
            QTest::addRow("%s, value does not read back, new stamps do not take", where) << withPrivateFolder << false << NewStamps::NotKept;
            QTest::addRow("%s, value does not read back, new stamps refused", where) << withPrivateFolder << false << NewStamps::Refused;
        }
    }
    void failedWriteLeavesNoStagingFile()
    {
        QFETCH(bool, withPrivateFolder);
        QFETCH(bool, targetIsFolder);
        QFETCH(NewStamps, stamps);
        QVERIFY(useTemporaryFolder(withPrivateFolder));
        const QString folder = freshFolder();
        const QString target = folder + "/R74_Live_Kept.ini";
        WorkspaceFiles files;
        if (targetIsFolder)
            QVERIFY(QDir().mkpath(target));
        else
            QVERIFY(files.write(target, [](QSettings& settings) { composeGain(settings, 1); }));
        const QByteArray before = contentOf(target);
        actOn(stamps);
        QVERIFY(!files.write(target, [targetIsFolder](QSettings& settings) {
            composeGain(settings, 2);
            if (!targetIsFolder)
                settings.setValue("Input_IN1/Name", QString(QChar(0xD800)));
        }));
        QCOMPARE(QFileInfo(target).isDir(), targetIsFolder);
        QCOMPARE(contentOf(target), before);
        QCOMPARE(entriesOf(folder), targetIsFolder ? QStringList() : QStringList { "R74_Live_Kept.ini" });
        const QString privateCopy = files.workingCopyPath(target);
        if (withPrivateFolder)
            QCOMPARE(entriesOf(QFileInfo(privateCopy).path()), QStringList());
    }

    // A working copy written from composed values is the private folder's only
    // file, owner-only like the folder, and reads back what was composed.
    void writtenWorkingCopyIsOwnerOnly()
    {
        qputenv("TMPDIR", QFile::encodeName(freshFolder()));
        WorkspaceFiles files;
        const QString copy = files.workingCopyPath(freshFolder() + "/R74_Live_Copy.ini");
        QVERIFY(!copy.isEmpty());
        for (int gain : { 3, 4 }) {
            QVERIFY(files.write(copy, [gain](QSettings& settings) { composeGain(settings, gain); }));
            QCOMPARE(QSettings(copy, QSettings::IniFormat).value("Input_IN1/Gain").toInt(), gain);
        }
        QCOMPARE(entriesOf(QFileInfo(copy).path()), QStringList { QFileInfo(copy).fileName() });
        QCOMPARE(QFile::permissions(copy) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    }

    // A working copy keeps the name of the file opened, whatever it is: one
    // named as a staging file is written anew, not composed over. And a
    // compose that sets no key writes an empty file.
    void writesReplaceWhateverTheCopyIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a workspace file") << "R74_Live_Copy.ini";
        QTest::newRow("named as the next staging file") << ".staging-2";
        QTest::newRow("named as the next checked staging file") << ".staging-2.checked";
    }
    void writesReplaceWhateverTheCopyIsNamed()
    {
        QFETCH(QString, name);
        qputenv("TMPDIR", QFile::encodeName(freshFolder()));
        WorkspaceFiles files;
        const QString copy = files.workingCopyPath(freshFolder() + u'/' + name);
        QVERIFY(!copy.isEmpty());
        QVERIFY(files.write(copy, [](QSettings& settings) {
            composeGain(settings, 1);
            settings.setValue("Input_IN2/Gain", 7);
        }));
        QVERIFY(files.write(copy, [](QSettings& settings) { composeGain(settings, 2); }));
        QSettings written(copy, QSettings::IniFormat);
        QCOMPARE(written.value("Input_IN1/Gain").toInt(), 2);
        QVERIFY(!written.contains("Input_IN2/Gain"));
        QVERIFY(files.write(copy, [](QSettings&) { }));
        QCOMPARE(QFileInfo(copy).size(), 0);
        QCOMPARE(entriesOf(QFileInfo(copy).path()), QStringList { QFileInfo(copy).fileName() });
    }
};

QTEST_GUILESS_MAIN(TestWorkspaceFiles)
#include "tst_workspacefiles.moc"
