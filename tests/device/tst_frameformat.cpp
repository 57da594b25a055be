/*
 * Checks the 16-byte report format in both directions, the results of reading a frame, and the
 * narrowing of numbers to the 32-bit value a frame carries. Encoding, decoding and FrameValue are
 * called as plain functions on literal bytes. The reading and sending tests go through the HidLink
 * singleton with a fake transport beneath it, and cleanup takes that transport away again. A
 * written report has a leading 00 that a received one lacks, so the same field sits one byte
 * earlier on the way in.
 */
#include "device/DeviceType1.h"
#include "device/FrameValue.h"
#include "device/HidLink.h"
#include "support/FakeHidTransport.h"

#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// fromHex skips the spaces, so reports can be written in readable pairs of digits.
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The pointer borrows the array's storage, so the array must stay alive and unchanged while it is
// used.
const unsigned char* data(const QByteArray& report)
{
    return reinterpret_cast<const unsigned char*>(report.constData());
}

// Global because a Qt message handler is a plain function pointer and cannot carry a capture.
QStringList gMessages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages << message;
}

} // namespace

class TestFrameFormat : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The link is a singleton, so a transport left in place would still be there for the next
        // test.
        HidLink::instance().setTransport(nullptr);
    }

    void encodesTheOutgoingReport_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("expected");
        // After 00 and the lead marker 22 33 come three header bytes, the identifier in two bytes
        // and the value in four, both high byte first, then two zeros and the tail marker 66 77.
        // Here 0x1101 becomes 11 01 and -1 becomes FF FF FF FF.
        QTest::newRow("-1") << 0x1101 << -1 << bytes("00 22 33 20 01 01 11 01 FF FF FF FF 00 00 66 77");
        // 16909060 is 0x01020304: four different bytes, so a wrong byte order would show.
        QTest::newRow("16909060") << 0x1101 << 16909060 << bytes("00 22 33 20 01 01 11 01 01 02 03 04 00 00 66 77");
        QTest::newRow("INT32_MIN") << 0x2104 << std::numeric_limits<qint32>::min()
                                   << bytes("00 22 33 20 01 01 21 04 80 00 00 00 00 00 66 77");
        QTest::newRow("INT32_MAX") << 0x2104 << std::numeric_limits<qint32>::max()
                                   << bytes("00 22 33 20 01 01 21 04 7F FF FF FF 00 00 66 77");
        QTest::newRow("identifier 0x9B0D") << 0x9B0D << 0 << bytes("00 22 33 20 01 01 9B 0D 00 00 00 00 00 00 66 77");
    }
    void encodesTheOutgoingReport()
    {
        QFETCH(int, id);
        QFETCH(int, value);
        QFETCH(QByteArray, expected);
        // Compared as hex text so that a failure prints readable bytes.
        QCOMPARE(DeviceType1::encodeFrame(DeviceType1::makeFrame(id, value)).toHex(' '), expected.toHex(' '));
    }

    void encodesTheHeaderBytesAsGiven()
    {
        DeviceType1::FrameInfo frame = DeviceType1::makeFrame(0xA30A, 7);
        QCOMPARE(frame.head0, 0x20);
        QCOMPARE(frame.head1, quint8(1));
        QCOMPARE(frame.head2, quint8(1));
        // Wider than the one byte it gets in the report: of 0x7E5A just the low byte 5A is
        // written.
        frame.head0 = 0x7E5A;
        frame.head1 = 0xC4;
        frame.head2 = 0x09;
        QCOMPARE(DeviceType1::encodeFrame(frame).toHex(' '), bytes("00 22 33 5A C4 09 A3 0A 00 00 00 07 00 00 66 77").toHex(' '));
    }

    void decodesTheIncomingReport_data()
    {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::newRow("good") << bytes("22 33 20 01 01 31 04 02 00 00 00 00 00 66 77 00") << true << 0x3104 << 0x02000000;
        // Counting from 0, the bytes between value and tail marker and the one after the marker
        // may hold anything.
        QTest::newRow("bytes 11, 12 and 15 ignored") << bytes("22 33 20 01 01 31 04 00 00 00 05 AB CD 66 77 EF") << true << 0x3104 << 5;
        QTest::newRow("negative") << bytes("22 33 20 01 01 21 10 FF FF FF 9C 00 00 66 77 00") << true << 0x2110 << -100;
        QTest::newRow("INT32_MIN") << bytes("22 33 20 01 01 21 10 80 00 00 00 00 00 66 77 00") << true << 0x2110
                                   << std::numeric_limits<qint32>::min();
        // The length must be exactly 16, even when both markers are in place.
        QTest::newRow("15 bytes") << bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 66 77") << false << 0 << 0;
        QTest::newRow("17 bytes") << bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 66 77 00 00") << false << 0 << 0;
        QTest::newRow("empty") << QByteArray() << false << 0 << 0;
        // Puts 66 77 at bytes 12 and 13 instead of 13 and 14; the marker is not searched for.
        QTest::newRow("tail marker one early") << bytes("22 33 20 01 01 31 04 00 00 00 05 00 66 77 00 00") << false << 0 << 0;
        QTest::newRow("tail marker one late") << bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 00 66 77") << false << 0 << 0;
        QTest::newRow("wrong lead marker") << bytes("22 34 20 01 01 31 04 00 00 00 05 00 00 66 77 00") << false << 0 << 0;
        // The layout of a written report: 16 bytes long, but its leading 00 shifts both markers by
        // one.
        QTest::newRow("lead marker missing") << bytes("00 22 33 20 01 01 31 04 00 00 00 05 00 00 66 77") << false << 0 << 0;
        QTest::newRow("wrong tail marker") << bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 77 66 00") << false << 0 << 0;
        // Well formed otherwise, and refused for its identifier alone.
        QTest::newRow("identifier 0") << bytes("22 33 20 01 01 00 00 00 00 00 05 00 00 66 77 00") << false << 0 << 0;
    }
    void decodesTheIncomingReport()
    {
        QFETCH(QByteArray, report);
        QFETCH(bool, accepted);
        QFETCH(int, id);
        QFETCH(int, value);
        const std::optional<DeviceType1::FrameInfo> frame = DeviceType1::decodeFrame(data(report), int(report.size()));
        QCOMPARE(frame.has_value(), accepted);
        // A refused report gives an empty optional, which must not be dereferenced; the id and
        // value in those rows are fillers.
        if (accepted) {
            QCOMPARE(frame->id, id);
            QCOMPARE(frame->value, value);
        }
    }

    void decodingKeepsTheDevicesHeaderBytes()
    {
        // The three header bytes are handed over as received, not compared with the 20 01 01 that
        // makeFrame puts in.
        const QByteArray report = bytes("22 33 A5 7F 02 11 01 00 00 00 03 00 00 66 77 00");
        const auto frame = DeviceType1::decodeFrame(data(report), 16);
        QVERIFY(frame);
        QCOMPARE(frame->head0, 0xA5);
        QCOMPARE(frame->head1, quint8(0x7F));
        QCOMPARE(frame->head2, quint8(0x02));
    }

    void encodingAndDecodingAgree()
    {
        for (const qint32 value : { 0, 1, -1, 0x7FFFFFFF, qint32(0x80000000), 33554432, -45 }) {
            const QByteArray report = DeviceType1::encodeFrame(DeviceType1::makeFrame(0xABCD, value));
            // The written report starts with the report ID; the device answers without it.
            const QByteArray payload = report.mid(1) + '\0';
            const auto frame = DeviceType1::decodeFrame(data(payload), 16);
            QVERIFY(frame);
            QCOMPARE(frame->id, 0xABCD);
            QCOMPARE(frame->value, value);
        }
    }

    // Calls readFrame on this thread, without starting the device's own threads, so each result
    // belongs to a known report. It gives -1 when there is no handle or the read fails, 0 when no
    // valid frame came, and 1 when a frame was emitted.
    void readFrameResults()
    {
        FakeHidTransport* fake = FakeHidTransport::install();
        DeviceType1 device;
        QSignalSpy frames(&device, &DeviceType1::newFrameReceived);
        QCOMPARE(device.readFrame(), -1); // no handle

        QVERIFY(HidLink::instance().open(1, 2));
        QCOMPARE(device.readFrame(), 0); // time-out
        fake->queueIncoming(bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 66 77"));
        QCOMPARE(device.readFrame(), 0); // 15 bytes
        fake->queueIncoming(bytes("22 33 20 01 01 31 04 00 00 00 05 00 00 66 77 00"));
        QCOMPARE(device.readFrame(), 1);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0).at(0).value<DeviceType1::FrameInfo>().value, 5);
        fake->failNextRead();
        QCOMPARE(device.readFrame(), -1);
        // The failed read has also closed the handle, so a new open is needed before reading
        // again.
        QVERIFY(!HidLink::instance().isOpen());
    }

    void frameInfoIsARegisteredType()
    {
        // Built before the lookup below, because fromName finds a type only once it has been
        // registered.
        DeviceType1 device;
        QVERIFY(QMetaType::fromType<DeviceType1::FrameInfo>().isRegistered());
        QCOMPARE(QMetaType::fromName("DeviceType1::FrameInfo"), QMetaType::fromType<DeviceType1::FrameInfo>());
    }

    void debugFlagLogsEverySentFrame()
    {
        DeviceType1 device;
        gMessages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // The flag is still off, so this frame leaves no line. The threads are not started either:
        // the lines come from sendFrame itself.
        device.sendFrame(DeviceType1::makeFrame(0x9B0D, -1));
        device.setDebugFlag(true);
        device.sendFrame(DeviceType1::makeFrame(0x9B0D, -1));
        device.sendFrame(DeviceType1::makeFrame(0x1101, 16909060));
        // The handler is process-wide and a failing comparison returns at once, so the old one is
        // put back first.
        qInstallMessageHandler(previous);
        QCOMPARE(gMessages, QStringList({
                                "00  22  33  20  01  01  9B  0D  FF  FF  FF  FF  00  00  66  77\t-1",
                                "00  22  33  20  01  01  11  01  01  02  03  04  00  00  66  77\t16909060",
                            }));
    }

    void identifierZeroIsNeverSent()
    {
        FakeHidTransport* fake = FakeHidTransport::install();
        QVERIFY(HidLink::instance().open(1, 2));
        DeviceType1 device;
        device.startThreads();
        // Must be announced before the send; the test fails if this warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "DeviceType1::sendFrame //identifier 0 is not a parameter, frame dropped");
        device.sendFrame(DeviceType1::makeFrame(0, 5));
        // A valid frame behind the dropped one gives the wait below something to end on. Had the
        // first been queued, it would stand ahead of this one in the list.
        device.sendFrame(DeviceType1::makeFrame(0x1124, 1));
        QVERIFY(fake->waitForWrites(1, 10000));
        device.stopThreads();
        QCOMPARE(fake->writes(), QList<QByteArray>({ bytes("00 22 33 20 01 01 11 24 00 00 00 01 00 00 66 77") }));
    }

    void frameValuesSaturate_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("truncated");
        QTest::addColumn<int>("rounded");
        const double inf = std::numeric_limits<double>::infinity();
        constexpr int max = std::numeric_limits<qint32>::max();
        constexpr int min = std::numeric_limits<qint32>::min();
        QTest::newRow("28.999") << 28.999999999999996 << 28 << 29;
        // Truncation goes towards zero and rounding takes halves away from zero, hence -4 and -5.
        QTest::newRow("-4.5") << -4.5 << -4 << -5;
        QTest::newRow("-0.4") << -0.4 << 0 << 0;
        // Half above the largest value: rounding would reach 2^31, which does not fit, so it is
        // capped.
        QTest::newRow("2^31 - 0.5") << 2147483647.5 << max << max;
        QTest::newRow("1e12") << 1e12 << max << max;
        QTest::newRow("-1e12") << -1e12 << min << min;
        QTest::newRow("+inf") << inf << max << max;
        QTest::newRow("-inf") << -inf << min << min;
        // Not a number has no nearest end of the range and becomes 0.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0 << 0;
    }
    void frameValuesSaturate()
    {
        QFETCH(double, number);
        QFETCH(int, truncated);
        QFETCH(int, rounded);
        QCOMPARE(FrameValue::truncated(number), truncated);
        QCOMPARE(FrameValue::rounded(number), rounded);
    }

    void linearValuesSaturate()
    {
        QCOMPARE(FrameValue::saturated(33554432), 33554432);
        // The shift is done in 64 bits; 2^31 is one more than a frame value can hold.
        QCOMPARE(FrameValue::saturated(qint64(1) << 31), std::numeric_limits<qint32>::max());
        QCOMPARE(FrameValue::saturated(std::numeric_limits<qint64>::max()), std::numeric_limits<qint32>::max());
        // The low 32 bits of this number are all zero, so plain narrowing would give 0 instead of
        // the minimum.
        QCOMPARE(FrameValue::saturated(-(qint64(1) << 40)), std::numeric_limits<qint32>::min());
    }
};

QTEST_GUILESS_MAIN(TestFrameFormat)
#include "tst_frameformat.moc"
