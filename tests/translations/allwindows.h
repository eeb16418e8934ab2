// Opens every window of the program in the installed language, the way a
// run meets them, and measures each with FitCheck.
#pragma once

#include <QStringList>

// The faults of the input window with its menus, the result window with a
// reading, the about box and the exit screen with each of its appeals. The
// windows stay open; the caller's clean-up destroys them.
QStringList OverflowsInEveryWindow();
