// Prints a text as the program shows it in one language, from the
// catalogues compiled into the program: the language journey compares what
// it reads on the screen with this.
//
//   orv_translate_helper <language> <context> <English text> [<%1>]
#include "services/translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || !Translations::InstallLanguage(arguments.at(1))) {
        QTextStream(stderr) << "usage: orv_translate_helper <language with a catalogue> <context> <text> [<%1>]\n";
        return 2;
    }
    const QByteArray context = arguments.at(2).toUtf8();
    const QByteArray source = arguments.at(3).toUtf8();
    QString text = QCoreApplication::translate(context.constData(), source.constData());
    if (arguments.size() > 4)
        text = text.arg(arguments.at(4));
    QTextStream(stdout) << text << '\n';
    return 0;
}
