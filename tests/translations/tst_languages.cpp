// Each language in the real widgets: with the language's catalogue
// installed, a menu title, a frame caption, a refusal, the update question,
// a reading and an exit-screen caption are the catalogue's translation, and
// the translation is not the English text.
#include "../windows/windowtestsupport.h"

#include "app/frmexitscreen.h"
#include "core/numerology.h"
#include "services/clock.h"
#include "services/settings.h"
#include "services/translations.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmvestralno.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// The fixed date for every row; the update question is reached by moving twenty days past it.
const QDate kToday(2024, 3, 15);

// What the user sees of one text, read from the real widgets.
QString ShownText(const QString &what, MessageBoxScript &boxes)
{
    // Window objects on the stack are destroyed on return; those created with new stay loaded for
    // cleanup's DestroyAllWindows.
    if (what == QLatin1String("menu title")) {
        frmMain window;
        return Control<QMenu>(&window, "mnuHelp")->title();
    }
    if (what == QLatin1String("frame caption")) {
        frmMain window;
        return Control<QGroupBox>(&window, "fraBirthDay")->title();
    }
    if (what == QLatin1String("refusal")) {
        frmMain window;
        // An empty first name with a surname and birth date; clicking Next should bring up the
        // refusal box, which the script answers Ok.
        FillEntry(&window, {"", "", "SMITH", 1, 1, 1990});
        boxes.Expect(MsgBox::Answer::Ok);
        Control<QPushButton>(&window, "cmdNext")->click();
        // Returns the text of the last box recorded, or an empty string when none was shown, which
        // then fails the contains check.
        return boxes.records().isEmpty() ? QString() : boxes.records().constLast().text;
    }
    if (what == QLatin1String("update question")) {
        // The first call runs on the fixed date; the second runs twenty days later and is expected
        // to ask, answered No.
        modHelp::CheckUpdateReminder();
        Clock::SetToday(kToday.addDays(20));
        boxes.Expect(MsgBox::Answer::No);
        modHelp::CheckUpdateReminder();
        return boxes.records().isEmpty() ? QString() : boxes.records().constLast().text;
    }
    if (what == QLatin1String("reading 8")) {
        auto *window = new frmMain;
        // First name "G", born 1 January 1990: the row's English text is core::GetReading(8), and
        // initTestCase checks that GetVestralNumber gives 8 for "G" and "1".
        FillEntry(window, {"G", "", "SMITH", 1, 1, 1990});
        Control<QPushButton>(window, "cmdNext")->click();
        const QList<frmVestralNo *> results = LoadedWindowsOf<frmVestralNo>();
        return results.isEmpty() ? QString() : results.constFirst()->Text();
    }
    if (what == QLatin1String("exit screen")) {
        auto *screen = new frmExitScreen(nullptr, false);
        return Control<QGroupBox>(screen, "Frame2")->title();
    }
    // An unknown kind of text yields an empty string, which fails the contains check.
    return {};
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsSpeakTheLanguage_data();
    void widgetsSpeakTheLanguage();

private:
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
};

void TestLanguages::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Guards the "reading 8" rows: if these inputs stopped giving 8, the widget would show another
    // reading and the failure would not point at the translation.
    QCOMPARE(core::GetVestralNumber("G", "1"), 8);
}

void TestLanguages::init()
{
    // Fresh per row, like the date, so one row's recorded boxes or URLs never reach the next.
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    Clock::SetToday(kToday);
}

void TestLanguages::cleanup()
{
    DestroyAllWindows();
    Translations::InstallLanguage(QString());
    Clock::SetToday(std::nullopt);
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
}

void TestLanguages::widgetsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("english");

    const std::string reading = core::GetReading(8);
    const struct {
        const char *what;
        const char *context;
        QString english;
    } texts[] = {
        // "File" is Italian as well: the Help menu differs in every language.
        {"menu title", "frmMain", QStringLiteral("&Help")},
        {"frame caption", "frmMain", QStringLiteral("Date Of Birth")},
        {"refusal", "frmMain", QStringLiteral("Please Enter Your First Name")},
        {"update question", "modHelp", modHelp::kUpdatePrompt},
        {"reading 8", "ResultText", QString::fromStdString(reading)},
        {"exit screen", "frmExitScreen", QStringLiteral("Refer A Friend")},
    };
    // Only catalogue languages get rows; English has none because each row requires the
    // translation to differ from the English text.
    for (const QString &language : Translations::AvailableLanguages()) {
        for (const auto &text : texts)
            QTest::addRow("%s, %s", qPrintable(language), text.what)
                << language << QString::fromLatin1(text.what) << QString::fromLatin1(text.context) << text.english;
    }
}

void TestLanguages::widgetsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, context);
    QFETCH(QString, english);

    QVERIFY(Translations::InstallLanguage(language));
    const QByteArray source = english.toUtf8();
    // Looked up through the same context and source text the widgets use, so an entry missing or
    // left as English fails here before any widget is built.
    const QString translated = QCoreApplication::translate(context.toLatin1().constData(), source.constData());
    QVERIFY2(translated != english, qPrintable(QStringLiteral("not translated: ") + english.left(60)));

    const QString shown = ShownText(what, *m_boxes);
    // The shown text must contain the translation and must not still contain the English, which
    // catches a widget that bypasses the catalogue.
    QVERIFY2(shown.contains(translated), qPrintable(shown.left(200)));
    QVERIFY2(!shown.contains(english), qPrintable(shown.left(200)));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
