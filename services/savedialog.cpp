#include "services/savedialog.h"

#include "services/filedialogmemory.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace SaveDialog {

namespace {

Handler &CurrentHandler()
{
    static Handler handler;
    return handler;
}

Choice AskReal(const Request &request, QWidget *parent)
{
    // Made first, so that it ends after the dialog, which writes its memory
    // as it is destroyed.
    const FileDialogMemoryKeeper keeper;
    QFileDialog dialog(parent, request.caption, QDir(request.folder).filePath(request.fileName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.selectedFilter);
    // The dialog adds the chosen type's extension to a bare name itself, so
    // that it asks before replacing the file that will really be written.
    dialog.setDefaultSuffix(FilterSuffix(request.selectedFilter));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

} // namespace

Choice Ask(const Request &request, QWidget *parent)
{
    if (const Handler &handler = CurrentHandler())
        return handler(request);
    return AskReal(request, parent);
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

QString FilterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace SaveDialog
