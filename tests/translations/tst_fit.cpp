// Every text of every window fits its control in every language the program
// speaks: the catalogues are the ones compiled into the program.
#include "allwindows.h"
#include "fitcheck.h"

#include "services/clock.h"
#include "services/translations.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// A catalogue whose every text is twice as long as the English one.
class OverlongCatalogue : public QTranslator
{
public:
    // Ignores the context, disambiguation and count and returns the source twice with a space
    // between, so "Next" becomes "Next Next" and every text grows to a little over twice its
    // English width.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text;
    }
    // Reports content even though no file is loaded into this translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// Checks that every window fits in English and in each compiled-in catalogue, that the checker
// catches an overlong catalogue, and that FitCheck::Overflows reports each kind of fault on a
// small window built for the purpose.
class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyWindowFits_data();
    void everyWindowFits();
    void overlongCatalogueIsCaught();
    void checkFindsTheFault_data();
    void checkFindsTheFault();

private:
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
};

void TestFit::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Pins the compiled-in catalogues in this order, so a language added or dropped fails here
    // until this list changes with it.
    QCOMPARE(Translations::AvailableLanguages(),
             QStringList({QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                          QStringLiteral("pt_BR")}));
}

void TestFit::init()
{
    // Runs before every data row, so each row starts with fresh user folders, a fresh message-box
    // script and the same fixed date.
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    Clock::SetToday(QDate(2024, 3, 15));
}

void TestFit::cleanup()
{
    // Windows go first, while their catalogue is still installed; the empty language then restores
    // English, so the next row never inherits a catalogue.
    DestroyAllWindows();
    Translations::InstallLanguage(QString());
    Clock::SetToday(std::nullopt);
    m_boxes.reset();
    m_folders.reset();
}

void TestFit::everyWindowFits_data()
{
    QTest::addColumn<QString>("language");
    // The empty language is English: InstallLanguage(QString()) is also what cleanup uses to
    // remove any catalogue.
    QTest::newRow("English") << QString();
    for (const QString &language : Translations::AvailableLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestFit::everyWindowFits()
{
    QFETCH(QString, language);
    QVERIFY(Translations::InstallLanguage(language));
    const QStringList faults = OverflowsInEveryWindow();
    // Every fault is logged before the verify, so a failure shows the whole list rather than only
    // the first text that does not fit.
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "texts that do not fit are listed above");
}

void TestFit::overlongCatalogueIsCaught()
{
    OverlongCatalogue overlong;
    // Installed only around the check and removed before any verify, so no later window is built
    // with doubled texts.
    QCoreApplication::installTranslator(&overlong);
    const QStringList faults = OverflowsInEveryWindow();
    QCoreApplication::removeTranslator(&overlong);

    // A sample from every window and every kind of control.
    const QStringList expected = {
        QStringLiteral("frmMain/Label4 "),  QStringLiteral("frmMain/QMenuBar "), QStringLiteral("frmMain/Label61 "),
        QStringLiteral("frmVestralNo/lblFullBrand "), QStringLiteral("frmAbout/Label1 "),
        QStringLiteral("frmExitScreen/Check1 "), QStringLiteral("frmExitScreen/Label2 "),
        QStringLiteral("frmExitScreen/txtFriendEmail "),
    };
    // Each sample ends in a space because a fault line starts with "window/control " followed by
    // more text, so "frmMain/Label4 " cannot match a fault about Label41.
    for (const QString &control : expected) {
        const bool found = std::any_of(faults.cbegin(), faults.cend(),
                                       [&control](const QString &fault) { return fault.startsWith(control); });
        // The full list is logged only when a sample is missing from it.
        if (!found) {
            for (const QString &fault : faults)
                qWarning().noquote() << fault;
        }
        QVERIFY2(found, qPrintable(control + QStringLiteral("not reported among the faults listed above")));
    }
}

void TestFit::checkFindsTheFault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // True means the checker must report nothing for that row; false means it must report at least
    // one fault.
    QTest::addColumn<bool>("fits");

    const QString twoLines = QStringLiteral("A short text that wraps once");
    const QString longText = QStringLiteral("A text far too long for the few lines that the label has room for");
    QTest::newRow("wrapped label, fits") << "wrapped label" << twoLines << true;
    QTest::newRow("wrapped label, too many lines") << "wrapped label" << longText << false;
    QTest::newRow("single-line label, too wide") << "label" << longText << false;
    QTest::newRow("button, fits") << "button" << "&Next" << true;
    QTest::newRow("button, too wide") << "button" << "&Next to the very end of the world" << false;
    QTest::newRow("frame caption, fits") << "frame" << "Date Of Birth" << true;
    QTest::newRow("frame caption, too wide") << "frame" << longText << false;
    QTest::newRow("auto-sized label, clear of its neighbour") << "auto-sized label" << "Name" << true;
    QTest::newRow("auto-sized label runs into its neighbour") << "auto-sized label" << "A much longer name"
                                                              << false;
    QTest::newRow("menu bar, fits") << "menu bar" << "&File" << true;
    QTest::newRow("menu bar, titles overflow") << "menu bar" << longText << false;
}

void TestFit::checkFindsTheFault()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(bool, fits);

    QMainWindow window;
    window.setObjectName(QStringLiteral("window"));
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    // A fixed 240 by 120 window holding a 200 by 90 frame, so every case below is measured against
    // known bounds.
    window.setFixedSize(240, 120);
    auto *frame = new QGroupBox(client);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(10, 10, 200, 90);

    if (kind == QLatin1String("wrapped label")) {
        auto *label = new QLabel(text, frame);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Exactly two lines high plus two pixels: the short text wraps into them, the long one
        // needs more lines and must be reported.
        label->setGeometry(5, 20, 120, 2 * label->fontMetrics().height() + 2);
    } else if (kind == QLatin1String("label")) {
        auto *label = new QLabel(text, frame);
        label->setGeometry(5, 20, 120, 20);
    } else if (kind == QLatin1String("button")) {
        auto *button = new QPushButton(text, frame);
        button->setGeometry(5, 20, 100, 25);
    } else if (kind == QLatin1String("frame")) {
        // No child control here; only the caption is measured against the frame's 200-pixel width.
        frame->setTitle(text);
    } else if (kind == QLatin1String("auto-sized label")) {
        auto *label = new QLabel(text, frame);
        label->move(5, 20);
        label->adjustSize();
        auto *neighbour = new QLabel(QStringLiteral("Next"), frame);
        neighbour->setObjectName(QStringLiteral("neighbour"));
        // The neighbour starts 8 pixels after the width of "Name", so the label "Name" leaves a
        // gap, while "A much longer name", sized by adjustSize, runs over the neighbour's left
        // edge.
        neighbour->move(5 + label->fontMetrics().horizontalAdvance(QStringLiteral("Name")) + 8, 20);
        neighbour->adjustSize();
    } else if (kind == QLatin1String("menu bar")) {
        // Four titles share the 240-pixel bar: "&File" four times fits, the long text four times
        // cannot.
        for (int i = 0; i < 4; ++i)
            window.menuBar()->addMenu(text);
    }
    window.show();
    // Waits for the window to be exposed so that geometry and fonts are settled before measuring.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList faults = FitCheck::Overflows(&window);
    // Passes when an empty fault list matches the row's expectation; the message lists any faults
    // found.
    QVERIFY2(faults.isEmpty() == fits, qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
