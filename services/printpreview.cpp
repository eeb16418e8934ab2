/*
 * Shows a print preview through the installed handler if one is set, otherwise through Qt's modal
 * preview dialog, which calls the painter whenever it needs its pages drawn.
 */
#include "services/printpreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace PrintPreview {

namespace {

Handler &CurrentHandler()
{
    // Built on first use and empty until SetHandler stores one.
    static Handler handler;
    return handler;
}

} // namespace

void Show(QPrinter &printer, const QString &caption, const Painter &paint, QWidget *parent)
{
    if (const Handler &handler = CurrentHandler()) {
        handler(printer, caption, paint);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(caption);
    // The painter is captured by reference, which holds because exec returns before the caller's
    // painter goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *target) {
        paint(target);
    });
    dialog.exec();
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace PrintPreview
