// A reading the user keeps: the document built from what the result window
// shows, and its ways out of the program as text, PDF, print or clipboard.
//
// Copy and Save as text start from BuildDocument, Save as PDF, Print and the
// print preview from BuildPage; both take the text exactly as the result
// window shows it (in whatever language), so that is what the user keeps.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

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

    // The page of a reading, as its parts: the PDF and the printer draw it,
    // the print preview shows it.
    struct Page {
        QString title;          // "Vestral Number of <full name>"
        QString birthDate;      // in the locale's long format
        QString numberBefore;   // the result's first line up to the number
        QString number;         // the number, set large
        QString numberAfter;    // the rest of the first line
        QStringList paragraphs; // the introduction and the reading
        QString footer;         // the program, its version and the day the page was made
    };

    // First, middle and last name, blanks trimmed, joined by one blank; an
    // empty name is left out.
    static QString FullName(const Person &person);

    // The full name as a kept reading shows it: each control character
    // (which could break a line or reach a terminal as a command) as its
    // visible picture, and whatever no text can hold as U+FFFD.
    static QString ShownName(const Person &person);

    // The document: the program's name, a blank line, the shown name, the
    // birth date in the locale's long format, a blank line, then shownText
    // exactly as the result window shows it, ending in one line end. Lines
    // end in a line feed.
    static QString BuildDocument(const Person &person, const QString &shownText, const QLocale &locale);

    // The page of the same reading; made is the day it is made.
    static Page BuildPage(const Person &person, const QString &shownText, const QLocale &locale, const QDate &made);

    // The PDF title of a reading.
    static QString Title(const Person &person);

    // A file name (without extension) made from the full name: characters a
    // file name cannot hold become '_', and it never starts with a dot.
    static QString SuggestedFileName(const Person &person);

    // Letter where the locale's country uses it, A4 everywhere else.
    static QPageSize::PageSizeId PaperFor(const QLocale &locale);

    // The page layout of a reading on paper of that size: the page's own
    // margins, portrait.
    static QPageLayout LayoutFor(const QPageSize &paper);

    // The two file types of the save dialog.
    static QString TextFilter();
    static QString PdfFilter();

    // The file and format to write for a name chosen in the save dialog: an
    // extension .txt or .pdf (in any case) decides the format; otherwise the
    // chosen type does and its extension is added.
    static Target ResolveTarget(const QString &chosenPath, const QString &chosenFilter);

    // Writes the document (a text file) or the page (a PDF file, laid out
    // as given) atomically: the file is either fully written or left as it
    // was. On failure returns false with the reason.
    static bool Write(const Target &target, const QString &document, const Page &page, QString *reason,
                      const QPageLayout &layout = LayoutFor(QPageSize(PaperFor(QLocale()))));

    // Draws the page on the device, flowing on to more pages when the text
    // needs them; the footer numbers the pages only then. The device's page
    // layout gives the paper and margins.
    static void Render(const Page &page, QPagedPaintDevice *device);

    // The commands of the result window, for a person and the text the
    // window shows. The folder of the last successful save is remembered
    // for the rest of the run; the first save starts in the user's
    // documents folder. Printing into a file is a save too: same name,
    // same folder, same safety.
    static void CopyToClipboard(const QString &document);
    static void SaveAs(const Person &person, const QString &shownText, QWidget *parent);
    static void Print(const Person &person, const QString &shownText, QWidget *parent);
    static void Preview(const Person &person, const QString &shownText, QWidget *parent);

    // Starts again from the documents folder, as at the start of a run.
    static void ForgetLastFolder();
};
