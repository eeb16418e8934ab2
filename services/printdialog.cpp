#include "services/printdialog.h"

#include "services/filedialogmemory.h"

#include <QPrintDialog>
#include <QPrinter>

namespace PrintDialog {

namespace {

Handler &CurrentHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

bool Ask(QPrinter &printer, const QString &caption, QWidget *parent)
{
    if (const Handler &handler = CurrentHandler())
        return handler(printer, caption);
    // Qt's dialog always offers printing into a PDF file, so a reading can
    // be printed even where no printer is installed. Its file chooser is
    // Qt's file dialog, whose memory is put back afterwards.
    const FileDialogMemoryKeeper keeper;
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return dialog.exec() == QDialog::Accepted;
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace PrintDialog
