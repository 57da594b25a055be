// A device report through HidLink's read and the frame decoder.

#include "FuzzSupport.h"

#include "device/DeviceType1.h"
#include "device/HidLink.h"
#include "device/HidTransport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Hands out the input as the reports the device sends.
class InputTransport : public HidTransport
{
public:
    QByteArray input;
    bool open(unsigned short, unsigned short) override { return true; }
    int read(unsigned char* data, std::size_t length, int) override
    {
        // The read loop below ends only on a negative result, so a used-up input reports failure
        // instead of zero bytes.
        if (input.isEmpty())
            return -1;
        // The last report may be shorter than asked for: what remains of the input sets the count.
        const std::size_t count = std::min<std::size_t>(length, std::size_t(input.size()));
        std::memcpy(data, input.constData(), count);
        input.remove(0, qsizetype(count));
        return int(count);
    }
    int write(const unsigned char*, std::size_t length) override { return int(length); }
    void close() override { }
};

// Not an owner: the transport is handed to HidLink, and this pointer lets each input refill it.
InputTransport* gTransport = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    auto transport = std::make_unique<InputTransport>();
    // Taken before the move, which leaves the unique_ptr null.
    gTransport = transport.get();
    HidLink::instance().setTransport(std::move(transport));
    HidLink::instance().init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HidLink& link = HidLink::instance();
    // In place before the link opens, replacing whatever the last input left unread.
    gTransport->input = fuzz::bytes(data, size);
    if (!link.open(0x3F7A, 0x0074))
        return 0;
    unsigned char report[DeviceType1::ReportSize + 8];
    for (;;) {
        const int read = link.read(report, DeviceType1::ReportSize);
        if (read < 0)
            break;
        // Checked before the count is passed on as the length to decode, since the buffer has only
        // eight bytes more.
        FUZZ_REQUIRE(read <= DeviceType1::ReportSize);
        // Identifier 0 is never accepted.
        if (const auto frame = DeviceType1::decodeFrame(report, read))
            FUZZ_REQUIRE(frame->id != 0);
    }
    link.close();
    return 0;
}
