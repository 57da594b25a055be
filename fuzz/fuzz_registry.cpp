// The registry file that stands in for the system registry.

#include "FuzzSupport.h"

#include "driver/RegistryReader.h"

// Writes each input to a fresh INI file and puts the same three calls to a reader on it for
// several keys.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = fuzz::writeFile(fuzz::bytes(data, size), ".ini");
    const RegistryReader reader(file);
    for (const char* key : { "HKEY_LOCAL_MACHINE\\SOFTWARE\\CALVANE\\Quorvix", "HKEY_CURRENT_USER\\Software", "" }) {
        reader.openKey(key);
        RegistryReader::Value value;
        reader.readDefaultValue(key, &value);
        QString text;
        reader.readDefaultString(key, 260, &text);
        // The limit is exclusive: 259 characters pass, 260 stop the run.
        FUZZ_REQUIRE(text.size() < 260);
    }
    QFile::remove(file);
    return 0;
}
