/*
 * Drives an updater on the updater thread against an HTTP server in the test, from the address
 * rules over the manifest to whole downloads. RecordingUpdater stands at the end of a download and
 * reports the file instead of installing it; a Recorder brings its signals back to the test's
 * thread, where the checks are made. The server, the updater, the environment variable and the
 * manifest are shared by the tests, so a test that changes one of them relies on init() or on its
 * own last lines to put it back.
 */
#include "support/TestHttpServer.h"
#include "update/UpdateManifest.h"
#include "update/UpdateServer.h"
#include "update/UpdaterBase.h"
#include "update/UpdaterWorkerThread.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// An updater that only records what would be installed.
class RecordingUpdater : public UpdaterBase
{
    Q_OBJECT

public:
    void installFile(const QString& path) override
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Contents and permissions are read here, on the updater thread, and travel by value, so a
        // check does not depend on the file still being there. The permissions go as an int, a
        // type that queued connections can carry as it is.
        emit installed(path, file.readAll(), int(QFileInfo(QFileInfo(path).absolutePath()).permissions()));
    }

signals:
    void installed(QString path, QByteArray contents, int folderPermissions);
};

// Collects the updater's signals on the test's thread (they come from the
// updater thread, so they are queued here).
class Recorder : public QObject
{
    Q_OBJECT

public:
    explicit Recorder(RecordingUpdater* updater)
    {
        // With the recorder as context the lambdas run on its thread, and the connections end with
        // it, so a later download cannot reach a recorder that has gone out of scope.
        connect(updater, &UpdaterBase::sigProgress, this, [this](const QString& key, const QString& value) {
            pairs << qMakePair(key, value);
        });
        connect(updater, &RecordingUpdater::installed, this,
            [this](const QString& path, const QByteArray& contents, int permissions) {
                installs << Install { path, contents, QFileDevice::Permissions(permissions) };
            });
    }
    bool downloadEnded() const
    {
        // Success and failure both count as an end. The pairs are never cleared, so the answer
        // stays true and a recorder serves one download only.
        for (const auto& pair : pairs) {
            if (pair.first == "DownloadState" && pair.second != "Start")
                return true;
        }
        return false;
    }

    struct Install {
        QString path;
        QByteArray contents;
        QFileDevice::Permissions folderPermissions;
    };
    QList<QPair<QString, QString>> pairs;
    QList<Install> installs;
};

QByteArray payload(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // A fixed pattern that repeats after 256 bytes: it starts with 7, 138, 13. As 131 is odd, a
    // full period holds every byte value once, so zero bytes and line ends are among the data.
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + 7) & 0xff);
    return data;
}

QStringList keysOf(const Pairs& pairs)
{
    QStringList keys;
    for (const auto& pair : pairs)
        keys << pair.first;
    return keys;
}

} // namespace

// Needed before addColumn and QFETCH can hold a Route, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(TestHttpServer::Route)

class TestUpdaterBase : public QObject
{
    Q_OBJECT

private:
    TestHttpServer mServer;
    RecordingUpdater* mUpdater = nullptr;

    // Runs one download and waits for its final state (and a possible
    // installation, which follows at once on the updater thread).
    Pairs runDownload(const QString& url, Recorder* recorder)
    {
        // The recorder must already be connected to mUpdater, or the first pairs are lost.
        mUpdater->download(url);
        // On a time-out the returned state is neither "Success" nor "Failed", so the caller's
        // comparison fails with a readable value.
        if (!QTest::qWaitFor([&] { return recorder->downloadEnded(); }, 15000))
            return { { "DownloadState", "no answer" } };
        // What the updater thread does after the download's end (an
        // installation) has run once a call queued behind it has returned.
        QMetaObject::invokeMethod(mUpdater, [] {}, Qt::BlockingQueuedConnection);
        // The blocking call guarantees that the signals are posted, not that they were delivered.
        // Delivering them here makes the pairs and installs complete before the caller looks at
        // them.
        QCoreApplication::sendPostedEvents(recorder, QEvent::MetaCall);
        return recorder->pairs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mServer.start());
        // The updater takes its server address from this variable, so it is set before the first
        // request, once the server has started and its address is known.
        qputenv("QUORVIX_UPDATE_SERVER", mServer.url("").toUtf8());
        mUpdater = new RecordingUpdater;
        // From here on the updater belongs to the updater thread, and its signals reach the tests
        // through queued connections.
        UpdaterWorkerThread::adopt(mUpdater);
        QVERIFY(UpdaterWorkerThread::thread()->isRunning());
    }

    void cleanupTestCase()
    {
        UpdaterWorkerThread::shutdown();
        QVERIFY(UpdaterWorkerThread::isShutDown());
    }

    void init()
    {
        // Runs before every test and every data row. Without it the digest or version left by one
        // row could decide the result of the next.
        UpdateManifest::clear();
    }

    void formatSize_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("perSecond");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << false << "0.0 B";
        QTest::newRow("bytes") << qint64(500) << false << "500.0 B";
        QTest::newRow("below KB") << qint64(1023) << false << "1023.0 B";
        QTest::newRow("one KB") << qint64(1024) << false << "1.0 KB";
        QTest::newRow("KB") << qint64(1536) << false << "1.5 KB";
        // The unit is chosen before rounding: 1048575 / 1024 is 1023.999, which prints as 1024.0
        // but stays in KB.
        QTest::newRow("below MB") << qint64(1048575) << false << "1024.0 KB";
        QTest::newRow("speed") << qint64(3145728) << true << "3.0 MB/s";
        // MB is the largest unit used. Starting the product with a qint64 keeps it from
        // overflowing an int.
        QTest::newRow("big") << qint64(5) * 1024 * 1024 * 1024 << false << "5120.0 MB";
    }
    void formatSize()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, perSecond);
        QFETCH(QString, text);
        QCOMPARE(UpdaterBase::formatSize(bytes, perSecond), text);
    }

    void serverAddress_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("address");
        // The trailing slash is dropped, so that a path starting with a slash can be appended.
        QTest::newRow("build's") << "" << "https://update.calvane.example/" << "https://update.calvane.example";
        // The environment's address is preferred over the build's, and both of its trailing
        // slashes go.
        QTest::newRow("environment wins") << "http://127.0.0.1:8080//" << "https://update.calvane.example" << "http://127.0.0.1:8080";
        QTest::newRow("none") << "" << "" << "";
    }
    void serverAddress()
    {
        QFETCH(QString, environment);
        QFETCH(QString, build);
        QFETCH(QString, address);
        QCOMPARE(UpdateServer::addressFrom(environment, build), address);
    }

    void allowedAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://update.calvane.example/x.zip" << true;
        // Plain http is accepted for the loopback host in its three spellings, which is also what
        // lets the tests use their own server.
        QTest::newRow("loopback http") << "http://127.0.0.1:9/x.zip" << true;
        QTest::newRow("localhost http") << "http://localhost/x.zip" << true;
        QTest::newRow("ipv6 loopback") << "http://[::1]:9/x.zip" << true;
        QTest::newRow("remote http") << "http://update.calvane.example/x.zip" << false;
        QTest::newRow("ftp") << "ftp://update.calvane.example/x.zip" << false;
        QTest::newRow("file") << "file:///tmp/x.zip" << false;
        // With neither scheme nor host there is nothing to accept.
        QTest::newRow("relative") << "/Jsons/UpdaterSeriesR.json" << false;
    }
    void allowedAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(UpdateServer::isAllowedAddress(QUrl(url)), allowed);
    }

    void manifestAddress()
    {
        // Holds because initTestCase() put the test server's address into the environment.
        QCOMPARE(UpdaterBase::getUpdateUrl(), mServer.url("/Jsons/UpdaterSeriesR.json"));
    }

    void manifestFetchSync()
    {
        mServer.setBody("/Jsons/UpdaterSeriesR.json",
            "{\"Software\":{\"Win\":{\"Version\":\"1.7.0\",\"URL\":\"https://x.example/a.zip\"}},\"Device\":{\"R74\":{\"Version\":\"7402333700\"}}}");
        QVERIFY(mUpdater->fetchUpdateDataSync());
        QCOMPARE(UpdateManifest::text({ "Software", "Win", "Version" }), QString("1.7.0"));
        QCOMPARE(UpdateManifest::text({ "Device", "R74", "Version" }), QString("7402333700"));
        // An entry that the manifest lacks reads as an empty string.
        QCOMPARE(UpdateManifest::text({ "Device", "R74", "URL" }), QString());
    }

    void manifestRefusals_data()
    {
        QTest::addColumn<TestHttpServer::Route>("route");
        QTest::addColumn<QString>("warning");
        TestHttpServer::Route array;
        array.body = "[1, 2, 3]";
        QTest::newRow("array") << array << "Invalid json data";
        TestHttpServer::Route garbage;
        garbage.body = "{\"Software\": ";
        QTest::newRow("truncated json") << garbage << "Invalid json data";
        TestHttpServer::Route slow;
        slow.body = "{}";
        // Longer than the updater waits for a manifest, so the request ends with the time-out
        // named in the row.
        slow.delayMs = 4000;
        QTest::newRow("time-out") << slow << "Error occurred during get json: \"Request timed out\"";
        TestHttpServer::Route missing;
        missing.status = 404;
        missing.body = "gone";
        QTest::newRow("404") << missing << "Error occurred during get json:";
        TestHttpServer::Route huge;
        // The wrapping JSON adds 10 characters to the padding, so the body is 20 bytes over the
        // limit. It is valid JSON, so only its size can be the reason for the refusal.
        huge.body = "{\"pad\":\"" + QByteArray(UpdaterBase::kManifestSizeLimit + 10, 'x') + "\"}";
        QTest::newRow("over the size limit") << huge << "Error occurred during get json: \"manifest is larger than 1.0 MB\"";
        TestHttpServer::Route hugeUnannounced = huge;
        // With no length announced the limit has to be noticed from the bytes that arrive.
        hugeUnannounced.sendLength = false;
        QTest::newRow("over the size limit, no length") << hugeUnannounced << "Error occurred during get json: \"manifest is larger than 1.0 MB\"";
        TestHttpServer::Route dropped;
        dropped.dropConnection = true;
        QTest::newRow("dropped") << dropped << "Error occurred during get json:";
    }
    void manifestRefusals()
    {
        QFETCH(TestHttpServer::Route, route);
        QFETCH(QString, warning);
        const QJsonObject previous { { "Software", QJsonObject { { "Win", QJsonObject { { "Version", "1.6.0" } } } } } };
        // A manifest is already in place, so the last check can tell a refusal that keeps it from
        // one that empties or half replaces it.
        UpdateManifest::replace(previous);
        mServer.setRoute("/Jsons/UpdaterSeriesR.json", route);
        // The expected text must start the message and is taken literally; a row ending in a colon
        // leaves the rest open. QtTest fails the test when the warning does not come, so this is a
        // check as well as a filter.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        QVERIFY(!mUpdater->fetchUpdateDataSync());
        QCOMPARE(UpdateManifest::current(), previous);
    }

    void manifestFetchAsync()
    {
        mServer.setBody("/Jsons/UpdaterSeriesR.json", "{\"Device\":{\"R74\":{\"Version\":\"1\"}}}");
        QList<bool> results;
        // The receiver lives on the test's thread, so the result is appended there and the list
        // needs no lock. Declared after the list, it is destroyed first and takes the connection
        // with it.
        QObject receiver;
        connect(mUpdater, &UpdaterBase::sigFetchUpdateDataFinish, &receiver, [&](bool ok) { results << ok; });
        mUpdater->fetchUpdateData();
        // Waiting runs the event loop, without which the queued result would not arrive.
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
        QCOMPARE(results.first(), true);
        QCOMPARE(UpdateManifest::text({ "Device", "R74", "Version" }), QString("1"));
    }

    void manifestNeedsHttps()
    {
        // The variable is read again for each fetch, so the change takes effect on the updater
        // that is already running.
        qputenv("QUORVIX_UPDATE_SERVER", "http://updates.calvane.example");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("address is not https"));
        QVERIFY(!mUpdater->fetchUpdateDataSync());
        // The tests that follow need the test server's address again.
        qputenv("QUORVIX_UPDATE_SERVER", mServer.url("").toUtf8());
    }

    void downloadSuccess_data()
    {
        QTest::addColumn<bool>("sendLength");
        QTest::addColumn<bool>("chunked");
        QTest::newRow("content-length") << true << false;
        QTest::newRow("no content-length") << false << false;
        QTest::newRow("chunked") << false << true;
    }
    void downloadSuccess()
    {
        QFETCH(bool, sendLength);
        QFETCH(bool, chunked);
        // 300 * 1024 is 307200 bytes, which formatSize turns into the "300.0 KB" expected below.
        const QByteArray body = payload(300 * 1024);
        TestHttpServer::Route route;
        route.body = body;
        route.sendLength = sendLength;
        route.chunked = chunked;
        mServer.setRoute("/files/R74_FW1.bin", route);
        // Expected only in the rows without a length; in the other row the missing warning would
        // fail the test.
        if (!sendLength)
            QTest::ignoreMessage(QtWarningMsg, "Content-Length not available");
        Recorder recorder(mUpdater);
        const Pairs pairs = runDownload(mServer.url("/files/R74_FW1.bin"), &recorder);
        QCOMPARE(pairs.first(), qMakePair(QString("DownloadState"), QString("Start")));
        QCOMPARE(pairs.last(), qMakePair(QString("DownloadState"), QString("Success")));
        // The size pair is sent exactly when the server announced a length; a chunked answer has
        // none either.
        QCOMPARE(keysOf(pairs).contains("DownloadFileSize"), sendLength);
        if (sendLength)
            QVERIFY(pairs.contains(qMakePair(QString("DownloadFileSize"), QString("300.0 KB"))));
        QTRY_COMPARE(recorder.installs.size(), 1);
        const QString path = recorder.installs.first().path;
        QCOMPARE(QFileInfo(path).fileName(), QString("R74_FW1.bin"));
        QVERIFY(path.startsWith(QDir::tempPath() + "/Quorvix-download-"));
        QCOMPARE(recorder.installs.first().contents, body);
        // The download folder must be closed to others: neither group nor others may list it, and
        // others may not write to it.
        const QFileDevice::Permissions permissions = recorder.installs.first().folderPermissions;
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    void downloadProgressReachesTheWhole()
    {
        mServer.setBody("/files/small.bin", payload(5000));
        Recorder recorder(mUpdater);
        const Pairs pairs = runDownload(mServer.url("/files/small.bin"), &recorder);
        QVERIFY(pairs.contains(qMakePair(QString("DownloadProgress"), QString("100"))));
        // 5000 / 1024 is 4.88, shown as 4.9. Together with the 100 this shows that the last bytes
        // are reported too, even for a file this small.
        QVERIFY(pairs.contains(qMakePair(QString("DownloadCompleted"), QString("4.9 KB"))));
    }

    void downloadRefusals_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << "" << "Url is empty";
        // The path ends with a slash, so no file name is left to save under.
        QTest::newRow("folder") << "/files/" << "Error occurred during download file: \"fileName is empty\"";
        // The escapes decode to "..", so the name has to be judged after decoding; the next rows
        // hide separators and a drive colon in the same way.
        QTest::newRow("dot dot") << "/files/%2E%2E" << "Error occurred during download file:";
        QTest::newRow("encoded slash") << "/files/..%2F..%2Fevil.bin" << "Error occurred during download file:";
        QTest::newRow("encoded backslash") << "/files/..%5Cevil.bin" << "Error occurred during download file:";
        QTest::newRow("colon") << "/files/C%3Aevil.bin" << "Error occurred during download file:";
        QTest::newRow("not https") << "http://downloads.calvane.example/R74_FW1.bin"
                                   << "Error occurred during download file: \"address is not https:\"";
        QTest::newRow("404") << "/files/missing.bin" << "Error occurred during download file:";
    }
    void downloadRefusals()
    {
        QFETCH(QString, url);
        QFETCH(QString, warning);
        // Rows that start with a slash go to the test server; the empty and the complete address
        // are used as they stand, since a server prefix would hide what they test.
        const QString address = url.startsWith('/') ? mServer.url(url) : url;
        Recorder recorder(mUpdater);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^" + QRegularExpression::escape(warning)));
        const Pairs pairs = runDownload(address, &recorder);
        QCOMPARE(pairs.last(), qMakePair(QString("DownloadState"), QString("Failed")));
        QCOMPARE(recorder.installs.size(), 0);
        // Counts the download folders of the whole temporary directory, so one left by an earlier
        // test fails here too, as would another program downloading there at the same time.
        QCOMPARE(QDir(QDir::tempPath()).entryList({ "Quorvix-download-*" }, QDir::Dirs).size(), 0);
    }

    void truncatedBodyFailsAndLeavesNothing()
    {
        TestHttpServer::Route route;
        route.body = payload(200000);
        // The answer is cut after 150000 of its 200000 bytes, so the download fails with much of
        // the file already received and has something to clean up.
        route.truncateAt = 150000;
        mServer.setRoute("/files/cut.bin", route);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error occurred during download file:"));
        Recorder recorder(mUpdater);
        const Pairs pairs = runDownload(mServer.url("/files/cut.bin"), &recorder);
        QCOMPARE(pairs.last(), qMakePair(QString("DownloadState"), QString("Failed")));
        QCOMPARE(QDir(QDir::tempPath()).entryList({ "Quorvix-download-*" }, QDir::Dirs).size(), 0);
    }

    void manifestDigestIsEnforced_data()
    {
        QTest::addColumn<bool>("matching");
        QTest::newRow("matching digest") << true;
        QTest::newRow("wrong digest") << false;
    }
    void manifestDigestIsEnforced()
    {
        QFETCH(bool, matching);
        const QByteArray body = payload(4096);
        mServer.setBody("/files/R74_FW2.bin", body);
        const QString url = mServer.url("/files/R74_FW2.bin");
        // toHex() gives lower case, so the upper-case digest also checks that the comparison
        // ignores case. The wrong digest is a real one, of the same body with one more byte, so
        // only its value differs and not its form.
        const QByteArray digest = QCryptographicHash::hash(matching ? body : body + "x", QCryptographicHash::Sha256).toHex().toUpper();
        // The entry's URL is the very address downloaded below, which is how the digest applies to
        // this file.
        UpdateManifest::replace(QJsonObject { { "Device", QJsonObject { { "R74", QJsonObject { { "URL", url }, { "SHA256", QString(digest) } } } } } });
        if (!matching)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SHA256 does not match"));
        Recorder recorder(mUpdater);
        const Pairs pairs = runDownload(url, &recorder);
        // The state of the last pair tells the rows apart: the body arrives whole in both, and
        // only the digest decides.
        QCOMPARE(pairs.last().second, matching ? QString("Success") : QString("Failed"));
    }

    void failedThenGoodDownloadWritesTheSecond()
    {
        TestHttpServer::Route broken;
        broken.body = payload(80000);
        // A cut early in the body leaves a started file behind the first download, on the same
        // updater that the second one uses.
        broken.truncateAt = 1000;
        mServer.setRoute("/files/first.bin", broken);
        const QByteArray second = "second file";
        mServer.setBody("/files/second.bin", second);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error occurred during download file:"));
        {
            // The block ends this recorder before the second download starts, so neither recorder
            // sees the other's pairs.
            Recorder failed(mUpdater);
            QCOMPARE(runDownload(mServer.url("/files/first.bin"), &failed).last().second, QString("Failed"));
            QCOMPARE(failed.installs.size(), 0);
        }
        Recorder good(mUpdater);
        QCOMPARE(runDownload(mServer.url("/files/second.bin"), &good).last().second, QString("Success"));
        QTRY_COMPARE(good.installs.size(), 1);
        // Comparing the whole contents shows that no bytes of the first file got into the second.
        QCOMPARE(good.installs.first().contents, second);
    }

    // A downloaded file does not outlive the updater that fetched it.
    void downloadGoesWithItsUpdater()
    {
        // An updater of its own, because it is deleted here while the shared one is still needed
        // by later tests.
        auto* updater = new RecordingUpdater;
        UpdaterWorkerThread::adopt(updater);
        bool destroyed = false;
        QObject receiver;
        // Queued to the test's thread, where the flag is also read, so the two threads never touch
        // it at once.
        connect(updater, &QObject::destroyed, &receiver, [&] { destroyed = true; }, Qt::QueuedConnection);
        mServer.setBody("/files/kept.bin", payload(2000));
        Recorder recorder(updater);
        // Started directly, as runDownload() works on the shared updater.
        updater->download(mServer.url("/files/kept.bin"));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.installs.size(), 1, 15000);
        const QString folder = QFileInfo(recorder.installs.first().path).absolutePath();
        // The folder must still exist after the installation; otherwise its absence at the end
        // would prove nothing about the updater's deletion.
        QVERIFY(QFileInfo(folder).isDir());
        QMetaObject::invokeMethod(updater, "deleteLater", Qt::QueuedConnection);
        // QObject's destructor emits destroyed after the members of the derived classes are gone,
        // so whatever they clean up is done by the time the flag is set.
        QTRY_VERIFY(destroyed);
        QVERIFY(!QFileInfo::exists(folder));
    }

    void currentVersionIsShared()
    {
        // The text must come back unchanged, with its leading zeros and the hexadecimal "0a", so
        // the version is kept as a string and not parsed into numbers.
        mUpdater->setCurrentVersion("01.02.03.0a.05");
        QCOMPARE(mUpdater->currentVersion(), QString("01.02.03.0a.05"));
    }
};

// Signals, timers and sockets need only an event loop, so no GUI application is created.
QTEST_GUILESS_MAIN(TestUpdaterBase)
#include "tst_updaterbase.moc"
