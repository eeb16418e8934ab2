// Keeping a reading from the result window: the document, its file name and
// format, saving as text or PDF (atomically, with failures explained),
// printing into a PDF file, copying, and the menu and keys that do it.
#include "windowtestsupport.h"

#include "core/numerology.h"
#include "services/clock.h"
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
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Person)

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs one of the PDF tools; its standard output, or a failure of the test.
QString RunTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed (scripts/setup-deps.sh installs poppler-utils): %s", qPrintable(tool),
                 process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks and line breaks as one blank, so text laid out on a page
// compares with the document.
QString Words(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.replace(space, QStringLiteral(" ")).trimmed();
}

// While alive, no file may grow beyond a few bytes: writes fail as on a full
// disk, whoever runs the test (root included).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

const QString kReading8 = QStringLiteral(
    "You have a quick mind always look for big picture. You avoid irrelevant details and leave those matters "
    "for others to tackle. You understand things quickly and easily, often becoming frustrated with those who "
    "cannot see what you see. You may be impatient an irrational at times but take care of yourself very well. "
    "You are a visionary and full of ideas.");
const QString kIntroduction = QStringLiteral(
    "The Vestral Number reveals your particular way of thinking. This number describes your logical ability "
    "and the lays a map of the way your mind works.");

} // namespace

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

private:
    frmVestralNo *ShowResult(const Entry &entry);

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<SaveDialogScript> m_saves;
    std::unique_ptr<PrintDialogScript> m_prints;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_oldHome;
    QPointer<frmMain> m_input;
    QPointer<frmVestralNo> m_result;
};

void TestKeptReading::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestKeptReading::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_saves = std::make_unique<SaveDialogScript>();
    m_prints = std::make_unique<PrintDialogScript>();
    m_dir = std::make_unique<QTemporaryDir>();
    // A home of the test's own, with a documents folder, so the real one is
    // never offered or written.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_home->path()).mkdir(QStringLiteral("Documents")));
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", m_home->path().toLocal8Bit());
    // Dates and paper follow the United States unless a test sets another.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::SetToday(QDate(2024, 3, 15));
    ExitScreenHook::Install([] {}, [] {});
    KeptReading::ForgetLastFolder();
}

void TestKeptReading::cleanup()
{
    DestroyAllWindows();
    ExitScreenHook::Install({}, {});
    Clock::SetToday(std::nullopt);
    if (m_dir)
        QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_dir.reset();
    qputenv("HOME", m_oldHome);
    m_home.reset();
    m_prints.reset();
    m_saves.reset();
    m_boxes.reset();
    m_folders.reset();
}

frmVestralNo *TestKeptReading::ShowResult(const Entry &entry)
{
    m_input = new frmMain;
    m_input->show();
    FillEntry(m_input, entry);
    m_result = PressNextForActiveWindow<frmVestralNo>(m_input);
    return m_result;
}

void TestKeptReading::document_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("heading"); // the document up to the result text
    QTest::addColumn<QString>("firstName");

    QTest::newRow("English, three names")
        << "en_US" << Entry{"JOHN", "PAUL", "SMITH", 15, 3, 1990}
        << "Orv Vestral Number\n\nJOHN PAUL SMITH\nThursday, March 15, 1990\n\n" << "JOHN";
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

void TestKeptReading::document()
{
    QFETCH(QString, locale);
    QFETCH(Entry, entry);
    QFETCH(QString, heading);
    QFETCH(QString, firstName);

    QLocale::setDefault(QLocale(locale));
    frmVestralNo *result = ShowResult(entry);
    QVERIFY(result);

    QString shown = QString::fromStdString(core::BuildResultText(
        core::GetVestralNumber(firstName.toStdString(), QString::number(entry.day).toStdString())));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(result->ReadingDocument(), heading + shown);
}

void TestKeptReading::suggestedFileName_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("plain name") << Person{"JOHN", "", "SMITH", {}} << "JOHN SMITH";
    QTest::newRow("three names") << Person{" JOHN", "PAUL ", "SMITH", {}} << "JOHN PAUL SMITH";
    QTest::newRow("characters a file name cannot hold")
        << Person{"A/B\\C", "D:E*F", "G?H\"I<J>K|L\tM", {}} << "A_B_C D_E_F G_H_I_J_K_L_M";
    QTest::newRow("no hidden file") << Person{"..JOHN", "", "SMITH", {}} << "JOHN SMITH";
    QTest::newRow("nothing left") << Person{"..", "", "  ", {}} << "Reading";
    QTest::newRow("letters of other scripts kept") << Person{"ÉLODIE", "", "ΑΘΗΝΑ", {}} << "ÉLODIE ΑΘΗΝΑ";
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

void TestKeptReading::target_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pdfChosen");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("pdf");

    QTest::newRow("bare name, text chosen") << "/d/JOHN" << false << "/d/JOHN.txt" << false;
    QTest::newRow("bare name, PDF chosen") << "/d/JOHN" << true << "/d/JOHN.pdf" << true;
    QTest::newRow(".txt typed, PDF chosen") << "/d/JOHN.txt" << true << "/d/JOHN.txt" << false;
    QTest::newRow(".pdf typed, text chosen") << "/d/JOHN.pdf" << false << "/d/JOHN.pdf" << true;
    QTest::newRow(".PDF in capitals") << "/d/JOHN.PDF" << false << "/d/JOHN.PDF" << true;
    QTest::newRow(".Txt in mixed case") << "/d/JOHN.Txt" << true << "/d/JOHN.Txt" << false;
    QTest::newRow("another extension gets the type's") << "/d/J.SMITH" << true << "/d/J.SMITH.pdf" << true;
}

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
    QCOMPARE(int(KeptReading::PaperFor(QLocale(locale))), paper);
}

void TestKeptReading::menuOffersTheCommands_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("right click") << "click";
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift+f10";
}

void TestKeptReading::menuOffersTheCommands()
{
    QFETCH(QString, how);

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    auto *txtDisplay = Control<QPlainTextEdit>(result, "txtDisplay");
    txtDisplay->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(txtDisplay));

    if (how == QLatin1String("click")) {
        const QPoint at = txtDisplay->viewport()->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, txtDisplay->viewport()->mapToGlobal(at));
        QApplication::sendEvent(txtDisplay->viewport(), &click);
    } else if (how == QLatin1String("menu")) {
        // The desktop delivers the Menu key as a context menu request.
        const QPoint at = txtDisplay->cursorRect().center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, txtDisplay->mapToGlobal(at));
        QApplication::sendEvent(txtDisplay, &key);
    } else {
        QTest::keyClick(txtDisplay, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());

    QStringList texts;
    QSet<QChar> accessKeys;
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
    QCOMPARE(texts.mid(texts.size() - 3),
             QStringList({"Copy &Reading", "&Save Reading As...", "&Print Reading..."}));
    QCOMPARE(texts.first(), QStringLiteral("&Copy"));
    QVERIFY(texts.contains(QStringLiteral("Select All")));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.at(actions.size() - 3)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(actions.at(actions.size() - 1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // A screen reader announces the commands by name, without the ampersand.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(spoken);
    QStringList announced;
    for (int i = 0; i < spoken->childCount(); ++i)
        announced.append(spoken->child(i)->text(QAccessible::Name));
    for (const char *name : {"Copy Reading", "Save Reading As...", "Print Reading..."})
        QVERIFY2(announced.contains(QLatin1String(name)), qPrintable(announced.join(QLatin1Char('|'))));

    // The access key of Save Reading As... runs it from the open menu.
    m_saves->Cancel();
    QTest::keyClick(menu, Qt::Key_S);
    QTRY_COMPARE(m_saves->requests().size(), 1);
    QTRY_VERIFY(!QApplication::activePopupWidget());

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

    if (dialog == QLatin1String("save"))
        m_saves->Cancel();
    else if (dialog == QLatin1String("print"))
        m_prints->Cancel();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(QGuiApplication::clipboard()->text() == result->ReadingDocument(), dialog == QLatin1String("copy"));
    QCOMPARE(m_saves->requests().size(), dialog == QLatin1String("save") ? 1 : 0);
    QCOMPARE(m_prints->requests().size(), dialog == QLatin1String("print") ? 1 : 0);
    QVERIFY(result->isVisible());
}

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
    const QString written = m_dir->filePath(typed.endsWith(QLatin1String("TXT")) || typed.endsWith(QLatin1String(".txt"))
                                                ? typed
                                                : typed + QStringLiteral(".txt"));
    if (!existing.isNull())
        WriteFile(written, existing);

    m_saves->Answer(m_dir->filePath(typed), KeptReading::TextFilter());
    result->mnuSaveReading_Click();

    const QByteArray expected = (QStringLiteral("Orv Vestral Number\n\nJOHN PAUL SMITH\nThursday, March 15, 1990\n\n"
                                                "Your Vestral Number is: 8\n\n")
                                 + kIntroduction + QStringLiteral("\n\n") + kReading8 + QStringLiteral("\n\n\n\n"))
                                    .toUtf8();
    QCOMPARE(ReadFile(written), expected);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({QFileInfo(written).fileName()}));
    QVERIFY(m_boxes->records().isEmpty());

    // What the dialog was asked.
    QCOMPARE(m_saves->requests().size(), 1);
    const SaveDialog::Request &request = m_saves->requests().first();
    QCOMPARE(request.caption, QStringLiteral("Save Reading As"));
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
    QFETCH(int, answer);

    frmVestralNo *result = ShowResult({"J.", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString written = m_dir->filePath(QStringLiteral("J. SMITH.txt"));
    WriteFile(written, QByteArray("an older reading"));

    m_saves->Answer(m_dir->filePath(QStringLiteral("J. SMITH")), KeptReading::TextFilter());
    m_boxes->Expect(MsgBox::Answer(answer));
    result->mnuSaveReading_Click();

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(box.text, QStringLiteral("\"%1\" already exists.\r\nDo you want to replace it?")
                           .arg(QDir::toNativeSeparators(written)));
    QCOMPARE(box.buttons, MsgBox::Buttons::YesNo);
    QCOMPARE(box.defaultAnswer, MsgBox::Answer::No);
    if (MsgBox::Answer(answer) == MsgBox::Answer::No)
        QCOMPARE(ReadFile(written), QByteArray("an older reading"));
    else
        QVERIFY(ReadFile(written).startsWith("Orv Vestral Number\n\nJ. SMITH\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"J. SMITH.txt"}));
}

void TestKeptReading::saveStartsInDocumentsThenTheLastFolder_data()
{
    QTest::addColumn<bool>("documentsFolder");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
}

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
    QVERIFY(ReadFile(m_dir->filePath(QStringLiteral("two.pdf"))).startsWith("%PDF-"));
}

void TestKeptReading::saveFailureKeepsEverything_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("reason"); // a part of the message's reason

    QTest::newRow("name of a folder") << "folder" << false << "directory";
    QTest::newRow("folder not writable, text") << "read-only" << false << "ermission denied";
    QTest::newRow("folder not writable, PDF") << "read-only" << true << "ermission denied";
    QTest::newRow("disk full, text") << "full" << false << "large";
    QTest::newRow("disk full, PDF") << "full" << true << "large";
}

void TestKeptReading::saveFailureKeepsEverything()
{
    QFETCH(QString, fault);
    QFETCH(bool, pdf);
    QFETCH(QString, reason);

    if (fault == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("root writes into read-only folders: tst_keptreading_unprivileged runs this as nobody");

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 15, 3, 1990});
    QVERIFY(result);
    const QString shownBefore = result->Text();
    const QByteArray old(20000, 'o');
    QString path = m_dir->filePath(pdf ? QStringLiteral("kept.pdf") : QStringLiteral("kept.txt"));
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("kept.txt")));
    } else {
        WriteFile(path, old);
    }
    if (fault == QLatin1String("read-only"))
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    m_saves->Answer(path, KeptReading::TextFilter());
    m_boxes->Expect(MsgBox::Answer::Ok);
    {
        // Much less than a page of PDF and less than the text.
        std::unique_ptr<FileSizeLimit> full;
        if (fault == QLatin1String("full"))
            full = std::make_unique<FileSizeLimit>(300);
        result->mnuSaveReading_Click();
    }

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    QVERIFY2(box.text.contains(QStringLiteral("\"") + path + QStringLiteral("\"")), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));

    // Nothing lost: the old file whole, no half-written file beside it, the
    // window and its reading as they were.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (fault == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(ReadFile(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QFileInfo(path).fileName()}));
    QVERIFY(result->isVisible());
    QCOMPARE(result->Text(), shownBefore);
}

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
    const QString path = m_dir->filePath(QStringLiteral("missing/reading.pdf"));
    m_prints->PrintToPdf(path);
    m_boxes->Expect(MsgBox::Answer::Ok);
    result->mnuPrintReading_Click();

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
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
    QVERIFY(ReadFile(path).startsWith("%PDF-"));

    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                               QStringLiteral("-")});
    QVERIFY(!text.isEmpty());
    const QString document = result->ReadingDocument();
    QVERIFY(document.contains(QLocale().toString(QDate(1985, 5, 7), QLocale::LongFormat)));
    QVERIFY2(Words(text).contains(Words(document)), qPrintable(text));

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(%1\\)").arg(paper))), qPrintable(info));
    if (how == QLatin1String("save")) {
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Vestral Number of MARIE CLAIRE DUPONT"))),
                 qPrintable(info));
        const QString metadata = RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        QVERIFY2(metadata.startsWith(QStringLiteral("<?xpacket begin=\"\uFEFF\"")), qPrintable(metadata.left(40)));
        QVERIFY2(metadata.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Orv Vestral Number</rdf:li>")),
                 qPrintable(metadata));
    }
    // Every font is embedded.
    const QStringList fonts = RunTool(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
    static const QRegularExpression embedded(QStringLiteral("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString &font : fonts.mid(2))
        QVERIFY2(embedded.match(font).hasMatch(), qPrintable(font));
}

QTEST_MAIN(TestKeptReading)
#include "tst_keptreading.moc"
