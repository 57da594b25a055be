// The device link's send and decode paths. The USB bus carries 1,000 (full
// speed) to 8,000 (high speed) reports per second; the program's side must
// stay far above that so that the bus is always the bottleneck.

#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "device/HidTransport.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstring>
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
    InstantTransport* transport = installInstantTransport();
    {
        SendingDevice device;
        device.startThreads();
        int value = 0;
        for (auto _ : state)
            device.sendFrame(DeviceType1::makeFrame(0x3104, ++value));
        state.SetItemsProcessed(state.iterations());
        waitForWrites(*transport, state.iterations());
    }
    HidLink::instance().setTransport(nullptr);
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
