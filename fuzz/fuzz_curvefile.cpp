// Equaliser curve files and filter-parameter files through their import.

#include "FuzzSupport.h"

#include "dsp/EqualizerTool.h"

namespace {

// Writes each input to a text file and has one equaliser object, kept from input to input, import
// it as a curve and as band data.
class Tool : public EqualizerTool
{
public:
    Tool()
        : EqualizerTool(20, 22000, 676, false)
    {
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Tool tool;
    const QString file = fuzz::writeFile(fuzz::bytes(data, size), ".txt");
    tool.importCurve("Source", file);
    tool.importBandData(file);
    tool.updateCombinedCurve();
    // Each input gets a new file name, so without this the folder would keep growing.
    QFile::remove(file);
    return 0;
}
