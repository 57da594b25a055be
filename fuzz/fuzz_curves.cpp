// The spline and the compressor's setters with any doubles.

#include "FuzzSupport.h"

#include "dsp/CompressorTool.h"
#include "dsp/CubicSpline.h"

#include <cstring>
#include <vector>

namespace {

// Takes the input as one choice byte followed by raw doubles, so NaN and infinities arrive too.
// The values serve twice: split in halves as the points of a spline, which is evaluated at each
// value if it accepts them, then in pairs as arguments for the compressor's setters.
std::vector<double> doubles(const std::uint8_t* data, std::size_t size)
{
    std::vector<double> values(size / sizeof(double));
    // An empty vector's data() may be null, which memcpy must not get even for zero bytes.
    if (!values.empty())
        std::memcpy(values.data(), data, values.size() * sizeof(double));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int choice = data[0];
    const std::vector<double> values = doubles(data + 1, size - 1);
    const std::size_t half = values.size() / 2;
    CubicSpline spline;
    const CubicSpline::Type types[] = { CubicSpline::Linear, CubicSpline::Cubic, CubicSpline::CubicHermite };
    const CubicSpline::Boundary boundaries[] = { CubicSpline::FirstDerivative, CubicSpline::SecondDerivative, CubicSpline::NotAKnot };
    if (values.size() >= 2)
        spline.setBoundary(boundaries[choice % 3], values[0], boundaries[(choice / 3) % 3], values[1]);
    std::vector<double> x(values.begin(), values.begin() + std::ptrdiff_t(half));
    std::vector<double> y(values.begin() + std::ptrdiff_t(half), values.begin() + std::ptrdiff_t(2 * half));
    if (spline.setPoints(x, y, types[(choice / 9) % 3])) {
        for (double t : values)
            spline(t);
    }
    CompressorTool compressor { -48, 0, -48, 0 };
    for (std::size_t index = 0; index + 1 < values.size(); index += 2) {
        const double value = values[index];
        // Pair number modulo 8 picks the setter; only the ratio uses the pair's second value.
        switch ((index / 2) % 8) {
        case 0: compressor.setThreshold(value); break;
        case 1: compressor.setRatio({ value, values[index + 1] }); break;
        case 2: compressor.setGain(value); break;
        case 3: compressor.setMix(value); break;
        case 4: compressor.setAttack(value); break;
        case 5: compressor.setRelease(value); break;
        // A byte of 0 to 255 gives -1200 to 1350.
        case 6: compressor.setGainReduction(choice * 10 - 1200); break;
        default: compressor.setInputLevel(choice * 10 - 1200); break;
        }
    }
    return 0;
}
