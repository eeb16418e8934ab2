#include "windows/result/keptreading.h"

#include "services/appinfo.h"
#include "services/look.h"
#include "services/messagebox.h"
#include "services/printdialog.h"
#include "services/savedialog.h"
#include "services/text.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

QString &LastFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder()
{
    if (!LastFolder().isEmpty())
        return LastFolder();
    // A documents folder that was never made would open the dialog somewhere
    // else entirely; the home folder is the next best place.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The XMP metadata of a saved PDF: its writer has no field for the author
// in the document information, so title and author are stated here, where
// PDF readers look for them as well.
QByteArray XmpMetadata(const QString &title, const QString &author)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
        "      xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "   <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "   <xmp:CreatorTool>%2</xmp:CreatorTool>\n"
        "  </rdf:Description>\n"
        " </rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>")
                              .arg(title.toHtmlEscaped(), author.toHtmlEscaped());
    return xmp.toUtf8();
}

void WriteText(QSaveFile &file, const QString &document)
{
    file.write(document.toUtf8());
}

void WritePdf(QSaveFile &file, const QString &document, const QString &title)
{
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(AppInfo::kAppTitle);
    writer.setDocumentXmpMetadata(XmpMetadata(title, AppInfo::kAppTitle));
    writer.setPageSize(QPageSize(KeptReading::PaperFor(QLocale())));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    KeptReading::Render(document, &writer);
}

} // namespace

QString KeptReading::FullName(const Person &person)
{
    QStringList names;
    for (const QString &name : {person.first, person.middle, person.last}) {
        const QString trimmed = Text::TrimBlanks(name);
        if (!trimmed.isEmpty())
            names.append(trimmed);
    }
    return names.join(QLatin1Char(' '));
}

QString KeptReading::BuildDocument(const Person &person, const QString &shownText, const QLocale &locale)
{
    QString shown = shownText;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return AppInfo::kAppTitle + QStringLiteral("\n\n") + FullName(person) + QLatin1Char('\n')
        + locale.toString(person.birthDate, QLocale::LongFormat) + QStringLiteral("\n\n") + shown;
}

QString KeptReading::Title(const Person &person)
{
    //: the title of a saved or printed reading; %1 is the person's full name
    return tr("Vestral Number of %1").arg(FullName(person));
}

QString KeptReading::SuggestedFileName(const Person &person)
{
    QString name = FullName(person);
    for (QChar &c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    // File systems hold names of at most 255 bytes; leave room for the
    // extension and never split a character.
    constexpr qsizetype kMostBytes = 200;
    name.truncate(kMostBytes);
    while (name.toUtf8().size() > kMostBytes || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    name = Text::TrimBlanks(name);
    //: the file name suggested for a reading when the name gives none
    return name.isEmpty() ? tr("Reading") : name;
}

QPageSize::PageSizeId KeptReading::PaperFor(const QLocale &locale)
{
    static constexpr std::array letterCountries{
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,     QLocale::PuertoRico,
        QLocale::Philippines,  QLocale::Chile,     QLocale::Colombia,   QLocale::Venezuela,
        QLocale::CostaRica,    QLocale::Guatemala, QLocale::Panama,     QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Nicaragua, QLocale::Honduras,
    };
    const bool letter =
        std::find(letterCountries.begin(), letterCountries.end(), locale.territory()) != letterCountries.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}

QString KeptReading::TextFilter()
{
    return tr("Text (*.txt)");
}

QString KeptReading::PdfFilter()
{
    return tr("PDF (*.pdf)");
}

KeptReading::Target KeptReading::ResolveTarget(const QString &chosenPath, const QString &chosenFilter)
{
    const QString suffix = QFileInfo(chosenPath).suffix();
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return {chosenPath, Format::Text};
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return {chosenPath, Format::Pdf};
    if (chosenFilter == PdfFilter())
        return {chosenPath + QStringLiteral(".pdf"), Format::Pdf};
    return {chosenPath + QStringLiteral(".txt"), Format::Text};
}

bool KeptReading::Write(const Target &target, const QString &document, const QString &title, QString *reason)
{
    QSaveFile file(target.path);
    // Text mode writes the platform's line ends.
    const QIODevice::OpenMode mode =
        target.format == Format::Text ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (!file.open(mode)) {
        *reason = file.errorString();
        return false;
    }
    if (target.format == Format::Text)
        WriteText(file, document);
    else
        WritePdf(file, document, title);
    // The file keeps what is still buffered; writing it out here is where a
    // full disk shows. The commit alone would not notice and replace the old
    // file with a cut-off one.
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        const int failure = errno;
        *reason = failure != 0 ? qt_error_string(failure) : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

void KeptReading::Render(const QString &document, QPagedPaintDevice *device)
{
    QTextDocument text;
    text.setDefaultFont(Look::VerdanaFont(11));
    text.setPlainText(document);
    // The program's name heads the page.
    QTextCursor heading(text.firstBlock());
    heading.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontPointSize(16);
    heading.mergeCharFormat(bold);
    // Printing lays the text out inside two-centimetre margins of its own.
    text.print(device);
}

void KeptReading::CopyToClipboard(const QString &document)
{
    QGuiApplication::clipboard()->setText(document);
}

void KeptReading::SaveAs(const Person &person, const QString &document, QWidget *parent)
{
    const SaveDialog::Request request{
        //: the caption of the save dialog
        tr("Save Reading As"),
        StartFolder(),
        SuggestedFileName(person) + QStringLiteral(".txt"),
        {TextFilter(), PdfFilter()},
        TextFilter(),
    };
    const SaveDialog::Choice choice = SaveDialog::Ask(request, parent);
    if (choice.path.isEmpty())
        return;
    const Target target = ResolveTarget(choice.path, choice.filter);
    LastFolder() = QFileInfo(target.path).absolutePath();
    // The dialog asks before replacing the file it was given; a name with a
    // dot but no known extension ("J. SMITH") gets its extension only here,
    // so replacing that file is asked here.
    if (target.path != choice.path && QFileInfo::exists(target.path)) {
        //: %1 is the file
        const QString question = tr("\"%1\" already exists.\r\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(target.path));
        if (MsgBox::Show(question, MsgBox::Icon::Information, MsgBox::Buttons::YesNo, MsgBox::Answer::No, parent)
            != MsgBox::Answer::Yes)
            return;
    }

    QString reason;
    if (!Write(target, document, Title(person), &reason)) {
        //: %1 is the file, %2 the reason the system gave
        MsgBox::Show(tr("The reading could not be saved as \"%1\".\r\n%2")
                         .arg(QDir::toNativeSeparators(target.path), reason),
                     MsgBox::Icon::Critical, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, parent);
    }
}

void KeptReading::Print(const Person &person, const QString &document, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Title(person));
    printer.setCreator(AppInfo::kAppTitle);
    printer.setPageSize(QPageSize(PaperFor(QLocale())));
    //: the caption of the print dialog
    if (!PrintDialog::Ask(printer, tr("Print Reading"), parent))
        return;
    Render(document, &printer);
    if (printer.printerState() == QPrinter::Error) {
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName()
                                                                 : QDir::toNativeSeparators(printer.outputFileName());
        //: %1 is the printer or the file printed into
        MsgBox::Show(tr("The reading could not be printed to \"%1\".").arg(where), MsgBox::Icon::Critical,
                     MsgBox::Buttons::Ok, MsgBox::Answer::Ok, parent);
    }
}

void KeptReading::ForgetLastFolder()
{
    LastFolder().clear();
}
