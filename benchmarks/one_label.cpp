// The reference for the start-up figure: the smallest Qt Widgets window, one
// label, started the way the program is.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label("Quorvix");
    label.show();
    return QApplication::exec();
}
