#include "app/StartUpSequence.h"

#include "app/ApplicationFonts.h"
#include "app/ApplicationResources.h"
#include "app/AppSettingsSubject.h"
#include "app/DebugConsole.h"
#include "app/GlobalFont.h"
#include "app/QuitGuard.h"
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

namespace {

void prepareProcess()
{
    if (QStyle* style = QStyleFactory::create("windowsvista"))
        QApplication::setStyle(style);
    // Relative paths (the workspace folders) lie beside the executable,
    // whatever folder the program was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    installDebugConsole();
    registerApplicationResources();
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

} // namespace

void StartUpSequence::start()
{
    prepareProcess();
    SingleInstanceManager::instance().check();
    // With a tray, closing a window only hides it and Quit is in the tray menu;
    // without one, closing the window is the way out.
    QApplication::setQuitOnLastWindowClosed(!SingleInstanceManager::instance().hasTrayIcon());
    TerminationSignals::install();
    QuitGuard::install();
    startServices();
}

int StartUpSequence::runEventLoop()
{
    const int exitCode = QApplication::exec();
    eventLoopEnded();
    return exitCode;
}

// Nothing answers any more: a further session signal ends the process at
// once, a new start becomes the first instance instead of handing over to
// this one, and the updater thread's jobs stop before anything waits for them.
void StartUpSequence::eventLoopEnded()
{
    TerminationSignals::restoreDefaults();
    SingleInstanceManager::instance().shutdown();
    UpdaterWorkerThread::cancelJobs();
}

// Qt objects that would otherwise outlive the application object go first.
void StartUpSequence::tearDown()
{
    HidLink::instance().exit();
    UpdaterWorkerThread::shutdown();
    SingleInstanceManager::instance().shutdown();
    releaseDebugConsole();
}
