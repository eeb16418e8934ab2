// The bare window with one line of text: the least a window that shows any
// text pays, since the first text loads the font database and a font face.
// Measured beside the bare window to tell that share from the program's own.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Orv Vestral Number  v1.95"));
    window.setFixedSize(427, 223);
    auto *label = new QLabel(QStringLiteral("First Name"), &window);
    label->move(8, 8);
    window.show();
    return QApplication::exec();
}
