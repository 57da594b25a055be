#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/DebugConsole.h"
#include "app/GlobalFont.h"
#include "device/HidLink.h"
#include "driver/SimulatedHidTransport.h"
#include "driver/USBAudioAPI.h"
#include "driver/USBAudioManager.h"

#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char** argv)
{
    // The settings subject sets the organisation and application names before
    // anything reads a setting.
    AppSettingsSubject::instance();

    QApplication app(argc, argv);
    if (QStyle* style = QStyleFactory::create("windowsvista"))
        QApplication::setStyle(style);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    installDebugConsole();
    GlobalFont::instance().load(applicationFontPaths());
    AppSettingsSubject::instance().init();
    USBAudioAPI::instance().Init();
    // With the simulated R74 as the driver library, HID goes to its device too.
    SimulatedHidTransport::installIfSimulated(USBAudioAPI::instance().driverLibrary());
    USBAudioManager::instance();
    HidLink::instance().init();

    QWidget window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.setWindowIcon(QIcon(":/Icon/AppIcon.ico"));
    window.resize(640, 400);
    window.show();

    const int exitCode = app.exec();
    HidLink::instance().exit();
    releaseDebugConsole();
    return exitCode;
}
