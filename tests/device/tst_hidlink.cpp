/*
 * Checks the HidLink singleton: its results, when it closes the handle, and how calls from
 * different threads overlap. A fake transport logs the calls that reach it and can hold or fail
 * them, so a test can park one thread inside the device and watch what another may do. A read and
 * a write may be inside together, but a close waits until both have left. Once a close has begun
 * or a call has failed, later calls get -1 without reaching the transport.
 */
#include "device/HidLink.h"
#include "device/HidapiTransport.h"
#include "support/FakeHidTransport.h"

#include <QTest>

#include <thread>

namespace {

// Upper limit in milliseconds for waiting on another thread; a passing run goes on as soon as the
// condition holds.
constexpr int kWait = 10000;
const unsigned char kReport[16] = { 0x00, 0x22, 0x33, 0x20, 0x01, 0x01, 0x11, 0x01, 0, 0, 0, 1, 0, 0, 0x66, 0x77 };

QByteArray report16(char fill)
{
    return QByteArray(16, fill);
}

} // namespace

class TestHidLink : public QObject
{
    Q_OBJECT

private:
    HidLink& link() { return HidLink::instance(); }
    // The transport now installed in the link. Installing another replaces it, so this pointer has
    // to be renewed then.
    FakeHidTransport* fake = nullptr;

    // For tests that need just the result: the byte count, 0 after a time-out, or -1 on failure.
    int readOnce()
    {
        unsigned char buffer[16] = {};
        return link().read(buffer, sizeof buffer);
    }

private slots:
    void init()
    {
        fake = FakeHidTransport::install();
    }

    void cleanup()
    {
        // Closed before the faults are read, so that a fault during the close counts too; the
        // transport is removed last because the fake is still questioned here.
        link().close();
        QVERIFY2(fake->faults().isEmpty(), qPrintable(fake->faults().join("; ")));
        link().setTransport(nullptr);
    }

    void withoutHandleCallsFailWithoutTouchingTheDevice()
    {
        QVERIFY(!link().isOpen());
        QCOMPARE(readOnce(), -1);
        QCOMPARE(link().write(kReport, sizeof kReport), -1);
        link().close();
        QVERIFY(fake->events().isEmpty());
    }

    void openReadWriteClose()
    {
        QVERIFY(link().open(0x1234, 0x5678));
        QVERIFY(link().isOpen());
        fake->queueIncoming(report16('\x22'));
        unsigned char buffer[16] = {};
        QCOMPARE(link().read(buffer, sizeof buffer), 16);
        // The last byte shows that the whole buffer was filled.
        QCOMPARE(buffer[15], 0x22);
        QCOMPARE(link().write(kReport, sizeof kReport), 16);
        QCOMPARE(fake->writes().value(0), QByteArray(reinterpret_cast<const char*>(kReport), 16));
        link().close();
        // A second close finds no handle and does not reach the transport, so the count stays at
        // 1.
        link().close();
        QCOMPARE(fake->closeCount(), 1);
        QVERIFY(!link().isOpen());
    }

    void readTimesOutWithNothing()
    {
        QVERIFY(link().open(1, 2));
        QCOMPARE(readOnce(), 0);
        QVERIFY(link().isOpen());
    }

    void openClosesTheOpenHandleFirst()
    {
        QVERIFY(link().open(1, 2));
        QVERIFY(link().open(1, 2));
        QCOMPARE(fake->events(), QStringList({ "open", "close", "open" }));
        fake->failOpen(true);
        // The old handle is closed before the new open is tried, so a failed open leaves no handle
        // at all.
        QVERIFY(!link().open(1, 2));
        QVERIFY(!link().isOpen());
        QCOMPARE(readOnce(), -1);
    }

    void failingCallClosesTheHandle_data()
    {
        QTest::addColumn<bool>("failRead");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }
    void failingCallClosesTheHandle()
    {
        QFETCH(bool, failRead);
        QVERIFY(link().open(1, 2));
        if (failRead) {
            fake->failNextRead();
            QCOMPARE(readOnce(), -1);
        } else {
            fake->failNextWrite();
            QCOMPARE(link().write(kReport, sizeof kReport), -1);
        }
        QVERIFY(!link().isOpen());
        QCOMPARE(fake->closeCount(), 1);
        // Taken after the close; an unchanged count shows that the later calls are refused by the
        // link itself.
        const int eventsAfterClose = int(fake->events().size());
        QCOMPARE(readOnce(), -1);
        QCOMPARE(link().write(kReport, sizeof kReport), -1);
        QCOMPARE(fake->events().size(), eventsAfterClose);
    }

    void readAndWriteAreInsideAtOnce()
    {
        QVERIFY(link().open(1, 2));
        // Set before the thread starts, or the read could be over before the write begins.
        fake->holdReads(true);
        std::thread reader([this] { readOnce(); });
        QVERIFY(fake->waitUntilReadInside(kWait));
        QCOMPARE(link().write(kReport, sizeof kReport), 16);
        fake->holdReads(false);
        reader.join();
        // The write begins and ends between the two read events, which proves the overlap; one
        // lock around both calls would have blocked the write.
        QCOMPARE(fake->events(), QStringList({ "open", "read-begin", "write-begin", "write-end", "read-end" }));
    }

    void closeWaitsForABlockedRead()
    {
        QVERIFY(link().open(1, 2));
        fake->holdReads(true);
        // None of the results expected here, so it would show a read that did not report back.
        int readResult = -2;
        std::thread reader([&] { readResult = readOnce(); });
        QVERIFY(fake->waitUntilReadInside(kWait));
        // On its own thread, because this close blocks until the held read is let go below.
        std::thread closer([this] { link().close(); });
        // A call that starts once the close has begun is refused at once.
        QTRY_VERIFY_WITH_TIMEOUT(!link().isOpen(), kWait);
        QCOMPARE(link().write(kReport, sizeof kReport), -1);
        QCOMPARE(fake->closeCount(), 0);
        fake->holdReads(false);
        closer.join();
        reader.join();
        // The read that was under way ends as an ordinary time-out, not as a failure.
        QCOMPARE(readResult, 0);
        QCOMPARE(fake->events(), QStringList({ "open", "read-begin", "read-end", "close" }));
    }

    // A read fails while a write is inside: the close it asks for waits for
    // the write to leave, and happens once even when the write fails too.
    void failingReadWithAWriteInside_data()
    {
        QTest::addColumn<bool>("writeFails");
        QTest::newRow("write succeeds") << false;
        QTest::newRow("write fails too") << true;
    }
    void failingReadWithAWriteInside()
    {
        QFETCH(bool, writeFails);
        QVERIFY(link().open(1, 2));
        // Both settings are made before the writer starts, so its single write is held inside and
        // fails, if asked to, when it is let go.
        fake->holdWrites(true);
        if (writeFails)
            fake->failNextWrite();
        int writeResult = -2;
        std::thread writer([&] { writeResult = link().write(kReport, sizeof kReport); });
        QVERIFY(fake->waitUntilWriteInside(kWait));
        fake->failNextRead();
        int readResult = -2;
        std::thread reader([&] { readResult = readOnce(); });
        QTRY_VERIFY_WITH_TIMEOUT(fake->events().contains("read-end"), kWait);
        // The read has already failed, yet the handle must stay open while the write is using it.
        QCOMPARE(fake->closeCount(), 0);
        fake->holdWrites(false);
        writer.join();
        reader.join();
        QCOMPARE(writeResult, writeFails ? -1 : 16);
        QCOMPARE(readResult, -1);
        // Both calls may ask for a close, and the device gets one.
        QCOMPARE(fake->closeCount(), 1);
        QCOMPARE(fake->events().last(), QString("close"));
        QVERIFY(!link().isOpen());
    }

    void newTransportClosesTheOldDevice()
    {
        QVERIFY(link().open(1, 2));
        // The counter is shared by all fakes in the process, so only its change is compared.
        const int destroyedOpenBefore = FakeHidTransport::destroyedWhileOpen();
        // Asked now because the next line replaces this fake, and cleanup will question the new
        // one.
        QVERIFY(fake->faults().isEmpty());
        fake = FakeHidTransport::install();
        QCOMPARE(FakeHidTransport::destroyedWhileOpen(), destroyedOpenBefore);
        QVERIFY(!link().isOpen());
        QCOMPARE(readOnce(), -1);
        QVERIFY(fake->events().isEmpty());
    }

    void hidapiTransportSmoke()
    {
        // No HID device can exist here; the library still starts, finds
        // nothing and shuts down.
        HidapiTransport hidapi;
        // The library is started before the open and shut down after the close; 0 means success
        // for both.
        QCOMPARE(hidapi.init(), 0);
        QVERIFY(!hidapi.open(0xFFFE, 0xFFFE));
        hidapi.close();
        QCOMPARE(hidapi.exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHidLink)
#include "tst_hidlink.moc"
