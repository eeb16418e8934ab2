// The one place through which the program shows a print preview.
//
// By default Qt's preview dialog (QPrintPreviewDialog) is shown, drawing its
// pages with `paint`; a test installs a handler that looks at the printer
// and draws the pages itself, so no test ever blocks on a dialog.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace PrintPreview {

// Draws the pages onto the printer handed to it.
using Painter = std::function<void(QPrinter *printer)>;

// Shows the preview of what `paint` draws on `printer` until the user closes
// it; the user may print from it.
void Show(QPrinter &printer, const QString &caption, const Painter &paint, QWidget *parent = nullptr);

using Handler = std::function<void(QPrinter &printer, const QString &caption, const Painter &paint)>;

// Replaces the real dialog; an empty handler restores it.
void SetHandler(Handler handler);

} // namespace PrintPreview
