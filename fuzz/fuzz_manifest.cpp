// The update manifest, with the checks of the names and addresses it gives.

#include "FuzzSupport.h"

#include "update/DownloadTarget.h"
#include "update/UpdateManifest.h"

#include <QJsonDocument>
#include <QUrl>

// Parses each input as JSON, installs it as the update manifest and looks up two download
// addresses in it. A file name accepted as safe must hold no slash and be neither "." nor "..".
// Input that is not a JSON object is skipped.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(fuzz::bytes(data, size));
    if (!document.isObject())
        return 0;
    UpdateManifest::replace(document.object());
    for (const QStringList& path : { QStringList { "Software", "Win", "URL" }, QStringList { "Device", "R74", "URL" } }) {
        const QString url = UpdateManifest::text(path);
        UpdateManifest::digestFor(url);
        const QString name = QUrl(url).fileName();
        if (DownloadTarget::isSafeFileName(name))
            FUZZ_REQUIRE(!name.contains(u'/') && name != QLatin1String("..") && name != QLatin1String("."));
    }
    UpdateManifest::text({ "Software", "Win", "Version" });
    // The manifest outlives the call, so it is cleared to keep inputs independent.
    UpdateManifest::clear();
    return 0;
}
