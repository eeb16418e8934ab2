// The program's answers in a terminal: help, version and a reading for a
// first name and birth date, all without a display. Nothing is stored, no
// lock is taken and no reminder is asked.
#pragma once

#include <QString>
#include <QStringList>

namespace CommandLine {

// True when the run answers in the terminal instead of opening the window:
// any argument after the program's own path, or no graphical session to show a window in. Decided
// from the argument count and the environment before any application
// object exists, so a terminal run never loads a platform plugin.
bool AnswersInTerminal(int argc);

// True when a graphical session is there: DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM is set and not empty.
bool HasDisplay();

// The text printed for a Vestral Number, with the platform's line ends.
QString ReadingText(int number);

// Answers the arguments (the program's own path first) on standard output
// and standard error and returns the exit status: 0 for an answer, 1 when
// the window was asked for without a graphical session, 2 for a refused or
// malformed request. Needs a QCoreApplication.
int Run(const QStringList &arguments);

} // namespace CommandLine
