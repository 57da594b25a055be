// The test build's stand-in for libFuzzer's driver: runs every file of the
// folders given (a target's seeds and regressions) once through the target,
// in name order. A folder that does not exist holds nothing; no input at all
// is a failure, as is anything the target or the sanitizers stop at.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Ends what the target keeps (windows, services, the application object) in
// the program's own order, while the process's static data still lives.
extern "C" void fuzzTearDown();

namespace {

std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::vector<std::uint8_t> contentOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const auto found = inputsIn(argv[i]);
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "ReplayMain //no input in the folders given\n");
        return 1;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& input : inputs) {
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        const std::vector<std::uint8_t> content = contentOf(input);
        LLVMFuzzerTestOneInput(content.data(), content.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    // As a libFuzzer run ends: by exit(), with what the target keeps alive,
    // which the target ends from its exit handlers.
    if (std::getenv("QUORVIX_FUZZ_END_BY_EXIT")) {
        std::fflush(stdout);
        std::exit(0);
    }
    fuzzTearDown();
    return 0;
}
