#include "app/AppSettingsSubject.h"
#include "app/ApplicationFonts.h"
#include "app/DebugConsole.h"
#include "app/GlobalFont.h"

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

    QWidget window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.setWindowIcon(QIcon(":/Icon/AppIcon.ico"));
    window.resize(640, 400);
    window.show();

    const int exitCode = app.exec();
    releaseDebugConsole();
    return exitCode;
}
