// A reading the user keeps: the document built from what the result window
// shows, and its ways out of the program as text, PDF, print or clipboard.
//
// Copy, Save and Print all start from BuildDocument, so whatever the result
// window shows (in whatever language) is what the user keeps.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// The entry a result was computed for, as the user typed and picked it.
struct Person {
    QString first;
    QString middle;
    QString last;
    QDate birthDate;
};

class KeptReading
{
    Q_DECLARE_TR_FUNCTIONS(KeptReading)
public:
    enum class Format { Text, Pdf };

    struct Target {
        QString path;
        Format format = Format::Text;
    };

    // First, middle and last name, blanks trimmed, joined by one blank; an
    // empty name is left out.
    static QString FullName(const Person &person);

    // The document: the program's name, a blank line, the full name, the
    // birth date in the locale's long format, a blank line, then shownText
    // exactly as the result window shows it. Lines end in a line feed.
    static QString BuildDocument(const Person &person, const QString &shownText, const QLocale &locale);

    // The PDF title of a reading.
    static QString Title(const Person &person);

    // A file name (without extension) made from the full name: characters a
    // file name cannot hold become '_', and it never starts with a dot.
    static QString SuggestedFileName(const Person &person);

    // Letter where the locale's country uses it, A4 everywhere else.
    static QPageSize::PageSizeId PaperFor(const QLocale &locale);

    // The two file types of the save dialog.
    static QString TextFilter();
    static QString PdfFilter();

    // The file and format to write for a name chosen in the save dialog: an
    // extension .txt or .pdf (in any case) decides the format; otherwise the
    // chosen type does and its extension is added.
    static Target ResolveTarget(const QString &chosenPath, const QString &chosenFilter);

    // Writes the document atomically: the file is either fully written or
    // left as it was. On failure returns false with the reason.
    static bool Write(const Target &target, const QString &document, const QString &title, QString *reason);

    // Lays the document out on pages of the device, with margins.
    static void Render(const QString &document, QPagedPaintDevice *device);

    // The commands of the result window. The folder of the last save is
    // remembered for the rest of the run; the first save starts in the
    // user's documents folder.
    static void CopyToClipboard(const QString &document);
    static void SaveAs(const Person &person, const QString &document, QWidget *parent);
    static void Print(const Person &person, const QString &document, QWidget *parent);

    // Starts again from the documents folder, as at the start of a run.
    static void ForgetLastFolder();
};
