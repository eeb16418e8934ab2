// The program's answers in a terminal: help, version and a reading for a
// first name and birth date, all without a display. Nothing is stored, no
// lock is taken and no reminder is asked. And the decision between the
// terminal and the window, made before any application object exists.
#pragma once

#include <QString>
#include <QStringList>

namespace CommandLine {

// The arguments without the options that Qt's application objects take for
// themselves (-style, -platform, -reverse, -session and the others Qt
// documents for QApplication, with their values), in the forms Qt 6 takes
// them: with one dash or two, the value as the next argument or, where Qt
// allows it, after '='. The X11 options (-display, -geometry, ...) count
// as Qt's unless another platform than xcb is named. The program's own path
// stays first.
QStringList ProgramArguments(const QStringList &arguments);

// True when a graphical session may be there: DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set and not empty, or the arguments name a platform
// with -platform.
bool HasDisplay(const QStringList &arguments);

// True when the run answers in the terminal instead of opening the window:
// an argument of the program's own (anything but Qt's options and a lone
// "--"), or no graphical session to show a window in. Decided from the
// arguments and the environment before any application object exists, so
// a terminal run never loads a platform plugin.
bool AnswersInTerminal(int argc, char **argv);

// Made just before the window's application object and ended just after
// it: while it lives, Qt's messages are held back. When the graphical
// session cannot be opened (a stale DISPLAY, a WAYLAND_DISPLAY without its
// compositor, a platform that cannot start), Qt would print its plugin
// report and abort; instead the run says so in one line on standard error
// and exits with status 1. When the application object is made, the held
// messages go on to Qt's own handler as they came.
class WindowStart
{
public:
    WindowStart(int argc, char **argv);
    ~WindowStart();
    WindowStart(const WindowStart &) = delete;
    WindowStart &operator=(const WindowStart &) = delete;
};

// The text printed for a Vestral Number, with the platform's line ends.
QString ReadingText(int number);

// Answers the arguments (the program's own path first; Qt's options are
// passed over) on standard output and standard error and returns the exit
// status: 0 for an answer, 1 when the window was asked for without a
// graphical session or an answer could not be written, 2 for a refused or
// malformed request. Needs a QCoreApplication.
int Run(const QStringList &arguments);

} // namespace CommandLine
