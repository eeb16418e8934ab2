// Keeping a reading from the result window: the document, its file name and
// format, saving as text or PDF (atomically, with failures explained),
// printing into a PDF file, copying, and the menu and keys that do it.
#include "windowtestsupport.h"

#include "core/numerology.h"
#include "services/clock.h"
#include "services/look.h"
#include "services/translations.h"
#include "services/lifecycle.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmvestralno.h"
#include "windows/result/keptreading.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Registers Entry and Person with the meta-type system, which QTest needs before either can be a
// data column read back with QFETCH.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Person)

namespace {

// Gives an empty array when the file cannot be opened, so a missing file never matches non-empty
// expected bytes, but it cannot be told apart from an empty file.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY or QCOMPARE here returns only from this helper; QtTest still marks the test as
// failed, and the caller keeps running.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs one of the PDF tools; its standard output, or a failure of the test.
QString RunTool(const QString &tool, const QStringList &arguments)
{
    // Waits up to 30 seconds. A timeout, a crash or a non-zero exit logs standard error and gives
    // an empty string, which the callers' emptiness or pattern checks then reject.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed (scripts/setup-deps.sh installs poppler-utils): %s", qPrintable(tool),
                 process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The indexes where each text is found in turn in the haystack, or the
// first one missing.
QString MissingInOrder(const QString &haystack, const QStringList &texts)
{
    // Each search starts just past the end of the previous match, so the texts must appear in
    // order without overlapping. For "A B A" with {"B","A","B"}: B is found at 2 and the search
    // resumes at 3, A is found at 4 and it resumes at 5, then B is not found, so "B" is returned.
    // An empty result means all were found.
    qsizetype from = 0;
    for (const QString &text : texts) {
        const qsizetype at = haystack.indexOf(text, from);
        if (at < 0)
            return text;
        from = at + text.size();
    }
    return QString();
}

// The heights of the bands of ink on a page, top to bottom: rows holding a
// dark pixel, between rows that hold none.
QList<int> InkBands(const QImage &page)
{
    // A pixel counts as ink when its grey level is below 160. The inner loop stops at the first
    // such pixel. For rows ink, ink, blank, ink the result is {2, 1}.
    QList<int> bands;
    int height = 0;
    for (int y = 0; y < page.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < page.width() && !ink; ++x)
            ink = qGray(page.pixel(x, y)) < 160;
        if (ink) {
            ++height;
        } else if (height > 0) {
            bands.append(height);
            height = 0;
        }
    }
    // A band that reaches the bottom row has no blank row after it, so it is closed here.
    if (height > 0)
        bands.append(height);
    return bands;
}

// Runs of blanks and line breaks as one blank, so text laid out on a page
// compares with the document.
QString Words(QString text)
{
    // Static, so the pattern is compiled once. For example, "a \n\n b " becomes "a b".
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.replace(space, QStringLiteral(" ")).trimmed();
}

// While alive, no file may grow beyond a few bytes: writes fail as on a full
// disk, whoever runs the test (root included).
class FileSizeLimit
{
public:
    // Only the soft limit changes and the hard limit is kept, so the destructor can raise it
    // again. SIGXFSZ is ignored before the limit drops, so a write past the limit fails with EFBIG
    // instead of ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, the reverse of the constructor, so no moment has a
    // low limit with the default signal action.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limits in force before construction, put back on destruction.
    rlimit m_old{};
    // The SIGXFSZ disposition in force before construction.
    void (*m_oldHandler)(int) = nullptr;
};

// Compared byte for byte with what is saved and printed for number 8, so it must match the
// program's text exactly, character for character.
const QString kReading8 = QStringLiteral(
    "You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters "
    "for others to tackle. You understand things quickly and easily, often becoming frustrated with those who "
    "cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. "
    "You are a visionary and full of ideas.");
// The introduction that precedes every reading in the saved document, matched verbatim in the same
// way.
const QString kIntroduction = QStringLiteral(
    "The Vestral Number reveals your particular way of thinking. This number describes your logical ability "
    "and the lays a map of the way your mind works.");

} // namespace

// QtTest runs initTestCase once, then init, each test function (once per data row) and cleanup, in
// that order. The script objects are rebuilt for every row, so queued answers and recorded
// requests never leak between rows.
class TestKeptReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void document_data();
    void document();
    void suggestedFileName_data();
    void suggestedFileName();
    void target_data();
    void target();
    void paper_data();
    void paper();

    void menuOffersTheCommands_data();
    void menuOffersTheCommands();
    void commandsOnTheKeys_data();
    void commandsOnTheKeys();
    void copyReading();
    void saveAsText_data();
    void saveAsText();
    void replacingAFileTheDialogNeverNamedAsks_data();
    void replacingAFileTheDialogNeverNamedAsks();
    void saveStartsInDocumentsThenTheLastFolder_data();
    void saveStartsInDocumentsThenTheLastFolder();
    void saveFailureKeepsEverything_data();
    void saveFailureKeepsEverything();
    void cancelWritesNothing();
    void printFailureIsReported();
    void pdfHoldsTheReading_data();
    void pdfHoldsTheReading();
    void oneNamingRuleAndTheLastGoodFolder();
    void thePage_data();
    void thePage();
    void theNumberIsTheLargestText_data();
    void theNumberIsTheLargestText();
    void previewDrawsThePrintedPage();
    void noBreakSpacesAreKept();
    void controlCharactersShowAndMetadataStaysWellFormed();

private:
    frmVestralNo *ShowResult(const Entry &entry);
    QString SavePdf(frmVestralNo *result);

    // The scripts queue the answers that the next dialogs or boxes receive (Answer, Cancel,
    // Expect, PrintToPdf, DrawToPdf) and record what each was asked. The tests read those records
    // through requests() and records().
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<SaveDialogScript> m_saves;
    std::unique_ptr<PrintDialogScript> m_prints;
    std::unique_ptr<PrintPreviewScript> m_previews;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The fake home holding Documents. The save dialog's first folder and the print dialog's first
    // file name are derived from it.
    std::unique_ptr<QTemporaryDir> m_home;
    // HOME as it was before init, put back in cleanup before the fake home is removed.
    QByteArray m_oldHome;
    // Guarded pointers, so they turn null when DestroyAllWindows deletes the windows instead of
    // dangling.
    QPointer<frmMain> m_input;
    QPointer<frmVestralNo> m_result;
};

void TestKeptReading::initTestCase()
{
    // Without this, closing the last window between tests could quit the application while QtTest
    // still needs it.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestKeptReading::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_saves = std::make_unique<SaveDialogScript>();
    m_prints = std::make_unique<PrintDialogScript>();
    m_previews = std::make_unique<PrintPreviewScript>();
    m_dir = std::make_unique<QTemporaryDir>();
    // A home of the test's own, with a documents folder, so the real one is
    // never offered or written.
    m_home = std::make_unique<QTemporaryDir>();
    // The Documents folder must exist for saves to start there.
    // saveStartsInDocumentsThenTheLastFolder removes it to check the fallback to home.
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Documents")));
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_home->path().toLocal8Bit());
    // Dates and paper follow the United States unless a test sets another.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Fixes today's date, which the PDF footer prints; thePage_data expects "Friday, March 15,
    // 2024".
    Clock::SetToday(QDate(2024, 3, 15));
    // Installs do-nothing callbacks in both slots. cleanup installs empty ones again.
    ExitScreenHook::Install([] {}, [] {});
    // A successful save or print in an earlier test moves the starting folder. Forgetting it here
    // makes each test start in Documents.
    KeptReading::ForgetLastFolder();
}

void TestKeptReading::cleanup()
{
    // Windows go first, while HOME, the scripts and the temporary folders they may still refer to
    // all exist.
    DestroyAllWindows();
    ExitScreenHook::Install({}, {});
    Clock::SetToday(std::nullopt);
    // saveFailureKeepsEverything can leave the folder read-only. Write permission is needed so
    // that removing it can delete its entries.
    if (m_dir)
        QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_dir.reset();
    // HOME is restored before its temporary replacement is deleted.
    qputenv("HOME", m_oldHome);
    m_home.reset();
    m_previews.reset();
    m_prints.reset();
    // An empty name returns to the English texts; thePage_data uses an empty catalogue name for
    // English.
    Translations::InstallLanguage(QString());
    m_saves.reset();
    m_boxes.reset();
    m_folders.reset();
}

// Fills the input window and presses Next. The result window that becomes active is returned, or
// null if none appears, which is why every caller QVERIFYs it.
frmVestralNo *TestKeptReading::ShowResult(const Entry &entry)
{
    m_input = new frmMain;
    m_input->show();
    FillEntry(m_input, entry);
    m_result = PressNextForActiveWindow<frmVestralNo>(m_input);
    return m_result;
}

// heading is the exact document up to the reading, so it pins the title line, the joined name, the
// long date in the row's locale and the blank lines between them.
void TestKeptReading::document_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("heading"); // the document up to the result text
    QTest::addColumn<QString>("firstName");

    QTest::newRow("English, three names")
        << "en_US" << Entry{"JOHN", "PAUL", "SMITH", 15, 3, 1990}
        << "Orv Vestral Number\n\nJOHN PAUL SMITH\nThursday, March 15, 1990\n\n" << "JOHN";
    // Each name part is trimmed and a blank middle name is dropped, but blanks inside a part stay:
    // " ANN  LEE " keeps its two inner spaces, giving "MARY ANN  LEE".
    QTest::newRow("English, no middle name, blanks trimmed")
        << "en_US" << Entry{"  MARY ", "   ", " ANN  LEE ", 29, 2, 2004}
        << "Orv Vestral Number\n\nMARY ANN  LEE\nSunday, February 29, 2004\n\n" << "MARY";
    QTest::newRow("English (United Kingdom)")
        << "en_GB" << Entry{"JOHN", "", "SMITH", 1, 1, 1900}
        << "Orv Vestral Number\n\nJOHN SMITH\nMonday, 1 January 1900\n\n" << "JOHN";
    QTest::newRow("German")
        << "de_DE" << Entry{"JÖRG", "", "MÜLLER", 31, 12, 2050}
        << "Orv Vestral Number\n\nJÖRG MÜLLER\nSamstag, 31. Dezember 2050\n\n" << "JÖRG";
}

// Builds the expected reading independently from the core numerology, then checks that the
// window's kept document is the heading followed by it.
void TestKeptReading::document()
{
    QFETCH(QString, locale);
    QFETCH(Entry, entry);
    QFETCH(QString, heading);
    QFETCH(QString, firstName);

    QLocale::setDefault(QLocale(locale));
    frmVestralNo *result = ShowResult(entry);
    QVERIFY(result);

    // The number comes from the first name and the day of birth as text. For JOHN born on the 15th
    // this gives 8, as the other tests expect.
    QString shown = QString::fromStdString(core::BuildResultText(
        core::GetVestralNumber(firstName.toStdString(), QString::number(entry.day).toStdString())));
    // The window closes the text with blank lines; the kept reading ends
    // with its last line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // For example, "...well.\r\n\r\n" becomes "...well.", and one "\n" is appended in the
    // comparison below, so the document ends with exactly one line break.
    while (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    QCOMPARE(result->ReadingDocument(), heading + shown + QLatin1Char('\n'));
}

// Expected suggestions without extension. Each name part is trimmed, and parts are joined by one
// blank with empty parts left out.
void TestKeptReading::suggestedFileName_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain name") << Person{"JOHN", "", "SMITH", {}} << "JOHN SMITH";
    QTest::newRow("three names") << Person{" JOHN", "PAUL ", "SMITH", {}} << "JOHN PAUL SMITH";
    QTest::newRow("characters a file name cannot hold")
        << Person{"A/B\\C", "D:E*F", "G?H\"I<J>K|L\tM", {}} << "A_B_C D_E_F G_H_I_J_K_L_M";
    // Leading dots are dropped, so the name never starts a hidden file.
    QTest::newRow("no hidden file") << Person{"..JOHN", "", "SMITH", {}} << "JOHN SMITH";
    // When nothing remains after trimming and dropping dots, "Reading" is used.
    QTest::newRow("nothing left") << Person{"..", "", "  ", {}} << "Reading";
    QTest::newRow("letters of other scripts kept") << Person{"ÉLODIE", "", "ΑΘΗΝΑ", {}} << "ÉLODIE ΑΘΗΝΑ";
    // 300 A's and " SMITH" are cut at 200 bytes of UTF-8, so only A's remain and the surname is
    // lost.
    QTest::newRow("a long name cut to 200 bytes")
        << Person{QString(300, QLatin1Char('A')), "", "SMITH", {}} << QString(200, QLatin1Char('A'));
    // 1 + 50 x 4 bytes: the last four-byte character goes whole.
    QTest::newRow("cut between whole characters")
        << Person{QStringLiteral("A") + QStringLiteral("\U0001F600").repeated(50), "", "", {}}
        << QStringLiteral("A") + QStringLiteral("\U0001F600").repeated(49);
}

void TestKeptReading::suggestedFileName()
{
    QFETCH(Person, person);
    QFETCH(QString, fileName);
    QCOMPARE(KeptReading::SuggestedFileName(person), fileName);
}

// typed is what the dialog returns and pdfChosen is the filter selected; path and pdf are what
// ResolveTarget must make of them.
void TestKeptReading::target_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pdfChosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("pdf");

    QTest::newRow("bare name, text chosen") << "/d/JOHN" << false << "/d/JOHN.txt" << false;
    QTest::newRow("bare name, PDF chosen") << "/d/JOHN" << true << "/d/JOHN.pdf" << true;
    // A typed .txt or .pdf, in any case, decides the format over the chosen filter.
    QTest::newRow(".txt typed, PDF chosen") << "/d/JOHN.txt" << true << "/d/JOHN.txt" << false;
    QTest::newRow(".pdf typed, text chosen") << "/d/JOHN.pdf" << false << "/d/JOHN.pdf" << true;
    QTest::newRow(".PDF in capitals") << "/d/JOHN.PDF" << false << "/d/JOHN.PDF" << true;
    QTest::newRow(".Txt in mixed case") << "/d/JOHN.Txt" << true << "/d/JOHN.Txt" << false;
    // ".SMITH" is no known extension, so the chosen filter's ".pdf" is appended after it instead
    // of replacing it.
    QTest::newRow("another extension gets the type's") << "/d/J.SMITH" << true << "/d/J.SMITH.pdf" << true;
}

// ResolveTarget takes the filter string that the dialog reports, the same strings TextFilter and
// PdfFilter give, and returns the final path and format.
void TestKeptReading::target()
{
    QFETCH(QString, typed);
    QFETCH(bool, pdfChosen);
    QFETCH(QString, path);
    QFETCH(bool, pdf);

    const KeptReading::Target target =
        KeptReading::ResolveTarget(typed, pdfChosen ? KeptReading::PdfFilter() : KeptReading::TextFilter());
    QCOMPARE(target.path, path);
    QCOMPARE(target.format == KeptReading::Format::Pdf, pdf);
}

void TestKeptReading::paper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");

    // Letter for the United States, Canada and Mexico, whatever the language. Every other locale
    // here, the C locale included, gets A4.
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Spain") << "es_ES" << int(QPageSize::A4);
    QTest::newRow("C locale") << "C" << int(QPageSize::A4);
}

void TestKeptReading::paper()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    // PaperFor returns a QPageSize id, so both sides are compared as int.
    QCOMPARE(int(KeptReading::PaperFor(QLocale(locale))), paper);
}

void TestKeptReading::menuOffersTheCommands_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << "click";
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift+f10";
}

// The three ways to open the context menu must all give the same menu, with the reading commands
// after the text box's own items.
void TestKeptReading::menuOffersTheCommands()
{
    QFETCH(QString, how);

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    auto *txtDisplay = Control<QPlainTextEdit>(result, "txtDisplay");
    txtDisplay->setFocus();
    // Focus arrives through the event loop, so this waits for it instead of assuming it.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(txtDisplay));

    if (how == QLatin1String("click")) {
        const QPoint at = txtDisplay->viewport()->rect().center();
        // A mouse request goes to the viewport, in viewport coordinates, as a right click would.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, txtDisplay->viewport()->mapToGlobal(at));
        QApplication::sendEvent(txtDisplay->viewport(), &click);
    } else if (how == QLatin1String("menu")) {
        // The desktop delivers the Menu key as a context menu request.
        const QPoint at = txtDisplay->cursorRect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, txtDisplay->mapToGlobal(at));
        QApplication::sendEvent(txtDisplay, &key);
    } else {
        // Shift+F10 is sent as an ordinary key press, and the same popup is expected to open from
        // it.
        QTest::keyClick(txtDisplay, Qt::Key_F10, Qt::ShiftModifier);
    }
    // Waits until a popup menu is active, whatever the route that opened it.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList texts;
    QSet<QChar> accessKeys;
    // Separators and hidden items are skipped. The character after the first "&" is the access
    // key, so "Print Pre&view..." claims V; a second item claiming the same letter fails the test.
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // The text box's own items carry their shortcut after a tab.
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        texts.append(text);
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (amp >= 0) {
            const QChar key = text.at(amp + 1).toUpper();
            QVERIFY2(!accessKeys.contains(key), qPrintable(text + QStringLiteral(": access key taken")));
            accessKeys.insert(key);
        }
    }
    // After the usual Copy and Select All, each with an access key.
    QCOMPARE(texts.mid(texts.size() - 4),
             QStringList({"Copy &Reading", "&Save Reading As...", "&Print Reading...", "Print Pre&view..."}));
    QCOMPARE(texts.first(), QStringLiteral("&Copy"));
    QVERIFY(texts.contains(QStringLiteral("Select All")));
    const QList<QAction *> actions = menu->actions();
    // Actions are counted from the end, so any number of the text box's own items before them does
    // not matter. Preview's shortcut is not checked.
    QCOMPARE(actions.at(actions.size() - 4)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(actions.at(actions.size() - 3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // A screen reader announces the commands by name, without the ampersand.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(spoken);
    QStringList announced;
    for (int i = 0; i < spoken->childCount(); ++i)
        announced.append(spoken->child(i)->text(QAccessible::Name));
    for (const char *name : {"Copy Reading", "Save Reading As...", "Print Reading...", "Print Preview..."})
        QVERIFY2(announced.contains(QLatin1String(name)), qPrintable(announced.join(QLatin1Char('|'))));

    // The access key of Save Reading As... runs it from the open menu.
    m_saves->Cancel();
    QTest::keyClick(menu, Qt::Key_S);
    QTRY_COMPARE(m_saves->requests().size(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    // And that of Print Preview... shows the preview.
    m_previews->Close();
    // A fresh menu from CreateReadingMenu, opened near the text box's corner, so the V access key
    // is tried on the same items. The test deletes it afterwards.
    QMenu *again = result->CreateReadingMenu();
    again->popup(txtDisplay->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(again->isVisible());
    QTest::keyClick(again, Qt::Key_V);
    QTRY_COMPARE(m_previews->requests().size(), 1);
    QCOMPARE(m_previews->requests().first().caption, QStringLiteral("Print Preview"));
    delete again;

    // The keys are listed for screen readers.
    for (const char *key : {"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"})
        QVERIFY2(result->accessibleDescription().contains(QLatin1String(key)), key);
}

void TestKeptReading::commandsOnTheKeys_data()
{
    QTest::addColumn<bool>("inTextBox"); // otherwise Back has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("Ctrl+S on Back") << false << int(Qt::Key_S) << int(Qt::ControlModifier) << "save";
    QTest::newRow("Ctrl+S in the reading") << true << int(Qt::Key_S) << int(Qt::ControlModifier) << "save";
    QTest::newRow("Ctrl+P on Back") << false << int(Qt::Key_P) << int(Qt::ControlModifier) << "print";
    QTest::newRow("Ctrl+P in the reading") << true << int(Qt::Key_P) << int(Qt::ControlModifier) << "print";
    QTest::newRow("Ctrl+Shift+C in the reading")
        << true << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << "copy";
}

// The shortcuts must work both from the reading and from the Back button, must open only their own
// command, and must leave the window open.
void TestKeptReading::commandsOnTheKeys()
{
    QFETCH(bool, inTextBox);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, dialog);

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    QWidget *target = inTextBox ? static_cast<QWidget *>(Control<QPlainTextEdit>(result, "txtDisplay"))
                                : Control<QPushButton>(result, "cmdback");
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    // A cancel is queued only for the dialog that the row expects. Any other dialog opening would
    // show up in the request counts below.
    if (dialog == QLatin1String("save"))
        m_saves->Cancel();
    else if (dialog == QLatin1String("print"))
        m_prints->Cancel();
    // Seeding the clipboard with a different text makes the copy row provable: it matches the
    // document only after a real copy, while the other rows must leave "before" in place.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(QGuiApplication::clipboard()->text() == result->ReadingDocument(), dialog == QLatin1String("copy"));
    QCOMPARE(m_saves->requests().size(), dialog == QLatin1String("save") ? 1 : 0);
    QCOMPARE(m_prints->requests().size(), dialog == QLatin1String("print") ? 1 : 0);
    QVERIFY(result->isVisible());
}

// Ctrl+Shift+C pressed on Back, away from the text box, still copies the whole kept document,
// heading included.
void TestKeptReading::copyReading()
{
    frmVestralNo *result = ShowResult({"JOHN", "PAUL", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QTest::keyClick(Control<QPushButton>(result, "cmdback"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), result->ReadingDocument());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("Orv Vestral Number\n\nJOHN PAUL SMITH\nThursday, March 15, 1990\n\n"
                       "Your Vestral Number is: 8\n\n")));
}

void TestKeptReading::saveAsText_data()
{
    QTest::addColumn<QString>("typed");
    // A null array means no file exists beforehand. The 5000 bytes are longer than the reading, so
    // any tail left from the older file would show in the comparison.
    QTest::addColumn<QByteArray>("existing"); // an older file of that name, or null

    QTest::newRow("new file, extension added") << "reading" << QByteArray();
    QTest::newRow("new file, .TXT typed") << "reading.TXT" << QByteArray();
    QTest::newRow("replacing an older, longer file")
        << "reading.txt" << QByteArray(5000, 'x');
}

void TestKeptReading::saveAsText()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, existing);

    frmVestralNo *result = ShowResult({"JOHN", "PAUL", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    // The file expected on disk: "reading" gets ".txt", while "reading.TXT" is kept as typed.
    const QString written = m_dir->filePath(typed.endsWith(QLatin1String("TXT")) || typed.endsWith(QLatin1String(".txt"))
                                                ? typed
                                                : typed + QStringLiteral(".txt"));
    if (!existing.isNull())
        WriteFile(written, existing);

    // The dialog answers with the name as typed and the text filter; the menu command is then
    // called directly.
    m_saves->Answer(m_dir->filePath(typed), KeptReading::TextFilter());
    result->mnuSaveReading_Click();

    // The saved text uses LF line ends and UTF-8, with the reading after the introduction and a
    // blank line between them, and exactly one line break at the end.
    const QByteArray expected = (QStringLiteral("Orv Vestral Number\n\nJOHN PAUL SMITH\nThursday, March 15, 1990\n\n"
                                                "Your Vestral Number is: 8\n\n")
                                 + kIntroduction + QStringLiteral("\n\n") + kReading8 + QStringLiteral("\n"))
                                    .toUtf8();
    QCOMPARE(ReadFile(written), expected);
    // Hidden files are listed too, so a temporary file left beside the target would fail this.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(written).fileName()}));
    QVERIFY(m_boxes->records().isEmpty());

    // What the dialog was asked.
    QCOMPARE(m_saves->requests().size(), 1);
    const SaveDialog::Request &request = m_saves->requests().first();
    QCOMPARE(request.caption, QStringLiteral("Save Reading As"));
    // The suggestion is the joined name plus the extension of the selected filter, which is text,
    // listed first.
    QCOMPARE(request.fileName, QStringLiteral("JOHN PAUL SMITH.txt"));
    QCOMPARE(request.filters, QStringList({"Text (*.txt)", "PDF (*.pdf)"}));
    QCOMPARE(request.selectedFilter, QStringLiteral("Text (*.txt)"));
}

void TestKeptReading::replacingAFileTheDialogNeverNamedAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the older file") << int(MsgBox::Answer::No);
    QTest::newRow("Yes replaces it") << int(MsgBox::Answer::Yes);
}

// A name with a dot but no known extension ("J. SMITH") passes the dialog
// as it stands, so the dialog asked about that name, not about the
// "J. SMITH.txt" that is written.
void TestKeptReading::replacingAFileTheDialogNeverNamedAsks()
{
    // The answer given to the replace box. The older file must survive No and be replaced on Yes.
    QFETCH(int, answer);

    frmVestralNo *result = ShowResult({"J.", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString written = m_dir->filePath(QStringLiteral("J. SMITH.txt"));
    // The name the dialog returns, "J. SMITH", has no known extension, so the save resolves to "J.
    // SMITH.txt", which already exists here.
    WriteFile(written, QByteArray("an older reading"));

    m_saves->Answer(m_dir->filePath(QStringLiteral("J. SMITH")), KeptReading::TextFilter());
    m_boxes->Expect(MsgBox::Answer(answer));
    result->mnuSaveReading_Click();

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    // The box names the resolved file with native separators, and its two lines are joined by
    // CRLF.
    QCOMPARE(box.text, QStringLiteral("\"%1\" already exists.\r\nDo you want to replace it?")
                           .arg(QDir::toNativeSeparators(written)));
    QCOMPARE(box.buttons, MsgBox::Buttons::YesNo);
    QCOMPARE(box.defaultAnswer, MsgBox::Answer::No);
    if (MsgBox::Answer(answer) == MsgBox::Answer::No)
        QCOMPARE(ReadFile(written), QByteArray("an older reading"));
    else
        QVERIFY(ReadFile(written).startsWith("Orv Vestral Number\n\nJ. SMITH\n"));
    // Whichever answer was given, no second file or temporary file is left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"J. SMITH.txt"}));
}

void TestKeptReading::saveStartsInDocumentsThenTheLastFolder_data()
{
    QTest::addColumn<bool>("documentsFolder");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

// Three queued answers are used by three saves in turn. The first dialog opens in Documents, or in
// home when Documents is missing. The second opens in "elsewhere", where the first save went. The
// third opens in m_dir, where the PDF went.
void TestKeptReading::saveStartsInDocumentsThenTheLastFolder()
{
    QFETCH(bool, documentsFolder);

    if (!documentsFolder)
        QVERIFY(QDir(m_home->path()).rmdir(QStringLiteral("Documents")));
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    QDir(m_dir->path()).mkpath(QStringLiteral("elsewhere"));

    m_saves->Answer(m_dir->filePath(QStringLiteral("elsewhere/one")), KeptReading::TextFilter());
    m_saves->Answer(m_dir->filePath(QStringLiteral("two")), KeptReading::PdfFilter());
    m_saves->Cancel();
    result->mnuSaveReading_Click();
    result->mnuSaveReading_Click();
    result->mnuSaveReading_Click();

    QCOMPARE(m_saves->requests().size(), 3);
    QCOMPARE(m_saves->requests().at(0).folder,
             documentsFolder ? m_home->filePath(QStringLiteral("Documents")) : m_home->path());
    QCOMPARE(m_saves->requests().at(1).folder, m_dir->filePath(QStringLiteral("elsewhere")));
    QCOMPARE(m_saves->requests().at(2).folder, m_dir->path());
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("elsewhere/one.txt"))));
    // The bare name "two" with the PDF filter becomes two.pdf, and it is a real PDF.
    QVERIFY(ReadFile(m_dir->filePath(QStringLiteral("two.pdf"))).startsWith("%PDF-"));
}

// Each row breaks one save or print into a file and expects a critical box naming the file and the
// reason, with nothing on disk or in the window changed.
void TestKeptReading::saveFailureKeepsEverything_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("reason"); // a part of the message's reason
    QTest::addColumn<bool>("printed");   // printed into the file, not saved

    // The system's reasons in the system's language.
    const QString denied = qt_error_string(EACCES);
    const QString tooLarge = qt_error_string(EFBIG);
    QTest::newRow("name of a folder") << "folder" << false << "directory" << false;
    QTest::newRow("folder not writable, text") << "read-only" << false << denied << false;
    QTest::newRow("folder not writable, PDF") << "read-only" << true << denied << false;
    QTest::newRow("disk full, text") << "full" << false << tooLarge << false;
    QTest::newRow("disk full, PDF") << "full" << true << tooLarge << false;
    // Printing into a file is as safe as saving: the old file stays whole.
    QTest::newRow("disk full, printed into a PDF file") << "full" << true << tooLarge << true;
    QTest::newRow("folder not writable, printed into a PDF file") << "read-only" << true << denied << true;
    QTest::newRow("name of a folder, printed into it") << "folder" << true << "directory" << true;
}

void TestKeptReading::saveFailureKeepsEverything()
{
    QFETCH(QString, fault);
    QFETCH(bool, pdf);
    QFETCH(QString, reason);
    QFETCH(bool, printed);

    // Permission bits do not stop root, so the read-only rows would write. They are skipped here
    // for root.
    if (fault == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("root writes into read-only folders: tst_keptreading_unprivileged runs this as nobody");

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString shownBefore = result->Text();
    // The existing file is written before any size limit applies; 20000 bytes is far beyond the
    // 300-byte limit, so a truncated or partial overwrite could not pass the comparison later.
    const QByteArray old(20000, 'o');
    QString path = m_dir->filePath(pdf ? QStringLiteral("kept.pdf") : QStringLiteral("kept.txt"));
    if (fault == QLatin1String("folder")) {
        // A folder stands at the target name, so no file can take its place.
        QVERIFY(QDir(m_dir->path()).mkdir(QFileInfo(path).fileName()));
    } else {
        WriteFile(path, old);
    }
    if (fault == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // A path ending in .pdf resolves to PDF even though the text filter is reported, so the PDF
    // save rows still write PDF.
    if (printed)
        m_prints->PrintToPdf(path);
    else
        m_saves->Answer(path, KeptReading::TextFilter());
    m_boxes->Expect(MsgBox::Answer::Ok);
    {
        // Much less than a page of PDF and less than the text.
        std::unique_ptr<FileSizeLimit> full;
        if (fault == QLatin1String("full"))
            full = std::make_unique<FileSizeLimit>(300);
        if (printed)
            result->mnuPrintReading_Click();
        else
            result->mnuSaveReading_Click();
    }

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    // The path must appear between double quotes.
    QVERIFY2(box.text.contains(QStringLiteral("\"") + path + QStringLiteral("\"")), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));

    // Nothing lost: the old file whole, no half-written file beside it, the
    // window and its reading as they were.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (fault == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(ReadFile(path), old);
    // Every entry is listed, hidden ones too, and only the target may be there.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QFileInfo(path).fileName()}));
    QVERIFY(result->isVisible());
    // The window's text is compared with the text it had before the attempt.
    QCOMPARE(result->Text(), shownBefore);
}

// Both dialogs are asked once and cancelled. No box appears, and neither m_dir nor Documents gains
// a file.
void TestKeptReading::cancelWritesNothing()
{
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    m_saves->Cancel();
    m_prints->Cancel();
    result->mnuSaveReading_Click();
    result->mnuPrintReading_Click();

    QCOMPARE(m_saves->requests().size(), 1);
    QCOMPARE(m_prints->requests().size(), 1);
    QVERIFY(m_boxes->records().isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
    QVERIFY(QDir(m_home->filePath(QStringLiteral("Documents"))).isEmpty());
}

void TestKeptReading::printFailureIsReported()
{
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    // The folder "missing" does not exist, so printing into this file must fail.
    const QString path = m_dir->filePath(QStringLiteral("missing/reading.pdf"));
    m_prints->PrintToPdf(path);
    m_boxes->Expect(MsgBox::Answer::Ok);
    result->mnuPrintReading_Click();

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    // Only the path is checked here, not the quotes around it or the reason.
    QVERIFY2(box.text.contains(path), qPrintable(box.text));
    QVERIFY(result->isVisible());
}

void TestKeptReading::pdfHoldsTheReading_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper"); // as pdfinfo names it

    QTest::newRow("saved, United States") << "save" << "en_US" << "letter";
    QTest::newRow("saved, Germany") << "save" << "de_DE" << "A4";
    QTest::newRow("printed into a file, United States") << "print" << "en_US" << "letter";
    QTest::newRow("printed into a file, United Kingdom") << "print" << "en_GB" << "A4";
}

// The same reading saved as PDF or printed into a PDF file must carry the same page, the paper of
// the row's locale, and only embedded fonts.
void TestKeptReading::pdfHoldsTheReading()
{
    QFETCH(QString, how);
    QFETCH(QString, locale);
    QFETCH(QString, paper);

    QLocale::setDefault(QLocale(locale));
    frmVestralNo *result = ShowResult({"MARIE", "CLAIRE", "DUPONT", 7, 5, 1985});
    QVERIFY(result);
    const QString path = m_dir->filePath(QStringLiteral("reading.pdf"));
    if (how == QLatin1String("save")) {
        // A bare name with the PDF filter resolves to reading.pdf, the path read below.
        m_saves->Answer(m_dir->filePath(QStringLiteral("reading")), KeptReading::PdfFilter());
        result->mnuSaveReading_Click();
    } else {
        m_prints->PrintToPdf(path);
        result->mnuPrintReading_Click();
        QCOMPARE(m_prints->requests().size(), 1);
        QCOMPARE(m_prints->requests().first().caption, QStringLiteral("Print Reading"));
        QCOMPARE(m_prints->requests().first().docName, QStringLiteral("Vestral Number of MARIE CLAIRE DUPONT"));
    }
    QVERIFY(m_boxes->records().isEmpty());
    // Every PDF file starts with the "%PDF-" header.
    QVERIFY(ReadFile(path).startsWith("%PDF-"));

    // The final "-" makes pdftotext write the text to standard output.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                               QStringLiteral("-")});
    QVERIFY(!text.isEmpty());
    // The page: whose reading, the birth date, then the text as shown.
    QVERIFY2(Words(text).startsWith(QStringLiteral("Vestral Number of MARIE CLAIRE DUPONT ")
                                    + QLocale().toString(QDate(1985, 5, 7), QLocale::LongFormat)
                                    + QLatin1Char(' ') + Words(result->ShownText())),
             qPrintable(text));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(%1\\)").arg(paper))), qPrintable(info));
    // Title and XMP metadata are checked only for saving; printing into a file is checked for its
    // page alone.
    if (how == QLatin1String("save")) {
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Vestral Number of MARIE CLAIRE DUPONT"))),
                 qPrintable(info));
        const QString metadata = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        // The packet must begin with the XMP header, whose begin attribute holds U+FEFF.
        QVERIFY2(metadata.startsWith(QStringLiteral("<?xpacket begin=\"\uFEFF\"")), qPrintable(metadata.left(40)));
        QVERIFY2(metadata.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Orv Vestral Number</rdf:li>")),
                 qPrintable(metadata));
    }
    // Every font is embedded.
    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdffonts prints two header lines, so more than two lines means at least one font is listed.
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
    // The three yes/no columns are emb, sub and uni, followed by the object number and generation.
    // The first column must be yes, meaning embedded.
    static const QRegularExpression embedded(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString &font : fonts.mid(2))
        QVERIFY2(embedded.match(font).hasMatch(), qPrintable(font));
}

// Saves through the PDF filter as page.pdf. The path is returned whether or not the save worked,
// so callers check the message boxes.
QString TestKeptReading::SavePdf(frmVestralNo *result)
{
    const QString path = m_dir->filePath(QStringLiteral("page.pdf"));
    m_saves->Answer(path, KeptReading::PdfFilter());
    result->mnuSaveReading_Click();
    return path;
}

// Save and Print suggest one name in one folder; only a save that worked
// moves that folder.
void TestKeptReading::oneNamingRuleAndTheLastGoodFolder()
{
    // Requests are counted across the whole test: saves are 0 cancelled, 1 failed, 2 cancelled, 3
    // cancelled; prints are 0 cancelled, 1 printed, 2 cancelled.
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString documents = m_home->filePath(QStringLiteral("Documents"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("good")));

    m_saves->Cancel();
    m_prints->Cancel();
    result->mnuSaveReading_Click();
    result->mnuPrintReading_Click();
    QCOMPARE(m_saves->requests().at(0).folder, documents);
    QCOMPARE(m_saves->requests().at(0).fileName, QStringLiteral("JOHN SMITH.txt"));
    // Printing suggests a full file path: the same name in the same folder as saving, with ".pdf".
    QCOMPARE(m_prints->requests().at(0).outputFileName, QDir(documents).filePath(QStringLiteral("JOHN SMITH.pdf")));

    // A save that fails leaves the folder as it was.
    m_saves->Answer(m_dir->filePath(QStringLiteral("missing/JOHN SMITH.txt")), KeptReading::TextFilter());
    m_boxes->Expect(MsgBox::Answer::Ok);
    result->mnuSaveReading_Click();
    QCOMPARE(m_boxes->records().size(), 1);
    m_saves->Cancel();
    result->mnuSaveReading_Click();
    QCOMPARE(m_saves->requests().at(2).folder, documents);

    // A print into a file that works moves it, for printing and saving.
    const QString printed = m_dir->filePath(QStringLiteral("good/JOHN SMITH.pdf"));
    // A print into a file that works moves the starting folder for saving as well as for printing.
    m_prints->PrintToPdf(printed);
    result->mnuPrintReading_Click();
    QVERIFY(ReadFile(printed).startsWith("%PDF-"));
    m_saves->Cancel();
    m_prints->Cancel();
    result->mnuSaveReading_Click();
    result->mnuPrintReading_Click();
    QCOMPARE(m_saves->requests().at(3).folder, m_dir->filePath(QStringLiteral("good")));
    // The print dialog then suggests exactly the file last printed.
    QCOMPARE(m_prints->requests().at(2).outputFileName, printed);
    // Still only the one box from the failed save.
    QCOMPARE(m_boxes->records().size(), 1);
}

// Each row gives texts that pdftotext must find in this order, a font that must be embedded, and a
// page count, with 0 meaning more than one.
void TestKeptReading::thePage_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("language"); // the program's catalogue, empty for English
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");    // as pdfinfo names it
    QTest::addColumn<QStringList>("texts"); // as pdftotext reads them, in this order
    QTest::addColumn<QString>("font");     // one of the embedded fonts; "design" for the design's
    QTest::addColumn<int>("pages");        // 0 for more than one

    // The version and the date must match the footer. The date is the one fixed in init.
    const QString made = QStringLiteral("Made with Orv Vestral Number 1.95 on Friday, March 15, 2024");
    QTest::newRow("English, plain name, Letter")
        << Entry{"JOHN", "PAUL", "SMITH", 15, 3, 1990} << "" << "en_US" << "letter"
        << QStringList{"Vestral Number of JOHN PAUL SMITH", "Thursday, March 15, 1990", "Your Vestral Number is:",
                       "8", kIntroduction, kReading8, made}
        << "design" << 1;
    QTest::newRow("German, accented name, A4")
        << Entry{QStringLiteral("JOSÉ"), QStringLiteral("MARÍA"), QStringLiteral("NÚÑEZ"), 7, 5, 1985} << "de"
        << "de_DE" << "A4"
        << QStringList{QStringLiteral("Vestral-Zahl von JOSÉ MARÍA NÚÑEZ"), "Dienstag, 7. Mai 1985",
                       "Ihre Vestral-Zahl lautet:", "6",
                       "Erstellt mit Orv Vestral Number 1.95 am Freitag, 15. März 2024"}
        << "design" << 1;
    // The unicorn is drawn in one colour (only it needs Symbola), but Qt's
    // PDF writer maps glyphs back to text only for the first 65536
    // characters: the text layer has the name without it, the title has it.
    QTest::newRow("English, emoji name, United Kingdom")
        << Entry{QStringLiteral("ANA🦄"), "", QStringLiteral("LÓPEZ"), 1, 1, 2000} << "" << "en_GB" << "A4"
        << QStringList{QStringLiteral("Vestral Number of ANA"), QStringLiteral("LÓPEZ"), "Saturday, 1 January 2000",
                       "Your Vestral Number is:", "8"}
        << "Symbola" << 1;
    // A newer emoji that only the colour font has is marked, not left out.
    QTest::newRow("English, emoji no one-colour font has")
        << Entry{QStringLiteral("ANA🫠"), "", QStringLiteral("LEE"), 1, 1, 2000} << "" << "en_US" << "letter"
        << QStringList{QStringLiteral("Vestral Number of ANA\ufffd LEE"), "Your Vestral Number is:", "8"}
        << "design" << 1;
    QTest::newRow("English, Chinese name")
        << Entry{QStringLiteral("王小明"), "", QStringLiteral("LI"), 9, 9, 1999} << "" << "en_US" << "letter"
        << QStringList{QStringLiteral("Vestral Number of 王小明 LI"), "Thursday, September 9, 1999",
                       "Your Vestral Number is:", "9"}
        << "WenQuanYi" << 1;
    // 150 copies of "MAXIMILIAN " make 1650 characters, enough to push the page onto a second one.
    QString longName;
    for (int i = 0; i < 150; ++i)
        longName += QStringLiteral("MAXIMILIAN ");
    // The name itself crosses the page break: its start comes before "Page 1 of " and SMITH comes
    // after it.
    QTest::newRow("a name long enough to flow on")
        << Entry{"JOHN", longName, "SMITH", 15, 3, 1990} << "" << "en_US" << "letter"
        << QStringList{"Vestral Number of JOHN MAXIMILIAN", "Page 1 of ", "SMITH", "Page 2 of ", kReading8}
        << "design" << 0;
}

// The page, read back as a person's PDF reader would: its texts in order,
// its fonts, its paper and its number of pages.
void TestKeptReading::thePage()
{
    QFETCH(Entry, entry);
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QFETCH(QStringList, texts);
    QFETCH(QString, font);
    // Font names in a PDF carry no blanks, so the family of the design's Verdana font is compared
    // with its blanks removed.
    if (font == QLatin1String("design"))
        font = QString(Look::VerdanaFont(12).families().constFirst()).remove(QLatin1Char(' '));
    QFETCH(int, pages);

    QLocale::setDefault(QLocale(locale));
    // Installing a catalogue returns false when it cannot be loaded, which fails the row.
    if (!language.isEmpty())
        QVERIFY(Translations::InstallLanguage(language));
    frmVestralNo *result = ShowResult(entry);
    QVERIFY(result);
    const QString path = SavePdf(result);
    QVERIFY(m_boxes->records().isEmpty());

    const QString text = Words(RunTool(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}));
    const QString missing = MissingInOrder(text, texts);
    QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not found in order in: ") + text));
    // Nothing else: the program's name stands only in the footer, and one
    // page carries no page number.
    QCOMPARE(text.count(QStringLiteral("Orv Vestral Number")), pages == 1 ? 1 : text.count(QStringLiteral("Page ")));
    QCOMPARE(text.contains(QStringLiteral("Page 1")), pages != 1);
    // The only replacement characters allowed are those that the expected texts themselves
    // contain, such as the marked emoji.
    QCOMPARE(text.count(QChar(QChar::ReplacementCharacter)),
             texts.join(QString()).count(QChar(QChar::ReplacementCharacter)));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(%1\\)").arg(paper))), qPrintable(info));
    const QRegularExpressionMatch pageCount = QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(info);
    QVERIFY(pageCount.hasMatch());
    if (pages > 0)
        QCOMPARE(pageCount.captured(1).toInt(), pages);
    else
        QVERIFY2(pageCount.captured(1).toInt() > 1, qPrintable(info));
    // The title is built by KeptReading::Title from the entry's names. Only its first 60
    // characters are compared.
    const QString title = Words(KeptReading::Title({entry.first, entry.middle, entry.last, {}}));
    QVERIFY2(Words(info).contains(QStringLiteral("Title: ") + title.left(60)), qPrintable(info));

    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(fonts.join(QLatin1Char('\n')).contains(font), qPrintable(fonts.join(QLatin1Char('\n'))));
    // As in pdfHoldsTheReading, the line must show yes in the embedded column.
    static const QRegularExpression embedded(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString &line : fonts.mid(2))
        QVERIFY2(embedded.match(line).hasMatch(), qPrintable(line));
}

void TestKeptReading::theNumberIsTheLargestText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("English, Letter") << "" << "en_US";
    QTest::newRow("German, A4") << "de" << "de_DE";
}

// Seen as a picture, the number stands out: its band of ink is far taller
// than any line of text on the page.
void TestKeptReading::theNumberIsTheLargestText()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);

    QLocale::setDefault(QLocale(locale));
    if (!language.isEmpty())
        QVERIFY(Translations::InstallLanguage(language));
    // JOHN on the 15th gives the single digit 8, drawn as the largest text.
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString path = SavePdf(result);
    const QString picture = m_dir->filePath(QStringLiteral("page"));
    // -singlefile writes the first page as picture plus ".png", without a page suffix. At 60 dpi
    // in grey the bands stay few and distinct.
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-gray"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), path, picture});
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());

    QList<int> bands = InkBands(page);
    // More than five bands means the page rendered with its lines apart.
    QVERIFY2(bands.size() > 5, qPrintable(QString::number(bands.size())));
    // max_element takes the first of equal maxima, so a tie resolves to the higher band.
    const qsizetype tallest = std::max_element(bands.begin(), bands.end()) - bands.begin();
    // Above it the title, the birth date and the words before the number.
    QVERIFY2(tallest >= 2 && tallest <= 4, qPrintable(QString::number(tallest)));
    const int numberHeight = bands.takeAt(tallest);
    // For example, a 40-pixel number passes against 12-pixel lines, since 40 > 24, and fails
    // against a 20-pixel one.
    for (const int band : bands)
        QVERIFY2(numberHeight > 2 * band, qPrintable(QStringLiteral("%1 vs %2").arg(numberHeight).arg(band)));
}

// The preview shows the very page that printing makes; closing it makes
// nothing.
void TestKeptReading::previewDrawsThePrintedPage()
{
    frmVestralNo *result = ShowResult({"MARIE", "CLAIRE", "DUPONT", 7, 5, 1985});
    QVERIFY(result);
    const QString previewed = m_dir->filePath(QStringLiteral("previewed.pdf"));
    const QString printed = m_dir->filePath(QStringLiteral("printed.pdf"));
    // The first preview is drawn into a PDF file, the print goes to another, and the second
    // preview is closed. Only the first two produce files.
    m_previews->DrawToPdf(previewed);
    result->mnuPreviewReading_Click();
    m_prints->PrintToPdf(printed);
    result->mnuPrintReading_Click();
    m_previews->Close();
    result->mnuPreviewReading_Click();

    QCOMPARE(m_previews->requests().size(), 2);
    const PrintDialogScript::Asked &asked = m_previews->requests().first();
    QCOMPARE(asked.caption, QStringLiteral("Print Preview"));
    QCOMPARE(asked.docName, QStringLiteral("Vestral Number of MARIE CLAIRE DUPONT"));
    // Letter follows from the en_US locale set in init.
    QCOMPARE(asked.pageSize.id(), QPageSize::Letter);
    QVERIFY(m_boxes->records().isEmpty());
    // -layout keeps the positions of the text, so equal output means the same layout, not just the
    // same words.
    const QStringList tool{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    const QString previewText =
        RunTool(QStringLiteral("pdftotext"), tool + QStringList{previewed, QStringLiteral("-")});
    QVERIFY(previewText.contains(QStringLiteral("Vestral Number of MARIE CLAIRE DUPONT")));
    QCOMPARE(previewText, RunTool(QStringLiteral("pdftotext"), tool + QStringList{printed, QStringLiteral("-")}));
    // Exactly these two files, so closing the second preview made nothing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"previewed.pdf", "printed.pdf"}));
}

// The kept reading is the text as the window shows it: French puts a
// no-break space before a colon, and copying and saving keep it.
void TestKeptReading::noBreakSpacesAreKept()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(Translations::InstallLanguage(QStringLiteral("fr")));
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    // The U+00A0 before the colon must survive in the window, the document, the clipboard and the
    // file.
    const QString header = QStringLiteral("Votre Nombre Vestral est\u00a0: 8\n");
    QVERIFY2(result->ShownText().startsWith(header), qPrintable(result->ShownText().left(40)));

    QVERIFY(result->ReadingDocument().contains(header));
    result->mnuCopyReading_Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), result->ReadingDocument());
    m_saves->Answer(m_dir->filePath(QStringLiteral("reading.txt")), KeptReading::TextFilter());
    result->mnuSaveReading_Click();
    // In UTF-8 the no-break space is two bytes, so the check is made on the encoded header.
    QVERIFY(ReadFile(m_dir->filePath(QStringLiteral("reading.txt"))).contains(header.toUtf8()));
}

// Control characters pasted into a name are shown as their pictures in
// what is kept, and the PDF's metadata stays XML; the number is the one of
// the name as typed.
void TestKeptReading::controlCharactersShowAndMetadataStaysWellFormed()
{
    // ESC, BEL, "<" and "&" in the first name, plus TAB, DEL and U+0085 in the surname.
    const QString first = QStringLiteral("ANA\x1b[2J\x07<&");
    frmVestralNo *result = ShowResult({first, "", QStringLiteral("LEE\tX\x7f\u0085"), 15, 3, 1990});
    QVERIFY(result);
    // ESC, BEL, TAB and DEL become their Unicode control pictures (U+241B, U+2407, U+2409,
    // U+2421), while U+0085 becomes U+FFFD.
    const QString shownName = QStringLiteral("ANA\u241b[2J\u2407<& LEE\u2409X\u2421\ufffd");
    QVERIFY2(result->ReadingDocument().startsWith(QStringLiteral("Orv Vestral Number\n\n") + shownName + '\n'),
             qPrintable(result->ReadingDocument().left(60)));
    // The number is taken from the first name with its raw control characters and the day "15", so
    // the pictures shown do not change it.
    const int number = core::GetVestralNumber(first.toStdString(), "15");
    // The window's own text keeps CRLF line ends, unlike the kept document.
    QVERIFY(result->Text().startsWith(QStringLiteral("Your Vestral Number is: %1\r\n").arg(number)));

    m_saves->Answer(m_dir->filePath(QStringLiteral("reading.txt")), KeptReading::TextFilter());
    result->mnuSaveReading_Click();
    const QByteArray saved = ReadFile(m_dir->filePath(QStringLiteral("reading.txt")));
    QVERIFY(saved.contains(shownName.toUtf8() + '\n'));
    // Every byte below 32 except the line feed must be absent from the saved file, so the tab and
    // escape are not written raw.
    for (char control = 0; control < 32; ++control)
        QVERIFY2(control == '\n' || !saved.contains(control), qPrintable(QString::number(control)));

    const QString pdf = SavePdf(result);
    QVERIFY(m_boxes->records().isEmpty());
    const QString metadata = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    // Parsing fails on an unescaped "<" or "&". The text of the first li element is taken, and the
    // check below expects it to be the title.
    QXmlStreamReader xml(metadata);
    QString title;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("li") && title.isEmpty())
            title = xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString() + QLatin1Char('\n') + metadata));
    QCOMPARE(title, QStringLiteral("Vestral Number of ") + shownName);
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // "[" is escaped in the pattern. The title that pdfinfo reports must show the escape picture
    // in place of the raw ESC.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Vestral Number of ANA\u241b\\[2J"))),
             qPrintable(info));
}

// Creates the application, runs every private slot in declaration order and returns the number of
// failures. The .moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestKeptReading)
#include "tst_keptreading.moc"
