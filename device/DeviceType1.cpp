/*
 * Packs parameter frames into fixed-size HID reports and unpacks the reports that come back.
 * Outgoing frames pass from sendFrame through encodeFrame to sendBytes. Incoming ones are read and
 * checked by readFrame, then emitted directly on the object's own thread or collected under a
 * mutex and emitted there in batches by deliverFrames.
 */
#include "device/DeviceType1.h"

#include "device/HidLink.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

namespace {

constexpr unsigned char kReportId = 0x00;
constexpr unsigned char kLeadMarker[] = { 0x22, 0x33 };
constexpr unsigned char kTailMarker[] = { 0x66, 0x77 };
// Counted without the report number: received data starts at the lead marker, so each offset is
// one less than in encodeFrame.
constexpr int kTailMarkerAt = 13;

quint8 byteOf(qint32 number, int shift)
{
    // The unsigned cast makes the shift well defined for negative values: -2 is sent as FF FF FF
    // FE.
    return quint8((quint32(number) >> shift) & 0xFF);
}

} // namespace

DeviceType1::DeviceType1(QObject* parent)
    : DeviceBase(parent)
{
    // Lets frames travel as arguments of queued signals.
    qRegisterMetaType<DeviceType1::FrameInfo>();
}

DeviceType1::~DeviceType1()
{
    stopThreadsForTeardown();
}

DeviceType1::FrameInfo DeviceType1::makeFrame(int id, int value)
{
    FrameInfo frame;
    frame.id = id;
    frame.value = value;
    return frame;
}

QByteArray DeviceType1::encodeFrame(const FrameInfo& frame)
{
    const unsigned char bytes[ReportSize] = {
        kReportId,
        kLeadMarker[0], kLeadMarker[1],
        byteOf(frame.head0, 0), frame.head1, frame.head2,
        byteOf(frame.id, 8), byteOf(frame.id, 0),
        byteOf(frame.value, 24), byteOf(frame.value, 16), byteOf(frame.value, 8), byteOf(frame.value, 0),
        0x00, 0x00,
        kTailMarker[0], kTailMarker[1],
    };
    return QByteArray(reinterpret_cast<const char*>(bytes), ReportSize);
}

std::optional<DeviceType1::FrameInfo> DeviceType1::decodeFrame(const unsigned char* data, int length)
{
    if (length != ReportSize)
        return std::nullopt;
    if (data[0] != kLeadMarker[0] || data[1] != kLeadMarker[1]
        || data[kTailMarkerAt] != kTailMarker[0] || data[kTailMarkerAt + 1] != kTailMarker[1])
        return std::nullopt;
    FrameInfo frame;
    frame.id = (qint32(data[5]) << 8) | qint32(data[6]);
    if (frame.id == 0)
        return std::nullopt;
    frame.value = qint32((quint32(data[7]) << 24) | (quint32(data[8]) << 16) | (quint32(data[9]) << 8) | quint32(data[10]));
    frame.head0 = data[2];
    frame.head1 = data[3];
    frame.head2 = data[4];
    return frame;
}

void DeviceType1::sendFrame(const FrameInfo& frame)
{
    // Only the low 16 bits are encoded, so 0x10000 would reach the wire as 0 and is dropped too.
    if ((frame.id & 0xFFFF) == 0) {
        qWarning().noquote() << "DeviceType1::sendFrame //identifier 0 is not a parameter, frame dropped";
        return;
    }
    const QByteArray report = encodeFrame(frame);
    sendBytes(report);
    if (mDebug)
        qDebug().noquote() << debugLine(report, frame.value);
}

// Returns 1 for a delivered frame, 0 when nothing usable came and -1 when the read failed; a
// malformed report doesn't count as a failure.
int DeviceType1::readFrame()
{
    unsigned char buffer[ReportSize] = {};
    const int length = HidLink::instance().read(buffer, ReportSize);
    if (length < 0)
        return -1;
    if (length == 0)
        return 0;
    const std::optional<FrameInfo> frame = decodeFrame(buffer, length);
    if (!frame) {
        qDebug().noquote() << "DeviceType1::readFrame //dropped a malformed report:"
                           << QByteArray(reinterpret_cast<const char*>(buffer), length).toHex(' ');
        return 0;
    }
    if (QThread::currentThread() == thread())
        emit newFrameReceived(*frame);
    else
        handOver(*frame);
    return 1;
}

void DeviceType1::handOver(const FrameInfo& frame)
{
    bool firstOfBatch = false;
    {
        std::lock_guard<std::mutex> lock(mArrivedMutex);
        firstOfBatch = mArrived.empty();
        mArrived.push_back(frame);
    }
    // Only the frame that finds the list empty schedules a delivery; later ones join that batch,
    // so a burst costs one queued call.
    if (firstOfBatch)
        QMetaObject::invokeMethod(this, &DeviceType1::deliverFrames, Qt::QueuedConnection);
}

void DeviceType1::deliverFrames()
{
    std::vector<FrameInfo> frames;
    {
        std::lock_guard<std::mutex> lock(mArrivedMutex);
        // Swapping empties the shared list, so the next arrival schedules a new delivery, and the
        // lock is released before any receiver runs.
        frames.swap(mArrived);
    }
    // A receiver may end the device; the frames after that go nowhere.
    const QPointer<DeviceType1> self(this);
    for (const FrameInfo& frame : frames) {
        if (!self)
            return;
        emit newFrameReceived(frame);
    }
}

QString DeviceType1::debugLine(const QByteArray& report, qint32 value)
{
    return QString::fromLatin1(report.toHex(' ').toUpper().replace(" ", "  ")) + '\t' + QString::number(value);
}
