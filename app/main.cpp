#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/DebugConsole.h"
#include "app/GlobalFont.h"
#include "app/SingleInstanceManager.h"
#include "app/TerminationSignals.h"
#include "device/HidLink.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"
#include "update/UpdaterWorkerThread.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace {

void prepareProcess()
{
    if (QStyle* style = QStyleFactory::create("windowsvista"))
        QApplication::setStyle(style);
    // Relative paths (the workspace folders) lie beside the executable,
    // whatever folder the program was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    installDebugConsole();
    GlobalFont::instance().load(applicationFontPaths());
}

void startServices()
{
    AppSettingsSubject::instance().init();
    USBAudioAPI::instance().Init();
    // With the simulated R74 as the driver library, HID goes to its device too.
    SimulatedHidTransport::installIfSimulated(USBAudioAPI::instance().driverLibrary());
    USBAudioManager::instance();
    HidLink::instance().init();
}

// Qt objects that would otherwise outlive the application object go first.
void releaseProcessObjects()
{
    UpdaterWorkerThread::shutdown();
    SingleInstanceManager::instance().shutdown();
    releaseDebugConsole();
}

} // namespace

int main(int argc, char** argv)
{
    // The settings subject sets the organisation and application names before
    // anything reads a setting.
    AppSettingsSubject::instance();

    QApplication app(argc, argv);
    prepareProcess();
    SingleInstanceManager::instance().check();
    // With a tray, closing a window only hides it and Quit is in the tray menu;
    // without one, closing the window is the way out.
    QApplication::setQuitOnLastWindowClosed(!SingleInstanceManager::instance().hasTrayIcon());
    TerminationSignals::install();
    startServices();

    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QCoreApplication::applicationName());
    window->setWindowIcon(QIcon(":/Icon/AppIcon.ico"));
    window->resize(640, 400);
    window->show();

    const int exitCode = QApplication::exec();
    window.reset();
    HidLink::instance().exit();
    releaseProcessObjects();
    return exitCode;
}
