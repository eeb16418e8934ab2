// The one place through which the program asks where to save a file.
//
// By default a real modal QFileDialog is shown; a test installs a handler
// that answers instead, so no test ever blocks on a dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace SaveDialog {

struct Request {
    QString caption;
    QString folder;        // where the dialog opens
    QString fileName;      // the suggested name, without folder
    QStringList filters;   // "Text (*.txt)", one file type each
    QString selectedFilter;
};

struct Choice {
    QString path;          // empty when the user cancelled
    QString filter;        // the file type chosen
};

// Asks for a file to save. A name typed without extension gets the one of
// the chosen type, and replacing an existing file is confirmed in the dialog.
Choice Ask(const Request &request, QWidget *parent = nullptr);

using Handler = std::function<Choice(const Request &)>;

// Replaces the real dialog; an empty handler restores it.
void SetHandler(Handler handler);

// The extension of a filter's first pattern: "txt" for "Text (*.txt)".
QString FilterSuffix(const QString &filter);

} // namespace SaveDialog
