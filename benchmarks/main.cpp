// Benchmarks that need widgets or fonts get an offscreen QApplication (another
// platform with -platform, e.g. under xvfb-run: -platform xcb). The run has
// settings and a working folder of its own, so that the main window's
// workspaces and the benchmarks' settings never touch the user's.

#include "app/AppSettingsSubject.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    QDir::setCurrent(home.path());
    // A desktop's screen: on the offscreen plugin's own 800 x 600 the main
    // window would be shown at its smallest factor.
    const QString screens = home.filePath("screens.json");
    QFile screensFile(screens);
    if (!screensFile.open(QIODevice::WriteOnly)
        || screensFile.write("{ \"screens\": [ { \"name\": \"desktop\", \"x\": 0, \"y\": 0, \"width\": 2560, "
                             "\"height\": 1600, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
            < 0)
        return 1;
    screensFile.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + screens));
    AppSettingsSubject::instance();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
