// The per-user settings file as the program reads it at start-up (the reset
// generation and the defaults, the size factor) and at authentication (the
// start page, language and size factor for every window and dialog, the
// remembered workspace names, splitter states and page widths), for each
// answer of the device: no device, or one of its three modes.
// Built-in check: every window and dialog shown has a size on the screen.

#include "FuzzWindow.h"

#include "app/StoredScaleFactor.h"
#include "app/WorkspaceFiles.h"
#include "app/WorkspaceSubject.h"

#include <QDirIterator>
#include <QFile>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kResults[] = { MainWindow_Base::ResultNoDevice, 1, 2, 3 };
// Far above any offered size factor times the largest page.
constexpr int kLargestSide = 20000;

// A settings file of a path never used before: the settings store keeps
// the files it read by path.
void placeSettings(const QByteArray& content)
{
    static int serial = 0;
    static QString folder;
    if (!folder.isEmpty())
        QDir(folder).removeRecursively();
    folder = fuzz::folder().filePath(QStringLiteral("settings-%1").arg(++serial));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    const QString path = QSettings().fileName();
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
}

// The workspaces an input's pages made go before the next input, all but
// the one open: a settings file that remembers none makes a new one on every
// page it opens, and kept, they made each page's list one longer an input,
// and every input slower and larger than the last.
void removeMadeWorkspaces()
{
    const QString open = QFileInfo(WorkspaceSubject::instance().currentFile()).absoluteFilePath();
    QDirIterator files(fuzz::folder().filePath(QStringLiteral("Workspace")), { QStringLiteral("*.ini") }, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = QFileInfo(files.next()).absoluteFilePath();
        if (file != open)
            WorkspaceFiles::remove(file);
    }
}

void requireShownWindowsFit()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        const QSize size = widget->size();
        FUZZ_REQUIRE(size.width() > 0 && size.height() > 0);
        FUZZ_REQUIRE(size.width() <= kLargestSide && size.height() <= kLargestSide);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWindow& window = FuzzWindow::instance();
    placeSettings(fuzz::bytes(data, size));
    AppSettingsSubject::instance().init();
    const double factor = StoredScaleFactor::read(StoredScaleFactor::kDefault);
    FUZZ_REQUIRE(StoredScaleFactor::isOffered(factor));
    window->setAuthResult(kResults[size % std::size(kResults)]);
    window->markFrameReceived();
    QCoreApplication::processEvents();
    requireShownWindowsFit();
    window.takeSent();
    removeMadeWorkspaces();
    FuzzWindow::deleteDeferred();
    return 0;
}
