/*
 * Runs a DeviceR74 with its reader and sender threads on a fake transport and checks order,
 * delivery, halting, loss of the device and ownership of the handle. Frames given to sendFrame are
 * queued and written by the sender thread. The device's own thread reads reports and emits them as
 * signals, which arrive in the GUI thread through its event loop. The fake holds or fails single
 * calls so that a race can be set up on purpose. A failed call on either side closes the shared
 * HidLink, and the reader then reports the disconnection.
 */
#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "support/FakeHidTransport.h"

#include <QTest>

#include <memory>
#include <thread>

namespace {

// A limit in milliseconds for each wait on a thread; it is used up only when something fails.
constexpr int kWait = 20000;

// Dropping the first byte leaves 15, and the added zero brings the report back to the 16 the
// decoder demands.
QByteArray incoming(int id, int value)
{
    // The device answers with the payload, without the report ID.
    return DeviceType1::encodeFrame(DeviceType1::makeFrame(id, value)).mid(1) + '\0';
}

// The value fills bytes 8 to 11, high byte first, so 01 02 03 04 gives 16909060. Each char goes
// through quint8 because it may be signed, and a byte such as FF would otherwise spread into the
// higher bits.
int writtenValue(const QByteArray& report)
{
    return int((quint32(quint8(report[8])) << 24) | (quint32(quint8(report[9])) << 16) | (quint32(quint8(report[10])) << 8)
        | quint32(quint8(report[11])));
}

// Counts a signal as the GUI thread receives it (queued from the link's
// threads), so the count is only ever touched by the GUI thread.
template <typename Sender, typename Signal>
std::shared_ptr<int> countOnGuiThread(Sender* sender, Signal signal, QObject* receiver)
{
    // Shared between the caller and the connection, so a late signal still finds a live counter.
    auto count = std::make_shared<int>(0);
    // The receiver is what makes the connection queued: without it the lambda would run in the
    // emitting thread.
    QObject::connect(sender, signal, receiver, [count] { ++*count; });
    return count;
}

} // namespace

class TestLinkThreads : public QObject
{
    Q_OBJECT

private:
    FakeHidTransport* fake = nullptr;
    // Held by pointer so that a test can end the device at a chosen moment.
    std::unique_ptr<DeviceR74> device;

    void startDevice()
    {
        // Opened before the threads start, since a first read without a handle would at once count
        // as a disconnection.
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        device = std::make_unique<DeviceR74>();
        device->startThreads();
    }

private slots:
    void init()
    {
        fake = FakeHidTransport::install();
    }

    void cleanup()
    {
        // The device goes first: its destructor ends the threads that still call the fake. After
        // that the list of faults is complete and the transport can be removed.
        device.reset();
        QVERIFY2(fake->faults().isEmpty(), qPrintable(fake->faults().join("; ")));
        HidLink::instance().setTransport(nullptr);
    }

    void theDeviceKnowsItsModel()
    {
        DeviceR74 r74;
        QCOMPARE(r74.vendorId(), DeviceR74::VendorId);
        QCOMPARE(r74.productId(), DeviceR74::ProductId);
        QCOMPARE(r74.firmwareReference(), QString("7402333622"));
        QVERIFY(r74.isStopped());
    }

    void tenThousandFramesArriveInOrder()
    {
        startDevice();
        constexpr int count = 10000;
        // The value is the sequence number that is checked later. The identifier cycles from
        // 0x3101 to 0x3114, so the order must hold across different parameters.
        for (int i = 0; i < count; ++i)
            device->sendFrame(DeviceType1::makeFrame(0x3100 | (i % 20 + 1), i));
        QVERIFY(fake->waitForWrites(count, kWait));
        const QList<QByteArray> writes = fake->writes();
        QCOMPARE(writes.size(), count);
        for (int i = 0; i < count; ++i) {
            QCOMPARE(writes[i].size(), 16);
            QCOMPARE(writtenValue(writes[i]), i);
        }
    }

    void receivedFramesReachTheGuiThreadInOrder()
    {
        startDevice();
        QList<int> values;
        QList<QThread*> threads;
        // With this object as the context the lambda runs in the GUI thread, so the two lists need
        // no lock.
        connect(device.get(), &DeviceType1::newFrameReceived, this, [&](DeviceType1::FrameInfo frame) {
            values << frame.value;
            threads << QThread::currentThread();
        });
        fake->queueIncoming(incoming(0x2104, 35));
        // Its tail marker sits one byte early. The reader skips the report without a signal and
        // goes on, so four reports give three values.
        fake->queueIncoming(QByteArray::fromHex("22 33 20 01 01 21 04 00 00 00 07 00 66 77 00 00"));
        fake->queueIncoming(incoming(0x6303, -1));
        fake->queueIncoming(incoming(0x1101, 3));
        QTRY_COMPARE_WITH_TIMEOUT(values.size(), 3, kWait);
        QCOMPARE(values, QList<int>({ 35, -1, 3 }));
        QCOMPARE(threads, QList<QThread*>(3, thread()));
    }

    // A burst of reports reaches the GUI thread whole and in order, however
    // the reader and the GUI thread interleave.
    void aBurstOfReportsArrivesWholeAndInOrder()
    {
        startDevice();
        QList<int> values;
        connect(device.get(), &DeviceType1::newFrameReceived, this, [&](DeviceType1::FrameInfo frame) {
            QCOMPARE(QThread::currentThread(), thread());
            values << frame.value;
        });
        constexpr int count = 2000;
        for (int i = 0; i < count; ++i) {
            fake->queueIncoming(incoming(0x2101, i));
            // Lets the GUI thread take frames while more are being queued; otherwise they would
            // all be delivered after the loop.
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
        QTRY_COMPARE_WITH_TIMEOUT(values.size(), count, kWait);
        for (int i = 0; i < count; ++i)
            QCOMPARE(values.at(i), i);
    }

    // A receiver that ends the device takes no frame after that.
    void aReceiverMayEndTheDevice()
    {
        startDevice();
        int received = 0;
        connect(device.get(), &DeviceType1::newFrameReceived, this, [&](DeviceType1::FrameInfo) {
            ++received;
            // Destroys the emitting object inside its own handler, which also has to stop its
            // threads from here.
            device.reset();
        });
        // Many more than one, so that frames can already be waiting behind the first when the
        // device ends.
        for (int i = 0; i < 50; ++i)
            fake->queueIncoming(incoming(0x2101, i));
        QTRY_COMPARE_WITH_TIMEOUT(received, 1, kWait);
        // The reader has ended with the device: whatever it handed on before
        // is queued here now, and none of it is delivered.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(received, 1);
    }

    void haltingASilentDeviceTakesAtMostOneRead()
    {
        startDevice();
        QVERIFY(fake->waitUntilReadInside(kWait));
        // Counted while a read is inside, so that read is already included.
        const qsizetype readsBefore = fake->events().count("read-begin");
        device->stopThreads();
        // The read under way, and none after it but one that had already
        // passed the stop check; each waits its time-out at most.
        QVERIFY(fake->events().count("read-begin") <= readsBefore + 1);
        for (const int timeout : fake->readTimeouts())
            QCOMPARE(timeout, HidLink::ReadTimeoutMs);
        // Stopped and finished are separate: the first is the request, the second says that the
        // thread has ended. The sender is asked separately because it is a thread of its own.
        QVERIFY(device->isStopped());
        QVERIFY(device->isFinished());
        QVERIFY(device->sender().isFinished());
        QVERIFY(HidLink::instance().isOpen()); // halting alone keeps the handle
        device.reset();
        QVERIFY(!HidLink::instance().isOpen());
    }

    void pendingFramesGoOutBeforeTheExitMarker()
    {
        startDevice();
        // Keeps the first write inside, so the other four frames are still queued when the halt
        // begins.
        fake->holdWrites(true);
        for (int i = 0; i < 5; ++i)
            device->sendFrame(DeviceType1::makeFrame(0x1124, i));
        QVERIFY(fake->waitUntilWriteInside(kWait));
        // Let go once the halt has begun, its exit marker behind the five.
        std::thread release([this] {
            while (!device->isStopped())
                std::this_thread::yield();
            fake->holdWrites(false);
        });
        // Blocks until the sender has ended, and the sender is stuck in the held write; that is
        // why another thread has to let it go.
        device->stopThreads();
        release.join();
        QCOMPARE(fake->writeCount(), 5);
    }

    // Past the time given for writing, the reports the device has not yet
    // taken are dropped: the write under way ends, nothing after it starts.
    void reportsLeftWhenTheWritingTimeIsOverAreDropped()
    {
        startDevice();
        fake->holdWrites(true);
        for (int i = 0; i < 5; ++i)
            device->sendFrame(DeviceType1::makeFrame(0x1124, i));
        QVERIFY(fake->waitUntilWriteInside(kWait));
        // With no time allowed, the deadline has passed before the held write returns. The frame
        // with value 0 is finished and the four behind it are dropped.
        device->sender().enqueueExit(Sender::Clock::duration::zero());
        fake->holdWrites(false);
        device->sender().join();
        QCOMPARE(fake->writeCount(), 1);
        QCOMPARE(writtenValue(fake->writes().at(0)), 0);
    }

    void theExitMarkerEndsTheSenderUnwritten()
    {
        startDevice();
        // Sixteen bytes that begin like the marker are an ordinary report.
        const QByteArray lookalike = QByteArray(SenderExitMarker).left(16);
        // One frame before the marker and one behind it show where the sender stops: the first is
        // written, the last is not.
        device->sendFrame(DeviceType1::makeFrame(0x1124, 1));
        device->sendBytes(lookalike);
        device->sendBytes(QByteArray(SenderExitMarker));
        device->sendFrame(DeviceType1::makeFrame(0x1124, 2));
        // The marker alone ends the thread; nobody has called stopThreads.
        QVERIFY(device->sender().wait(kWait));
        const QList<QByteArray> writes = fake->writes();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writtenValue(writes.at(0)), 1);
        QCOMPARE(writes.at(1), lookalike);
    }

    void aWriteFailureEndsTheSenderAndTheNextReadReportsTheLoss()
    {
        startDevice();
        // Connected before a frame is sent, since a signal emitted earlier would be missed.
        const auto sendFailed = countOnGuiThread(&device->sender(), &Sender::sendFailed, this);
        const auto disconnected = countOnGuiThread(device.get(), &DeviceBase::deviceDisconnected, this);
        device->sendFrame(DeviceType1::makeFrame(0x1124, 1));
        QVERIFY(fake->waitForWrites(1, kWait));
        // Armed after the first write is through, so that it is the second one that fails.
        fake->failNextWrite();
        device->sendFrame(DeviceType1::makeFrame(0x1124, 2));
        QTRY_COMPARE_WITH_TIMEOUT(*sendFailed, 1, kWait);
        QVERIFY(device->sender().wait(kWait));
        // The sender has already ended, so this frame is not written and causes no second failure
        // signal.
        device->sendFrame(DeviceType1::makeFrame(0x1124, 3));
        // The failed write closed the handle, so the reader's next read returns -1 and the device
        // reports the loss.
        QTRY_COMPARE_WITH_TIMEOUT(*disconnected, 1, kWait);
        QVERIFY(device->wait(kWait));
        QVERIFY(device->isStopped());
        QVERIFY(!HidLink::instance().isOpen());
        device.reset();
        // Delivers whatever is still queued for this thread, so that a second signal could not
        // slip past the counts below.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(*sendFailed, 1);
        QCOMPARE(*disconnected, 1);
        // The failed write is not counted, which leaves the first.
        QCOMPARE(fake->writeCount(), 1);
        QCOMPARE(fake->closeCount(), 1);
    }

    void theFirstReportWithoutAHandleFailsTheSender()
    {
        // The link is not opened here, so both threads meet a missing handle.
        DeviceR74 r74;
        const auto sendFailed = countOnGuiThread(&r74.sender(), &Sender::sendFailed, this);
        const auto disconnected = countOnGuiThread(&r74, &DeviceBase::deviceDisconnected, this);
        r74.startThreads();
        r74.sendFrame(DeviceType1::makeFrame(0x1101, 1));
        QTRY_COMPARE_WITH_TIMEOUT(*sendFailed, 1, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(*disconnected, 1, kWait);
        // Both failures came from the link itself; no call reached the transport.
        QVERIFY(fake->events().isEmpty());
    }

    void aFailingReadClosesTheHandleWithoutDeadlock_data()
    {
        QTest::addColumn<bool>("writeInside");
        QTest::newRow("alone") << false;
        QTest::newRow("while a write is inside") << true;
    }
    void aFailingReadClosesTheHandleWithoutDeadlock()
    {
        QFETCH(bool, writeInside);
        startDevice();
        const auto disconnected = countOnGuiThread(device.get(), &DeviceBase::deviceDisconnected, this);
        if (writeInside) {
            // Set before the frame is sent, so that the write is inside when the read fails.
            fake->holdWrites(true);
            device->sendFrame(DeviceType1::makeFrame(0x1124, 1));
            QVERIFY(fake->waitUntilWriteInside(kWait));
        }
        // The reader is already looping, so one of its coming reads picks this up.
        fake->failNextRead();
        if (writeInside) {
            QTRY_VERIFY_WITH_TIMEOUT(fake->events().contains("read-end"), kWait);
            // The failing read has returned from the device, but the close it asked for must wait
            // for the write.
            QCOMPARE(fake->closeCount(), 0);
            fake->holdWrites(false);
        }
        QTRY_COMPARE_WITH_TIMEOUT(*disconnected, 1, kWait);
        // The reader ends by itself after the loss, without stopThreads.
        QVERIFY(device->wait(kWait));
        QCOMPARE(fake->closeCount(), 1);
        QVERIFY(!HidLink::instance().isOpen());
        device.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(*disconnected, 1);
    }

    void closingWhileAReadIsBlockedWaitsForIt()
    {
        startDevice();
        const auto disconnected = countOnGuiThread(device.get(), &DeviceBase::deviceDisconnected, this);
        fake->holdReads(true);
        QVERIFY(fake->waitUntilReadInside(kWait));
        // On a thread of its own, because the close does not return until the held read has left.
        std::thread closer([] { HidLink::instance().close(); });
        // The close has begun (the link refuses new calls) and waits.
        QTRY_VERIFY_WITH_TIMEOUT(!HidLink::instance().isOpen(), kWait);
        QCOMPARE(fake->closeCount(), 0);
        fake->holdReads(false);
        closer.join();
        QCOMPARE(fake->closeCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(*disconnected, 1, kWait); // the next read finds no handle
        const QStringList events = fake->events();
        // The handle was closed after the last read had ended, not under it.
        QVERIFY(events.indexOf("close") > events.lastIndexOf("read-end"));
    }

    void destroyingAnUnstartedDeviceReturnsAtOnceAndCloses()
    {
        QVERIFY(HidLink::instance().open(1, 2));
        {
            // The inner block runs the destructor before the checks. The frame is queued, but no
            // sender was started to write it.
            DeviceR74 r74;
            r74.sendFrame(DeviceType1::makeFrame(0x1101, 1));
        }
        // Nothing was read, so nothing was waited for.
        QCOMPARE(fake->closeCount(), 1);
        QCOMPARE(fake->writeCount(), 0);
        QVERIFY(!fake->events().contains("read-begin"));
    }

    void destroyingARunningDeviceHaltsAndCloses()
    {
        startDevice();
        device->sendFrame(DeviceType1::makeFrame(0x1124, 1));
        QVERIFY(fake->waitForWrites(1, kWait));
        // The destructor meets a running reader, most likely in the middle of a read, and must
        // wait for it before closing.
        QVERIFY(fake->waitUntilReadInside(kWait));
        device.reset();
        QCOMPARE(fake->closeCount(), 1);
        QCOMPARE(fake->events().last(), QString("close"));
    }

    // A reconnection makes a new device object that opens the link again
    // before the old object is gone: the old one leaves the new handle open.
    void anOlderDeviceLeavesANewerHandleOpen()
    {
        startDevice();
        auto newer = std::make_unique<DeviceR74>();
        // The old threads are ended before the reopening, so they cannot use the new handle.
        device->stopThreads();
        QVERIFY(HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId));
        newer->startThreads();
        // This one close comes from the reopening, which gives up the old handle first.
        QCOMPARE(fake->closeCount(), 1);
        device.reset();
        // Unchanged: the old device does not close a handle that was opened after its own.
        QCOMPARE(fake->closeCount(), 1);
        QVERIFY(HidLink::instance().isOpen());
        newer->sendFrame(DeviceType1::makeFrame(0x1124, 1));
        QVERIFY(fake->waitForWrites(1, kWait));
        // The newer device closes the handle it was started on, which makes the second close.
        newer.reset();
        QCOMPARE(fake->closeCount(), 2);
        QVERIFY(!HidLink::instance().isOpen());
    }
};

QTEST_GUILESS_MAIN(TestLinkThreads)
#include "tst_linkthreads.moc"
