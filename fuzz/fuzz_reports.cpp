// Device reports through the R74 window's frame dispatch, on each mode page.
// The input: one byte that picks the page, then reports of six bytes each, a
// 16-bit identifier and a 32-bit signed value, both big-endian as on the wire.
// One window serves every input; the page switch at the start of an input
// loads the page's workspace anew, which resets what earlier reports showed.
// Built-in check: no report makes the window send its identifier back.

#include "FuzzWindow.h"

#include <algorithm>

namespace {

constexpr std::size_t kReportBytes = 6;
// Enough for every identifier of a group with a few values each.
constexpr std::size_t kMostReports = 512;

qint32 bigEndian(const std::uint8_t* bytes, int count)
{
    quint32 number = 0;
    for (int i = 0; i < count; ++i)
        number = (number << 8) | bytes[i];
    return qint32(number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzWindow& window = FuzzWindow::instance();
    window->setPage(FuzzWindow::kModePages[data[0] % std::size(FuzzWindow::kModePages)]);
    QCoreApplication::processEvents();
    window.takeSent();
    const std::size_t reports = std::min((size - 1) / kReportBytes, kMostReports);
    for (std::size_t i = 0; i < reports; ++i) {
        const std::uint8_t* report = data + 1 + i * kReportBytes;
        const DeviceType1::FrameInfo frame = DeviceType1::makeFrame(bigEndian(report, 2), bigEndian(report + 2, 4));
        // The link never hands on identifier 0.
        if (frame.id == 0)
            continue;
        window->in_mDevice_newFrameReceived(frame);
        for (const DeviceType1::FrameInfo& sent : window.takeSent())
            FUZZ_REQUIRE(sent.id != frame.id);
    }
    // Whatever the reports left for the event loop: repaints, deferred work.
    QCoreApplication::processEvents();
    window.takeSent();
    FuzzWindow::deleteDeferred();
    return 0;
}
