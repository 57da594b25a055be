#pragma once

#include "device/DeviceBase.h"

#include <QByteArray>
#include <QMetaType>
#include <QtGlobal>

#include <mutex>
#include <optional>
#include <vector>

// A device that speaks the 16-byte control report: a 16-bit parameter
// identifier and a 32-bit signed value between fixed marker bytes.
class DeviceType1 : public DeviceBase
{
    Q_OBJECT

public:
    // One parameter frame as the link hands it on. Identifier 0 is never
    // a parameter.
    struct FrameInfo {
        qint32 id = 0;
        qint32 value = 0;
        quint8 head1 = 1;
        quint8 head2 = 1;
        qint32 head0 = 0x20;
    };

    static constexpr int ReportSize = 16;

    explicit DeviceType1(QObject* parent = nullptr);
    // Halts the reader before this class's readFrame goes away (a derived
    // class that the reader can reach halts in its own destructor).
    ~DeviceType1() override;

    // A frame as every frame the program sends is built.
    static FrameInfo makeFrame(int id, int value);
    // The 16 bytes handed to the HID write: report ID 0, then the payload.
    static QByteArray encodeFrame(const FrameInfo& frame);
    // The frame in a received payload, or nothing when the report is not
    // exactly 16 bytes, a marker is out of place or the identifier is 0.
    static std::optional<FrameInfo> decodeFrame(const unsigned char* data, int length);

    void sendFrame(const FrameInfo& frame);
    int readFrame() override;

    // When set, every sent frame is also logged as hexadecimal bytes.
    void setDebugFlag(bool debug) { mDebug = debug; }
    bool debugFlag() const { return mDebug; }

signals:
    // Emitted on the thread this object belongs to, in the order the reports
    // were read.
    void newFrameReceived(DeviceType1::FrameInfo frame);

private:
    static QString debugLine(const QByteArray& report, qint32 value);
    // Frames read on another thread wait here for this object's thread, which
    // takes all that have arrived in one go: only the first frame of a batch
    // posts an event, so a burst of reports costs one wake-up.
    void handOver(const FrameInfo& frame);
    void deliverFrames();

    bool mDebug = false;
    std::mutex mArrivedMutex;
    std::vector<FrameInfo> mArrived;
};

Q_DECLARE_METATYPE(DeviceType1::FrameInfo)
