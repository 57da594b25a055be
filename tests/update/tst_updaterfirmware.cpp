/*
 * Runs the firmware updater through whole installations against a fake DFU and compares the key
 * and value pairs it reports. A test prepares a file or archive in one temporary folder, gives
 * install a script of polls, and gets back the pairs that runInstall collected. The updater takes
 * ownership of the fake, so its calls are read from a log that the test shares with it. The byte
 * rate calculation is also checked directly, without an installation. The worker thread is shut
 * down once, after the last test.
 */
#include "support/UpdaterRun.h"
#include "support/ZipWriter.h"
#include "update/FirmwareDfu.h"
#include "update/UpdaterFirmwareM1.h"
#include "update/UpdaterWorkerThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Pairs = ProgressPairs;

struct DfuPoll {
    unsigned percentage;
    unsigned bytes;
};

// A driver DFU that answers from a script of polls (the last one repeats).
class ScriptedDfu : public FirmwareDfu
{
public:
    // Held through a shared pointer because the DFU itself belongs to the updater, while the test
    // reads these fields once install has returned. The mutex covers the writes made inside start
    // and terminate.
    struct Log {
        QMutex mutex;
        QString startedWith;
        int terminated = 0;
    };

    // The script needs at least one poll, since current() would otherwise index an empty list.
    ScriptedDfu(QList<DfuPoll> polls, int size, std::shared_ptr<Log> log)
        : mPolls(std::move(polls))
        , mSize(size)
        , mLog(std::move(log))
    {
    }
    int start(const QString& imagePath) override
    {
        QMutexLocker lock(&mLog->mutex);
        mLog->startedWith = imagePath;
        return mSize;
    }
    unsigned bytesTotal() override { return unsigned(mSize); }
    // Each reading moves on to the next scripted status.
    Reading read() override
    {
        // The first reading returns entry 0 without moving on. With two entries A and B the
        // readings are A, B, B and so on, so a script that ends below 100 percent acts like a
        // transfer that has stopped moving.
        if (mPolled && mNext < mPolls.size() - 1)
            ++mNext;
        mPolled = true;
        return { current().percentage, current().bytes };
    }
    bool terminate() override
    {
        QMutexLocker lock(&mLog->mutex);
        ++mLog->terminated;
        return true;
    }

private:
    DfuPoll current() const { return mPolls.at(qMin(mNext, mPolls.size() - 1)); }

    QList<DfuPoll> mPolls;
    int mSize;
    std::shared_ptr<Log> mLog;
    qsizetype mNext = 0;
    bool mPolled = false;
};

} // namespace

class TestUpdaterFirmware : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mFolder;

    // Runs one installation with a fresh updater and returns its pairs.
    Pairs install(const QString& path, QList<DfuPoll> polls, std::shared_ptr<ScriptedDfu::Log> log,
        int stallMs = UpdaterFirmwareM1::kStallTimeoutMs, int size = 4096,
        int speedIntervalMs = UpdaterFirmwareM1::kSpeedIntervalMs)
    {
        // The DFU and both time settings must be in place before runInstall, which carries out the
        // installation. The pointer is handed over to it and not deleted here.
        auto* updater = new UpdaterFirmwareM1;
        updater->setDfu(std::make_unique<ScriptedDfu>(std::move(polls), size, log));
        updater->setStallTimeout(stallMs);
        updater->setSpeedInterval(speedIntervalMs);
        return runInstall(updater, path);
    }

    QString writeFile(const QString& name, const QByteArray& data = "image")
    {
        const QString path = mFolder.filePath(name);
        // QFile closes and flushes when it goes out of scope, so the caller receives the path of a
        // completely written file.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return path;
    }

    // Keeps the order of arrival and any repeats, so a test can check the whole sequence reported
    // for one key.
    static QStringList values(const Pairs& pairs, const QString& key)
    {
        QStringList found;
        for (const auto& pair : pairs) {
            if (pair.first == key)
                found << pair.second;
        }
        return found;
    }

private slots:
    void cleanupTestCase()
    {
        // Called by Qt Test after the last test function, while the application object still
        // exists.
        UpdaterWorkerThread::shutdown();
    }

    // Completion follows the percentage and not the byte count: the second poll says 100 percent
    // with 4096 of 3145728 bytes, and the run must still succeed.
    void jumpToCompletion()
    {
        auto log = std::make_shared<ScriptedDfu::Log>();
        const QString image = writeFile("R74_FW_jump.bin");
        Pairs pairs = install(image, { { 1, 40 }, { 100, 4096 } }, log, 60000, 3 * 1024 * 1024);
        // A speed report needs a second of transfer; a slow machine may get one in.
        pairs.removeIf([](const auto& pair) { return pair.first == "UpdateSpeed"; });
        // Sizes are divided by 1024 and shown with one decimal: 3145728 bytes give 3.0 MB and 4096
        // bytes give 4.0 KB.
        const Pairs expected {
            { "UpdateState", "Start" },
            { "UpdateFileSize", "3.0 MB" },
            { "UpdateProgress", "1" },
            { "UpdateCompleted", "40.0 B" },
            { "UpdateProgress", "100" },
            { "UpdateCompleted", "4.0 KB" },
            { "UpdateState", "Success" },
        };
        QCOMPARE(pairs, expected);
        QCOMPARE(log->startedWith, image);
        // The DFU has to be terminated exactly once, after a success as well as after a failure.
        QCOMPARE(log->terminated, 1);
    }

    // A percentage that drops back to 0 after 5 and 30 ends the run as failed. The 0 is still
    // reported as progress before the final state.
    void failedStateMidway()
    {
        auto log = std::make_shared<ScriptedDfu::Log>();
        const Pairs pairs = install(writeFile("R74_FW_fail.bin"), { { 5, 100 }, { 30, 600 }, { 0, 600 } }, log);
        QCOMPARE(values(pairs, "UpdateProgress"), (QStringList { "5", "30", "0" }));
        QCOMPARE(pairs.last().second, QString("Failed"));
        QCOMPARE(log->terminated, 1);
    }

    // The endings are matched with regard to case, so an existing file named .BIN or .ZIP is
    // turned away just like a missing one.
    void refusedBeforeStarting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing file") << "R74_FW_missing.bin" << false;
        QTest::newRow("capital BIN") << "R74_FW_upper.BIN" << true;
        QTest::newRow("capital ZIP") << "R74_FW_upper.ZIP" << true;
        QTest::newRow("other ending") << "R74_FW_other.hex" << true;
    }
    void refusedBeforeStarting()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        const QString path = create ? writeFile(name) : mFolder.filePath(name);
        auto log = std::make_shared<ScriptedDfu::Log>();
        // This script would complete at once if it were reached, so the failure can only come from
        // the check of the path. No Start pair appears, and the DFU is neither started nor
        // terminated.
        const Pairs pairs = install(path, { { 100, 1 } }, log);
        QCOMPARE(pairs, (Pairs { { "UpdateState", "Failed" } }));
        QVERIFY(log->startedWith.isEmpty());
        QCOMPARE(log->terminated, 0);
    }

    void archiveHoldsTheImageOfItsName()
    {
        ZipWriter zip;
        zip.add("readme.txt", "notes");
        // Only the last ending is swapped: a.b.zip must lead to a.b.bin. Cutting the name at its
        // first dot would look for a.bin instead.
        zip.add("a.b.bin", "firmware image bytes");
        const QString archive = mFolder.filePath("a.b.zip");
        QVERIFY(zip.write(archive));
        auto log = std::make_shared<ScriptedDfu::Log>();
        const Pairs pairs = install(archive, { { 100, 20 } }, log);
        QCOMPARE(pairs.last().second, QString("Success"));
        QVERIFY(log->startedWith.endsWith("/a.b.bin"));
        QVERIFY(log->startedWith.startsWith(QDir::tempPath() + "/Quorvix-firmware-"));
        // The expansion stays private and is cleaned up; nothing lands beside the archive.
        QVERIFY(!QFile::exists(log->startedWith));
        QVERIFY(!QFile::exists(mFolder.filePath("a.b.bin")));
        QVERIFY(!QFile::exists(mFolder.filePath("readme.txt")));
    }

    void badArchivesAreRefused_data()
    {
        QTest::addColumn<QStringList>("entries");
        // The first two rows also hold a properly named image, so it is the bad entry path that
        // must sink the whole archive. In the last two rows the image is absent from the top
        // level.
        QTest::newRow("climbs out") << QStringList { "../R74_FW_bad.bin", "R74_FW_bad.bin" };
        QTest::newRow("absolute") << QStringList { "/tmp/x.bin", "R74_FW_bad.bin" };
        QTest::newRow("image missing") << QStringList { "other.bin" };
        QTest::newRow("image in a folder") << QStringList { "sub/R74_FW_bad.bin" };
    }
    void badArchivesAreRefused()
    {
        QFETCH(QStringList, entries);
        ZipWriter zip;
        for (const QString& entry : entries)
            zip.add(entry, "payload");
        const QString archive = mFolder.filePath("R74_FW_bad.zip");
        QVERIFY(zip.write(archive));
        auto log = std::make_shared<ScriptedDfu::Log>();
        // A message announced here has to arrive, or Qt Test fails the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UpdaterFirmwareM1::updateFirmware //cannot expand"));
        const Pairs pairs = install(archive, { { 100, 1 } }, log);
        QCOMPARE(pairs, (Pairs { { "UpdateState", "Failed" } }));
        QVERIFY(log->startedWith.isEmpty());
        // The private folder lies directly in the temporary path, as does the test folder, so a
        // climbing entry would land at this place.
        QVERIFY(!QFile::exists(QDir(mFolder.path()).absoluteFilePath("../R74_FW_bad.bin")));
        QCOMPARE(QDir(QDir::tempPath()).entryList({ "Quorvix-firmware-*" }, QDir::Dirs).size(), 0);
    }

    void stalledTransferIsEnded()
    {
        auto log = std::make_shared<ScriptedDfu::Log>();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no progress for"));
        // The last poll repeats at 50 percent until the limit of 300 ms runs out. The repeated
        // readings add no further progress pairs, so 50 is listed once.
        const Pairs pairs = install(writeFile("R74_FW_stall.bin"), { { 10, 100 }, { 50, 2000 } }, log, 300);
        QCOMPARE(values(pairs, "UpdateProgress"), (QStringList { "10", "50" }));
        QCOMPARE(pairs.last().second, QString("Failed"));
        QCOMPARE(log->terminated, 1);
    }

    void transferSpeed_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<quint32>("now");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<qint64>("speed");
        QTest::newRow("growing") << 1000u << 3048u << qint64(1000) << qint64(2048);
        QTest::newRow("over two seconds") << 0u << 4096u << qint64(2000) << qint64(2048);
        QTest::newRow("unchanged") << 5000u << 5000u << qint64(1000) << qint64(0);
        QTest::newRow("backwards") << 5000u << 1000u << qint64(1000) << qint64(0);
        QTest::newRow("failed reading counts 0") << 5000u << 0u << qint64(1000) << qint64(0);
        // 4294967295 bytes in 1 ms make 4294967295000 bytes per second, which needs 64 bit
        // arithmetic. In the backwards row, an unsigned 1000 - 5000 would wrap to 4294963296.
        QTest::newRow("beyond 32 bits") << 0u << 0xFFFFFFFFu << qint64(1) << qint64(0xFFFFFFFF) * 1000;
        // Zero elapsed time must yield 0 and not divide by zero.
        QTest::newRow("no time") << 0u << 100u << qint64(0) << qint64(0);
    }

    void transferSpeed()
    {
        QFETCH(quint32, before);
        QFETCH(quint32, now);
        QFETCH(qint64, elapsedMs);
        QFETCH(qint64, speed);
        QCOMPARE(UpdaterFirmwareM1::transferSpeed(before, now, elapsedMs), speed);
    }

    // Every reading reports a speed here; a byte count that falls back (a
    // device that restarted its count) reports standing still, never a
    // wrapped-around figure.
    void speedOfAFallingByteCountIsZero()
    {
        auto log = std::make_shared<ScriptedDfu::Log>();
        const Pairs pairs = install(writeFile("R74_FW_speed.bin"),
            { { 10, 2000 }, { 20, 500 }, { 30, 500 }, { 100, 4096 } }, log, UpdaterFirmwareM1::kStallTimeoutMs, 4096, 0);
        QCOMPARE(pairs.last().second, QString("Success"));
        const QStringList speeds = values(pairs, "UpdateSpeed");
        QCOMPARE(speeds.size(), 3);
        // The first figure depends on real elapsed time and is left out. The other two come from
        // 2000 falling to 500 and from 500 staying at 500.
        QCOMPARE(speeds.mid(1), (QStringList { "0.0 B/s", "0.0 B/s" }));
    }
};

// No window is needed, so this creates a plain QCoreApplication. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestUpdaterFirmware)
#include "tst_updaterfirmware.moc"
