#include "app/commandline.h"
#include "app/standarddescriptors.h"
#include "app/startup.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    StandardDescriptors::OpenClosedOnes();

    // A terminal run must not touch the windowing system: it gets a core
    // application, which loads no platform plugin. Qt's own options do not
    // count as a request of the program's: they go to the window.
    const bool inTerminal = CommandLine::AnswersInTerminal(argc, argv);
    std::unique_ptr<QCoreApplication> application;
    if (inTerminal) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // A graphical session that cannot be opened ends the run here, in one line.
        const CommandLine::WindowStart start(argc, argv);
        application = std::make_unique<QApplication>(argc, argv);
    }

    return inTerminal ? CommandLine::Run(QCoreApplication::arguments()) : Startup();
}
