// Benchmarks that need widgets or fonts get an offscreen QApplication (another
// platform with -platform, e.g. under xvfb-run: -platform xcb). The run has
// settings and a working folder of its own, so that the main window's
// workspaces and the benchmarks' settings never touch the user's.

#include "app/AppSettingsSubject.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    QDir::setCurrent(home.path());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AppSettingsSubject::instance();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
