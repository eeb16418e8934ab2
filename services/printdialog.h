// The one place through which the program asks how to print.
//
// By default the desktop's print dialog (QPrintDialog) is shown; a test
// installs a handler that sets up the printer instead, for example to print
// into a PDF file, so no test ever blocks on a dialog.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace PrintDialog {

// Lets the user choose the printer and its settings for `printer`; true when
// printing should go ahead, false when the user cancelled.
bool Ask(QPrinter &printer, const QString &caption, QWidget *parent = nullptr);

using Handler = std::function<bool(QPrinter &printer, const QString &caption)>;

// Replaces the real dialog; an empty handler restores it.
void SetHandler(Handler handler);

} // namespace PrintDialog
