// A workspace file opened by the Mobile, Live and Pro pages, each of which
// reads it into all its strips, bands and dialogs (the Easy page starts every
// visit from a fresh workspace and reads none). A page lists only files made
// for it: the Live page's device name in the header is given each page's own.
// Built-in check: opening the same workspace again sends the device nothing
// it does not already hold.

#include "FuzzWindow.h"

#include <QFile>

namespace {

struct Page {
    int mode;
    const char* folder;
    const char* prefix;
    const char* rememberedKey;
};

constexpr Page kPages[] = {
    { MainWindow_R74::PageMble, "Workspace/R74/Mble", "R74_Mble_", "R74/R74_Mble_Workspace" },
    { MainWindow_R74::PageLive, "Workspace/R74/Live", "R74_Live_", "R74/R74_Live_Workspace" },
    { MainWindow_R74::PageProf, "Workspace/R74/Prof", "R74_Prof_", "R74/R74_Prof_Workspace" },
};

const QString kName = QStringLiteral("Input");

// The input as the page's only workspace, the one it remembers: what an
// earlier input left (a workspace made in place of a file the page refused,
// curve files) is removed.
void placeWorkspace(const Page& page, QByteArray content)
{
    const QByteArray deviceName = QByteArray(page.prefix).chopped(1);
    content.replace("DeviceName=R74_Live", "DeviceName=" + deviceName);
    QDir(page.folder).removeRecursively();
    QDir().mkpath(page.folder);
    QFile file(QString::fromLatin1(page.folder) + u'/' + QLatin1String(page.prefix) + kName + ".ini");
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
    QSettings().setValue(page.rememberedKey, kName);
}

// The page's workspace opened once more, by a page switch as the user's
// would: each value sent must be what the device holds already.
void requireReloadSendsNothingNew(FuzzWindow& window, int mode, const QMap<int, int>& held)
{
    window->setPage(mode);
    QCoreApplication::processEvents();
    const QMap<int, int> sent = window.takeSentValues();
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        FUZZ_REQUIRE(held.contains(it.key()) && held.value(it.key()) == it.value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWindow& window = FuzzWindow::instance();
    const QByteArray content = fuzz::bytes(data, size);
    // What the device holds: everything sent since the window was built.
    static QMap<int, int> held;
    for (const Page& page : kPages) {
        placeWorkspace(page, content);
        window->setPage(page.mode);
        QCoreApplication::processEvents();
        held.insert(window.takeSentValues());
        requireReloadSendsNothingNew(window, page.mode, held);
    }
    FuzzWindow::deleteDeferred();
    return 0;
}
