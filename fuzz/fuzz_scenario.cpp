// The simulated R74's scenario file.

#include "FuzzSupport.h"

#include "simulator/SimScenario.h"

// Parses each input as a scenario and requires a refusal to come with an error text; results that
// parse are not examined further.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const auto scenario = SimScenario::fromJson(fuzz::bytes(data, size), &error);
    FUZZ_REQUIRE(scenario.has_value() || !error.isEmpty());
    return 0;
}
