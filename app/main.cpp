#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/DebugConsole.h"
#include "app/DisplayCheck.h"
#include "app/GlobalFont.h"
#include "app/SingleInstanceManager.h"
#include "app/TerminationSignals.h"
#include "connector/DeviceConnector.h"
#include "device/DeviceR74.h"
#include "device/HidLink.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"
#include "update/UpdaterWorkerThread.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTimer>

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

QString usbIdentifier(int value)
{
    return "0x" + QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// Runs the start window until the event loop ends; the connector, with the
// main window it owns, is gone when this returns. The start window is shown
// from inside the loop, so that a quit that comes while it waits for the
// update check ends the program rather than being lost.
int runConnector()
{
    DeviceConnector connector;
    const DeviceIdTable models {
        { "R74", { usbIdentifier(DeviceR74::VendorId), usbIdentifier(DeviceR74::ProductId) } },
    };
    QTimer::singleShot(0, &connector, [&connector, &models] { connector.showSeries("Series-R", models); });
    return QApplication::exec();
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

    DisplayCheck::begin(argc, argv);
    QApplication app(argc, argv);
    DisplayCheck::finish();
    prepareProcess();
    SingleInstanceManager::instance().check();
    // With a tray, closing a window only hides it and Quit is in the tray menu;
    // without one, closing the window is the way out.
    QApplication::setQuitOnLastWindowClosed(!SingleInstanceManager::instance().hasTrayIcon());
    TerminationSignals::install();
    startServices();

    const int exitCode = runConnector();
    HidLink::instance().exit();
    releaseProcessObjects();
    return exitCode;
}
