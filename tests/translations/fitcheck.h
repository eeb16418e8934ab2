// Measures the texts of a window against the rectangles of their controls.
#pragma once

#include <QStringList>

class QWidget;

namespace FitCheck {

// Every text of the window that does not fit where it is shown, one line per
// fault naming the window, the control and the text: labels (word-wrapped
// where the label wraps), push buttons, frame captions, the texts in line
// edits and the menu bar's titles. A text counts as shown only inside its
// control and inside every frame and window around it, and an auto-sized
// label or link must not run into a control beside it. The window should be
// shown, so that its menu bar is laid out.
QStringList Overflows(const QWidget *window);

} // namespace FitCheck
