#pragma once

#include "driver/TUsbAudioApi.h"

#include <QLibrary>
#include <QString>

#include <array>
#include <cstdint>

// Loads the driver vendor's API library, found through its class
// registration or by path, and resolves its exported functions into a table,
// gated by the API version the library reports.
class TUsbAudioApiDll
{
public:
    enum Function {
#define TUSBAUDIO_ENUMERATOR(name, gate, use) name,
        TUSBAUDIO_FUNCTIONS(TUSBAUDIO_ENUMERATOR)
#undef TUSBAUDIO_ENUMERATOR
            FunctionCount
    };

    // Characters of the registry value that holds the library's path.
    static constexpr int PathCapacity = 260;

    TUsbAudioApiDll() = default;
    TUsbAudioApiDll(const TUsbAudioApiDll&) = delete;
    TUsbAudioApiDll& operator=(const TUsbAudioApiDll&) = delete;
    virtual ~TUsbAudioApiDll();

    std::uint32_t LoadByGUID(const QString& classId, bool checkVersion, std::uint32_t major, std::uint32_t minor);
    std::uint32_t LoadByPath(const QString& path, bool checkVersion, std::uint32_t major, std::uint32_t minor);
    void Unload();

    bool isLoaded() const { return mLibrary.isLoaded(); }
    std::uint32_t apiVersion() const { return mApiVersion; }
    QString libraryPath() const { return isLoaded() ? mLibrary.fileName() : QString(); }

    // The table entry, null when the library lacks it or nothing is loaded;
    // get<F>() gives it with the signature of the call.
    QFunctionPointer function(Function which) const { return mFunctions[which]; }
    template <Function F>
    auto get() const;

    // A symbol of the loaded library outside the table (null when absent).
    QFunctionPointer resolveExtra(const char* symbol);

    static const char* functionName(Function which);
    // The minor version that gates the function: -1 for the two version
    // functions, 0 for the base set.
    static int functionGate(Function which);

private:
    bool resolve(Function which);
    bool resolveVersionedSet(std::uint32_t version);

    std::array<QFunctionPointer, FunctionCount> mFunctions {};
    QLibrary mLibrary;
    bool mOwnsLoad = false;
    std::uint32_t mApiVersion = 0;
};

// The signature of each table entry: that of the call for the functions the
// program calls, one shared shape for those it only resolves.
template <TUsbAudioApiDll::Function F>
struct TUsbAudioSignature {
    using type = TUsbAudio::Resolved_t;
};
#define TUSBAUDIO_SIGNATURE_Resolved(name)
#define TUSBAUDIO_SIGNATURE_Called(name)                  \
    template <>                                           \
    struct TUsbAudioSignature<TUsbAudioApiDll::name> {    \
        using type = TUsbAudio::name##_t;                 \
    };
#define TUSBAUDIO_SIGNATURE(name, gate, use) TUSBAUDIO_SIGNATURE_##use(name)
TUSBAUDIO_FUNCTIONS(TUSBAUDIO_SIGNATURE)
#undef TUSBAUDIO_SIGNATURE
#undef TUSBAUDIO_SIGNATURE_Called
#undef TUSBAUDIO_SIGNATURE_Resolved

template <TUsbAudioApiDll::Function F>
auto TUsbAudioApiDll::get() const
{
    return reinterpret_cast<typename TUsbAudioSignature<F>::type>(mFunctions[F]);
}
