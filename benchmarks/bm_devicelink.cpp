// The device link's send and decode paths. The USB bus carries 1,000 (full
// speed) to 8,000 (high speed) reports per second; the program's side must
// stay far above that so that the bus is always the bottleneck.

#include "device/DeviceR74.h"
#include "device/DeviceR74ParameterMap.h"
#include "device/HidLink.h"
#include "device/HidTransport.h"
#include "mainwindow/MainWindow_R74.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

// A device that takes every write at once and answers every read at once
// with the same good report.
class InstantTransport : public HidTransport
{
public:
    std::atomic<long long> written { 0 };

    bool open(unsigned short, unsigned short) override { return true; }
    int read(unsigned char* data, std::size_t length, int) override
    {
        static const unsigned char report[16] = { 0x22, 0x33, 0x20, 0x01, 0x01, 0x31, 0x04, 0x02, 0, 0, 0, 0, 0, 0x66, 0x77, 0 };
        const std::size_t size = std::min(length, sizeof report);
        std::memcpy(data, report, size);
        return int(size);
    }
    int write(const unsigned char*, std::size_t length) override
    {
        written.fetch_add(1, std::memory_order_relaxed);
        return int(length);
    }
    void close() override {}
};

// A device that has a given number of reports ready, one per read, and
// otherwise times out after a millisecond as the HID read does.
class BatchTransport : public HidTransport
{
public:
    std::atomic<long long> ready { 0 };

    bool open(unsigned short, unsigned short) override { return true; }
    int read(unsigned char* data, std::size_t length, int) override
    {
        long long available = ready.load(std::memory_order_acquire);
        while (available > 0 && !ready.compare_exchange_weak(available, available - 1, std::memory_order_acq_rel)) { }
        if (available <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        }
        // The first input's level report, -1.0 dB.
        static const unsigned char report[16] = { 0x22, 0x33, 0x20, 0x01, 0x01, 0x21, 0x01, 0xFF, 0xFF, 0xFF, 0xF6, 0, 0, 0x66, 0x77, 0 };
        const std::size_t size = std::min(length, sizeof report);
        std::memcpy(data, report, size);
        return int(size);
    }
    int write(const unsigned char*, std::size_t length) override { return int(length); }
    void close() override {}
};

// What the main window does with each frame it receives today: a switch on
// the parameter; the first input's level frames are counted for the frame
// rate.
class FrameReceiver : public QObject
{
public:
    long long levels = 0;
    long long others = 0;

    void in_mDevice_newFrameReceived(DeviceType1::FrameInfo frame)
    {
        switch (frame.id & 0xFFFF) {
        case MainWindow_R74::AuthParameter:
        case MainWindow_R74::HeartBeatParameter:
            ++others;
            break;
        case MainWindow_R74::FirstInputLevelParameter:
            ++levels;
            break;
        default:
            break;
        }
    }
};

InstantTransport* installInstantTransport()
{
    auto transport = std::make_unique<InstantTransport>();
    InstantTransport* raw = transport.get();
    HidLink::instance().setTransport(std::move(transport));
    HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId);
    return raw;
}

void waitForWrites(const InstantTransport& transport, long long count)
{
    while (transport.written.load(std::memory_order_relaxed) < count)
        std::this_thread::yield();
}

// The Sender alone: the reader would only compete for the processor.
class SendingDevice : public DeviceR74
{
public:
    ~SendingDevice() override { stopThreads(); }
    int readFrame() override
    {
        QThread::msleep(50);
        return 0;
    }
};

// Times sendOne (one frame each) on the caller's thread while a running
// Sender drains the queue, then lets the Sender catch up untimed.
void measureCallerSide(benchmark::State& state, const std::function<void(DeviceR74&)>& sendOne)
{
    InstantTransport* transport = installInstantTransport();
    {
        SendingDevice device;
        device.startThreads();
        for (auto _ : state)
            sendOne(device);
        state.SetItemsProcessed(state.iterations());
        waitForWrites(*transport, state.iterations());
    }
    HidLink::instance().setTransport(nullptr);
}

} // namespace

static void BM_EncodeFrame(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceType1::encodeFrame(DeviceType1::makeFrame(0x3104, ++value)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncodeFrame);

// What the GUI thread pays per frame: encode and queue, while the Sender
// drains the queue on its own thread.
static void BM_SendFrameCallerSide(benchmark::State& state)
{
    int value = 0;
    measureCallerSide(state, [&value](DeviceR74& device) { device.sendFrame(DeviceType1::makeFrame(0x3104, ++value)); });
}
BENCHMARK(BM_SendFrameCallerSide)->UseRealTime();

// From the caller to the transport: a batch is queued and timed until the
// Sender has written all of it.
static void BM_SendFrameEndToEnd(benchmark::State& state)
{
    const int batch = int(state.range(0));
    InstantTransport* transport = installInstantTransport();
    {
        SendingDevice device;
        device.startThreads();
        long long sent = 0;
        for (auto _ : state) {
            for (int i = 0; i < batch; ++i)
                device.sendFrame(DeviceType1::makeFrame(0x3104, i));
            sent += batch;
            waitForWrites(*transport, sent);
        }
        state.SetItemsProcessed(sent);
    }
    HidLink::instance().setTransport(nullptr);
}
BENCHMARK(BM_SendFrameEndToEnd)->Arg(1)->Arg(1000)->UseRealTime();

static void BM_DecodeFrame(benchmark::State& state)
{
    const unsigned char report[16] = { 0x22, 0x33, 0x20, 0x01, 0x01, 0x31, 0x04, 0x02, 0, 0, 0, 0, 0, 0x66, 0x77, 0 };
    for (auto _ : state)
        benchmark::DoNotOptimize(DeviceType1::decodeFrame(report, 16));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeFrame);

// The reader's work per report: the HID read through the link's claim,
// decoding and the (unconnected) frame signal.
static void BM_ReadFrame(benchmark::State& state)
{
    installInstantTransport();
    {
        DeviceR74 device;
        for (auto _ : state)
            benchmark::DoNotOptimize(device.readFrame());
        state.SetItemsProcessed(state.iterations());
    }
    HidLink::instance().setTransport(nullptr);
}
BENCHMARK(BM_ReadFrame);

// The parameter tables: attribute triples to frames, without queueing. A
// mix of the kinds the pages send, from cheap integers to decibel
// conversions and band parameters.
static void BM_MapTriples(benchmark::State& state)
{
    using Map = DeviceR74ParameterMap;
    using MapFunction = Map::Frames (*)(const QString&, const QString&, const QString&);
    struct Triple {
        MapFunction map;
        QString objectName;
        QString attribute;
        QString value;
    };
    const QList<Triple> triples {
        { &Map::systemFrames, "MainWindow", "HeartBeat", "1" },
        { &Map::inputFrames, "Input_OTGIN", "GAIN", "-12.5" },
        { &Map::inputFrames, "Input_IN1", "Save_GAIN", "35" },
        { &Map::mixerFrames, "Mixer_PB910", "MixE_GainMRCR", "16817052" },
        { &Map::loopbackFrames, "Loopback_LB78", "GAINRight", "-6" },
        { &Map::outputFrames, "Output_OTGOUT", "MUTE", "1" },
        { &Map::othersFrames, "SettingsDevice", "FirmwareSelected", "Pro audio mode" },
        { &Map::effectFrames, "Effect_Reverb", "Width", "0.57" },
        { &Map::equalizerFrames, "EQ_HP@10", "Q", "0.707" },
        { &Map::compressorFrames, "Compressor", "Ratio", "2.5" },
    };
    qsizetype next = 0;
    for (auto _ : state) {
        const Triple& triple = triples[next];
        benchmark::DoNotOptimize(triple.map(triple.objectName, triple.attribute, triple.value));
        next = (next + 1) % triples.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapTriples);

// A slot as the pages call it: mapping, encoding and queueing for a running
// Sender.
static void BM_SlotToQueue(benchmark::State& state)
{
    const QString objectName("Mixer_PB34");
    const QString attribute("MixC_GainMRCR");
    const QString value("33554432");
    measureCallerSide(state, [&](DeviceR74& device) { device.in_fieldMixer_attributeChanged(objectName, attribute, value); });
}
BENCHMARK(BM_SlotToQueue)->UseRealTime();

// Reports decoded on the reader thread, handed to the GUI thread through the
// device's signal as the main window receives it (a queued connection), and
// taken by a slot that does what the main window does with a frame. A batch
// of reports per iteration; frames per second is items_per_second.
static void BM_DispatchFramesToGui(benchmark::State& state)
{
    const long long batch = state.range(0);
    auto owned = std::make_unique<BatchTransport>();
    BatchTransport* transport = owned.get();
    HidLink::instance().setTransport(std::move(owned));
    HidLink::instance().open(DeviceR74::VendorId, DeviceR74::ProductId);
    {
        DeviceR74 device;
        FrameReceiver receiver;
        QObject::connect(&device, &DeviceType1::newFrameReceived, &receiver, &FrameReceiver::in_mDevice_newFrameReceived,
            Qt::QueuedConnection);
        device.startThreads();
        long long expected = 0;
        for (auto _ : state) {
            expected += batch;
            transport->ready.fetch_add(batch, std::memory_order_acq_rel);
            while (receiver.levels < expected)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        state.SetItemsProcessed(expected);
        device.stopThreads();
    }
    HidLink::instance().setTransport(nullptr);
}
BENCHMARK(BM_DispatchFramesToGui)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
