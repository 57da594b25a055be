// The floor under the connected program's resident memory: Qt Widgets on the
// same platform plugin, with the program's fonts and one window of the main
// window's size (a Live or Pro page at the default scale, 1.5 x 1100 x 645),
// showing a line in each language and nothing else of ours.
//   quorvix_floor [WIDTH HEIGHT]

#include "app/ApplicationFonts.h"
#include "app/GlobalFont.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    GlobalFont::instance().load(applicationFontPaths());
    QWidget window;
    window.setFont(GlobalFont::instance().getFont());
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Quorvix R74 Live"));
    layout->addWidget(new QLabel(QString::fromUtf8("工作区 设置 直播")));
    const QStringList arguments = QApplication::arguments();
    const bool sized = arguments.size() == 3;
    window.resize(sized ? arguments.at(1).toInt() : 1650, sized ? arguments.at(2).toInt() : 967);
    window.show();
    return QApplication::exec();
}
