#include "app/commandline.h"
#include "app/standarddescriptors.h"
#include "app/startup.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    StandardDescriptors::OpenClosedOnes();

    // A terminal run must not touch the windowing system: it gets a core
    // application, which loads no platform plugin.
    const bool inTerminal = CommandLine::AnswersInTerminal(argc);
    const std::unique_ptr<QCoreApplication> application =
        inTerminal ? std::make_unique<QCoreApplication>(argc, argv) : std::make_unique<QApplication>(argc, argv);

    return inTerminal ? CommandLine::Run(QCoreApplication::arguments()) : Startup();
}
