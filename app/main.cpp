#include "app/AppSettingsSubject.h"
#include "app/DisplayCheck.h"
#include "app/StartUpSequence.h"
#include "connector/DeviceConnector.h"
#include "device/DeviceR74.h"

#include <QApplication>
#include <QTimer>

namespace {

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
    return StartUpSequence::runEventLoop();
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
    StartUpSequence::start();
    const int exitCode = runConnector();
    StartUpSequence::tearDown();
    return exitCode;
}
