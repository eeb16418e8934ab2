#include "windows/result/keptreading.h"

#include "services/appinfo.h"
#include "services/clock.h"
#include "services/look.h"
#include "services/messagebox.h"
#include "services/printdialog.h"
#include "services/printpreview.h"
#include "services/resulttext.h"
#include "services/savedialog.h"
#include "services/text.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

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

// A text as XML may hold it: characters XML 1.0 forbids (control
// characters, lone surrogate halves, U+FFFE and U+FFFF) become U+FFFD, and
// the markup characters are escaped.
QString XmlText(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean.append(c);
            clean.append(text.at(++i));
            continue;
        }
        const char16_t code = c.unicode();
        const bool allowed = code == 0x9 || code == 0xA || code == 0xD
            || (code >= 0x20 && code <= 0xFFFD && !c.isSurrogate());
        clean.append(allowed ? c : QChar(QChar::ReplacementCharacter));
    }
    return clean.toHtmlEscaped();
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
                              .arg(XmlText(title), XmlText(author));
    return xmp.toUtf8();
}

void WriteText(QSaveFile &file, const QString &document)
{
    file.write(document.toUtf8());
}

void WritePdf(QSaveFile &file, const KeptReading::Page &page, const QPageLayout &layout)
{
    QPdfWriter writer(&file);
    writer.setTitle(page.title);
    writer.setCreator(AppInfo::kAppTitle);
    writer.setDocumentXmpMetadata(XmpMetadata(page.title, AppInfo::kAppTitle));
    writer.setPageLayout(layout);
    KeptReading::Render(page, &writer);
}

// The page's families: the design's font, then free fonts that draw in one
// colour and between them cover the scripts a name may use, emoji included.
// A colour emoji font (bitmaps, no outlines) cannot go into a PDF: left to
// the toolkit's own fallback, an emoji would come out as a gap.
QStringList PageFamilies()
{
    static const QStringList families = [] {
        QStringList list = Look::VerdanaFont(12).families();
        const QStringList installed = QFontDatabase::families();
        for (const char *fallback : {"DejaVu Sans", "Noto Sans", "Symbola", "Noto Sans Symbols2", "Noto Sans Symbols",
                                     "WenQuanYi Zen Hei", "Noto Sans CJK SC", "Noto Sans CJK JP", "DejaVu Serif"}) {
            const QString family = QString::fromLatin1(fallback);
            if (installed.contains(family, Qt::CaseInsensitive) && !list.contains(family, Qt::CaseInsensitive))
                list.append(family);
        }
        return list;
    }();
    return families;
}

QFont PageFont(qreal points, bool bold = false, bool italic = false)
{
    QFont font;
    font.setFamilies(PageFamilies());
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // Outlines, never bitmaps: they scale to any printer and embed in a PDF.
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

// Whether the page's fonts draw the character as an outline. A glyph taken
// from a colour bitmap font has none and would leave a gap on paper.
bool DrawnAsOutline(char32_t character)
{
    static QHash<char32_t, bool> known;
    const auto found = known.constFind(character);
    if (found != known.constEnd())
        return *found;
    QTextLayout layout(QString::fromUcs4(&character, 1), PageFont(12));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = true;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const bool bitmaps = !font.fontTable("CBDT").isEmpty() || !font.fontTable("sbix").isEmpty();
        for (const quint32 glyph : run.glyphIndexes())
            drawn = drawn && !bitmaps && glyph != 0 && !font.pathForGlyph(glyph).isEmpty();
    }
    known.insert(character, drawn);
    return drawn;
}

// The text with every visible character the page's fonts cannot draw as an
// outline replaced by U+FFFD, so a mark shows where it stands.
QString Drawable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const auto c = char32_t(characters.at(i));
        const QChar::Category category = QChar::category(c);
        const bool invisible = QChar::isSpace(c) || category == QChar::Other_Format
            || category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || (c >= 0xFE00 && c <= 0xFE0F);
        const bool keep = invisible || DrawnAsOutline(c);
        const char32_t shown = keep ? c : char32_t(QChar::ReplacementCharacter);
        result.append(QString::fromUcs4(&shown, 1));
    }
    return result;
}

// The shown text as lines: line feeds only, the result window's paragraph
// and line separators as line feeds.
QString AsLines(const QString &shownText)
{
    QString lines = shownText;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return lines;
}

QString ProgramVersion()
{
    return QStringLiteral(ORV_VERSION);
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

QString KeptReading::ShownName(const Person &person)
{
    QString name = FullName(person);
    for (qsizetype i = 0; i < name.size(); ++i) {
        QChar &c = name[i];
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code)); // Control Pictures: ␀ to ␟
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421)); // ␡
        else if ((code >= 0x80 && code < 0xA0) || code == 0x2028 || code == 0x2029 || code == 0xFFFE
                 || code == 0xFFFF)
            c = QChar(QChar::ReplacementCharacter);
        else if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            c = QChar(QChar::ReplacementCharacter);
    }
    return name;
}

QString KeptReading::BuildDocument(const Person &person, const QString &shownText, const QLocale &locale)
{
    return AppInfo::kAppTitle + QStringLiteral("\n\n") + ShownName(person) + QLatin1Char('\n')
        + locale.toString(person.birthDate, QLocale::LongFormat) + QStringLiteral("\n\n")
        + ResultText::Kept(AsLines(shownText));
}

KeptReading::Page KeptReading::BuildPage(const Person &person, const QString &shownText, const QLocale &locale,
                                         const QDate &made)
{
    Page page;
    page.title = Title(person);
    page.birthDate = locale.toString(person.birthDate, QLocale::LongFormat);
    static const QRegularExpression blankLines(QStringLiteral("\n\\s*\n"));
    QStringList paragraphs;
    for (const QString &paragraph : AsLines(shownText).split(blankLines, Qt::SkipEmptyParts)) {
        if (!paragraph.trimmed().isEmpty())
            paragraphs.append(paragraph.trimmed());
    }
    if (!paragraphs.isEmpty()) {
        // The first line states the number; it is the one thing set large.
        const QString header = paragraphs.takeFirst();
        static const QRegularExpression digits(QStringLiteral("\\d+"));
        QRegularExpressionMatch number;
        for (const QRegularExpressionMatch &match : digits.globalMatch(header))
            number = match;
        if (number.hasMatch()) {
            page.numberBefore = header.left(number.capturedStart()).trimmed();
            page.number = number.captured();
            page.numberAfter = header.mid(number.capturedEnd()).trimmed();
        } else {
            page.numberBefore = header;
        }
    }
    page.paragraphs = paragraphs;
    //: the footer of a printed or saved reading; %1 is the program's name, %2 its version, %3 the day the page
    //: was made in the long date format. One line at the foot of the page.
    page.footer = tr("Made with %1 %2 on %3").arg(AppInfo::kAppTitle, ProgramVersion(),
                                                  locale.toString(made, QLocale::LongFormat));
    return page;
}

QString KeptReading::Title(const Person &person)
{
    //: the title of a saved or printed reading; %1 is the person's full name
    return tr("Vestral Number of %1").arg(ShownName(person));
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

QPageLayout KeptReading::LayoutFor(const QPageSize &paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter);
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

bool KeptReading::Write(const Target &target, const QString &document, const Page &page, QString *reason,
                        const QPageLayout &layout)
{
    QSaveFile file(target.path);
    // Text mode writes the platform's line ends.
    const QIODevice::OpenMode mode =
        target.format == Format::Text ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly;
    if (!file.open(mode)) {
        *reason = file.errorString();
        return false;
    }
    errno = 0;
    if (target.format == Format::Text)
        WriteText(file, document);
    else
        WritePdf(file, page, layout);
    // The file keeps what is still buffered; writing it out here is where a
    // full disk shows. The commit alone would not notice and replace the old
    // file with a cut-off one.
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

void KeptReading::Render(const Page &page, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return;
    const qreal dpi = device->logicalDpiY();
    const auto points = [dpi](qreal pt) { return pt * dpi / 72.0; };
    // The area inside the page's margins; the footer takes its last line.
    const QRectF area(0, 0, device->width(), device->height());
    const QFont footerFont = PageFont(8);
    const qreal footerHeight = QFontMetricsF(footerFont, device).height() + points(6);
    const QRectF body(area.left(), area.top(), area.width(), area.height() - footerHeight);

    const QColor ink(0x22, 0x22, 0x22);
    const QColor accent(0x1f, 0x4e, 0x9a); // a deep shade of the windows' light blue
    const QColor quiet(0x55, 0x5f, 0x6d);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(device);
    text.setDocumentMargin(0);
    text.setPageSize(body.size());
    QTextCursor cursor(&text);
    bool first = true;
    // The document's layout scales block margins from 96 dots per inch to
    // the device itself.
    const auto spacing = [](qreal pt) { return pt * 96.0 / 72.0; };
    const auto block = [&](const QString &line, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                           qreal spaceAfter, qreal lineHeight = 100) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        format.setBottomMargin(spacing(spaceAfter));
        format.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
        QTextCharFormat characters;
        characters.setFont(font, QTextCharFormat::FontPropertiesAll);
        characters.setForeground(colour);
        if (first)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        first = false;
        cursor.insertText(Drawable(line), characters);
    };
    block(page.title, PageFont(20, true), accent, Qt::AlignHCenter, 4, 110);
    block(page.birthDate, PageFont(12), quiet, Qt::AlignHCenter, 26);
    if (!page.numberBefore.isEmpty())
        block(page.numberBefore, PageFont(13), ink, Qt::AlignHCenter, 0);
    if (!page.number.isEmpty())
        block(page.number, PageFont(72, true), accent, Qt::AlignHCenter, page.numberAfter.isEmpty() ? 22 : 0);
    if (!page.numberAfter.isEmpty())
        block(page.numberAfter, PageFont(13), ink, Qt::AlignHCenter, 22);
    for (qsizetype i = 0; i < page.paragraphs.size(); ++i) {
        // The introduction in a quieter voice than the reading itself.
        const bool introduction = i == 0 && page.paragraphs.size() > 1;
        block(page.paragraphs.at(i), PageFont(introduction ? 11 : 12, false, introduction),
              introduction ? quiet : ink, Qt::AlignLeft | Qt::AlignAbsolute, 12, 135);
    }

    const int pages = text.pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0)
            device->newPage();
        painter.save();
        painter.translate(body.left(), body.top() - index * body.height());
        text.drawContents(&painter, QRectF(0, index * body.height(), body.width(), body.height()));
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(quiet);
        const QRectF foot(area.left(), area.bottom() - footerHeight, area.width(), footerHeight);
        painter.drawLine(QLineF(foot.left(), foot.top() + points(2), foot.right(), foot.top() + points(2)));
        const QRectF line = foot.adjusted(0, points(4), 0, 0);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, Drawable(page.footer));
        if (pages > 1) {
            //: the page number in the footer of a reading that takes more than one page; %1 the page, %2 all
            painter.drawText(line, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                             tr("Page %1 of %2").arg(index + 1).arg(pages));
        }
    }
    painter.end();
}

void KeptReading::CopyToClipboard(const QString &document)
{
    QGuiApplication::clipboard()->setText(document);
}

namespace {

void ReportFailedSave(const QString &path, const QString &reason, QWidget *parent)
{
    //: %1 is the file, %2 the reason the system gave
    MsgBox::Show(KeptReading::tr("The reading could not be saved as \"%1\".\r\n%2")
                     .arg(QDir::toNativeSeparators(path), reason),
                 MsgBox::Icon::Critical, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, parent);
}

// A printer that prints into a PDF file, and not into a preview.
bool PrintsIntoFile(QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && (!printer.paintEngine() || printer.paintEngine()->type() == QPaintEngine::Pdf);
}

// Prints the page. Into a file it is written as Save writes it, whole or
// not at all, with a failure reported; the printer itself then never opens
// the file.
void PrintPage(const KeptReading::Page &page, QPrinter &printer, QWidget *parent)
{
    if (PrintsIntoFile(printer)) {
        const QString path = printer.outputFileName();
        QString reason;
        if (KeptReading::Write({path, KeptReading::Format::Pdf}, QString(), page, &reason, printer.pageLayout())) {
            LastFolder() = QFileInfo(path).absolutePath();
        } else {
            //: %1 is the file printed into, %2 the reason the system gave
            MsgBox::Show(KeptReading::tr("The reading could not be printed to \"%1\".\r\n%2")
                             .arg(QDir::toNativeSeparators(path), reason),
                         MsgBox::Icon::Critical, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, parent);
        }
        return;
    }
    KeptReading::Render(page, &printer);
    if (printer.printerState() == QPrinter::Error) {
        //: %1 is the printer or the file printed into
        MsgBox::Show(KeptReading::tr("The reading could not be printed to \"%1\".").arg(printer.printerName()),
                     MsgBox::Icon::Critical, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, parent);
    }
}

// A printer set up for the reading: its title, the paper of the region, the
// page's margins, and a file of the same name in the same folder as Save
// suggests when the user prints into a file.
void SetUpPrinter(QPrinter &printer, const Person &person)
{
    printer.setDocName(KeptReading::Title(person));
    printer.setCreator(AppInfo::kAppTitle);
    printer.setPageLayout(KeptReading::LayoutFor(QPageSize(KeptReading::PaperFor(QLocale()))));
    printer.setOutputFileName(QDir(StartFolder()).filePath(KeptReading::SuggestedFileName(person)
                                                           + QStringLiteral(".pdf")));
    // Naming a file switched the printer to PDF: start from the system's
    // printer, as the print dialog would.
    printer.setOutputFormat(QPrinter::NativeFormat);
}

} // namespace

void KeptReading::SaveAs(const Person &person, const QString &shownText, QWidget *parent)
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

    const QLocale locale;
    QString reason;
    if (Write(target, BuildDocument(person, shownText, locale), BuildPage(person, shownText, locale, Clock::Today()),
              &reason))
        LastFolder() = QFileInfo(target.path).absolutePath();
    else
        ReportFailedSave(target.path, reason, parent);
}

void KeptReading::Print(const Person &person, const QString &shownText, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, person);
    //: the caption of the print dialog
    if (!PrintDialog::Ask(printer, tr("Print Reading"), parent))
        return;
    PrintPage(BuildPage(person, shownText, QLocale(), Clock::Today()), printer, parent);
}

void KeptReading::Preview(const Person &person, const QString &shownText, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, person);
    const Page page = BuildPage(person, shownText, QLocale(), Clock::Today());
    //: the caption of the print preview window
    PrintPreview::Show(printer, tr("Print Preview"), [&page, parent](QPrinter *target) {
        // Printing from the preview goes the same way as Print.
        if (PrintsIntoFile(*target))
            PrintPage(page, *target, parent);
        else
            Render(page, target);
    }, parent);
}

void KeptReading::ForgetLastFolder()
{
    LastFolder().clear();
}
