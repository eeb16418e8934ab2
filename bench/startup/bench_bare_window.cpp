// The floor the program's start is measured against: a Qt application with
// one plain window of the input window's caption and client size, shown.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orv Vestral Number  v1.95"));
    // 6405 x 3345 twips, the input window's client area.
    window.setFixedSize(427, 223);
    window.show();
    return QApplication::exec();
}
