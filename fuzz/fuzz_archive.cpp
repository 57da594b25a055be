// A firmware archive through the platform's expander (unzip's listing, the
// check of the entries, the extraction of the one member the firmware
// updater asks for), in a sandbox folder of its own.
// Built-in checks: an entry list that passes the check names nothing outside
// the folder; after an expansion, the sandbox holds nothing but the archive
// and the folder, and a member reported expanded is a plain file in it.

#include "FuzzSupport.h"

#include "update/ArchiveExpander.h"

#include <QFileInfo>

#include <memory>

namespace {

const QString kMember = QStringLiteral("Firmware.bin");

bool staysInside(const QString& folder, const QString& entry)
{
    const QString target = QDir::cleanPath(folder + u'/' + QString(entry).replace(u'\\', u'/'));
    return target.startsWith(folder + u'/');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QDir sandbox(fuzz::folder().filePath(QStringLiteral("archive")));
    QDir(sandbox).removeRecursively();
    sandbox.mkpath(QStringLiteral("out"));
    const QString archive = sandbox.filePath(QStringLiteral("Firmware.zip"));
    QFile file(archive);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly) && file.write(fuzz::bytes(data, size)) == qint64(size));
    file.close();
    const QString folder = sandbox.filePath(QStringLiteral("out"));

    const std::unique_ptr<ArchiveExpander> expander = ArchiveExpander::create();
    QStringList entries;
    QString error;
    if (expander->list(archive, &entries, &error) && ArchiveExpander::entriesStayInside(entries)) {
        for (const QString& entry : entries)
            FUZZ_REQUIRE(staysInside(folder, entry));
    }
    if (expander->expandMembers(archive, { kMember }, folder, &error)) {
        const QFileInfo member(QDir(folder).filePath(kMember));
        FUZZ_REQUIRE(member.isFile() && !member.isSymLink());
    }
    const QStringList left = sandbox.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_REQUIRE(left == (QStringList { QStringLiteral("Firmware.zip"), QStringLiteral("out") }));
    return 0;
}
