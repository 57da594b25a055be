/*
 * Finds the driver library's path in the registry, loads it and fills the function table that
 * get<F>() reads. LoadByGUID ends in LoadByPath, which resolves the two version functions first
 * because the version they report decides which other symbols are required. If a required symbol
 * is missing, the library is let go again. Unload empties the table, so pointers taken from it
 * earlier must not be used afterwards.
 */
#include "driver/TUsbAudioApiDll.h"

#include "driver/RegistryReader.h"
#include "driver/WindowsError.h"

#include <QFileInfo>

namespace {

struct FunctionInfo {
    const char* symbol;
    int gate;
};

// Built from the same list as the Function enumeration, so an enumerator is also the index of its
// entry here and in mFunctions.
constexpr FunctionInfo kFunctions[] = {
#define TUSBAUDIO_INFO(name, gate, use) { "TUSBAUDIO_" #name, gate },
    TUSBAUDIO_FUNCTIONS(TUSBAUDIO_INFO)
#undef TUSBAUDIO_INFO
};
static_assert(std::size(kFunctions) == TUsbAudioApiDll::FunctionCount);
static_assert(TUsbAudioApiDll::FunctionCount == 81);

constexpr std::uint32_t majorOf(std::uint32_t version) { return version >> 16; }
constexpr std::uint32_t minorOf(std::uint32_t version) { return version & 0xffff; }

// Version 5.9 opens the gates up to 9 but not 10, and major version 6 opens them all. Below 5 even
// gate 0 stays closed.
bool gateOpen(int gate, std::uint32_t version)
{
    if (majorOf(version) < 5)
        return false;
    return gate == 0 || majorOf(version) > 5 || minorOf(version) >= std::uint32_t(gate);
}

} // namespace

TUsbAudioApiDll::~TUsbAudioApiDll()
{
    Unload();
}

std::uint32_t TUsbAudioApiDll::LoadByGUID(const QString& classId, bool checkVersion, std::uint32_t major,
    std::uint32_t minor)
{
    const RegistryReader registry;
    QString key = QStringLiteral("HKEY_CLASSES_ROOT\\CLSID");
    // Opens each level before going one deeper, so the status returned is that of the first key
    // that fails.
    for (const QString& part : { classId, QStringLiteral("InprocServer32") }) {
        if (const std::uint32_t status = registry.openKey(key))
            return status;
        key += '\\' + part;
    }
    if (const std::uint32_t status = registry.openKey(key))
        return status;
    QString path;
    if (const std::uint32_t status = registry.readDefaultString(key, PathCapacity, &path))
        return status;
    return LoadByPath(path, checkVersion, major, minor);
}

std::uint32_t TUsbAudioApiDll::LoadByPath(const QString& path, bool checkVersion, std::uint32_t major,
    std::uint32_t minor)
{
    // A second load is refused with 1 and leaves the loaded library as it is; Unload has to come
    // first.
    if (isLoaded())
        return 1;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return WindowsError::FileNotFound;
    mLibrary.setFileName(path);
    // A QLibrary made while another one holds the same library loaded does
    // not add to Qt's load count, yet its unload would take the library from
    // the other holder: only a load of our own is undone by Unload.
    mOwnsLoad = !mLibrary.isLoaded();
    if (!mLibrary.load())
        return WindowsError::BadExecutableFormat;
    if (!resolve(GetApiVersion) || !resolve(CheckApiVersion)) {
        Unload();
        return WindowsError::ProcedureNotFound;
    }
    mApiVersion = get<TUsbAudioApiDll::GetApiVersion>()();
    if (checkVersion && get<TUsbAudioApiDll::CheckApiVersion>()(major, minor) == 0)
        return TUsbAudio::StatusVersionMismatch;
    if (!resolveVersionedSet(mApiVersion)) {
        Unload();
        return WindowsError::ProcedureNotFound;
    }
    return WindowsError::Success;
}

void TUsbAudioApiDll::Unload()
{
    if (mLibrary.isLoaded() && mOwnsLoad)
        mLibrary.unload();
    mOwnsLoad = false;
    // Dropping the name detaches mLibrary, so isLoaded() turns false even when the load belonged
    // to another holder and was not undone.
    mLibrary.setFileName(QString());
    mFunctions.fill(nullptr);
    mApiVersion = 0;
}

QFunctionPointer TUsbAudioApiDll::resolveExtra(const char* symbol)
{
    return isLoaded() ? mLibrary.resolve(symbol) : nullptr;
}

const char* TUsbAudioApiDll::functionName(Function which)
{
    return kFunctions[which].symbol;
}

int TUsbAudioApiDll::functionGate(Function which)
{
    return kFunctions[which].gate;
}

bool TUsbAudioApiDll::resolve(Function which)
{
    mFunctions[which] = mLibrary.resolve(kFunctions[which].symbol);
    return mFunctions[which] != nullptr;
}

bool TUsbAudioApiDll::resolveVersionedSet(std::uint32_t version)
{
    for (int i = 0; i < FunctionCount; ++i) {
        const auto which = Function(i);
        // Gate -1 is skipped because LoadByPath has already resolved those two. Functions behind a
        // closed gate are not looked up and stay null in the table, so callers must check them
        // before use.
        if (functionGate(which) >= 0 && gateOpen(functionGate(which), version) && !resolve(which))
            return false;
    }
    return true;
}
