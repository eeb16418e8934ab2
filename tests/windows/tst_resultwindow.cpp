// The result window: its look, the locked text box, Back and closing with
// the exit screen, a second Next, and its banners.
#include "windowtestsupport.h"

#include "core/numerology.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmvestralno.h"

#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

// A Qt Test case: QTest runs each private slot as a test, calls init before and cleanup after
// every test and every data row, and feeds the rows of a slot's _data companion to it through
// QFETCH.
class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void look();
    void textBoxIsLocked_data();
    void textBoxIsLocked();
    void caretAndSelectionWork();
    void backKeepsTheEntry_data();
    void backKeepsTheEntry();
    void closeBoxLeadsToTheExitScreen();
    void secondNextShowsOnlyTheNewResult();
    void coBrandingTextWhateverTheDraw();
    void bannerPages_data();
    void bannerPages();
    void doubleClickOpensNoBanner_data();
    void doubleClickOpensNoBanner();

private:
    // Opens the input window with the entry and presses Next.
    frmVestralNo *ShowResult(const Entry &entry);
    // Static because it needs no test state: it derives the expected reading from the first name
    // and the day alone.
    static QString ExpectedText(const QString &first, int day);

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
    // QPointer, not a raw pointer: it reads as null once the window has been deleted, which is how
    // the tests see a window unload.
    QPointer<frmMain> m_input;
    QPointer<frmVestralNo> m_result;
    // The exit-screen log, one string per show or hide, cleared in init and compared whole by the
    // tests.
    QStringList m_exitScreenCalls;
};

void TestResultWindow::initTestCase()
{
    // Qt quits by default when the last visible window closes; here that happens whenever the
    // result window closes while the input window is hidden, which would end the run midway.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestResultWindow::init()
{
    // Made fresh in init, so each test and each data row starts with its own folders, message-box
    // script and URL record; cleanup resets them.
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    // A fixed today keeps anything that reads the clock the same on every run; cleanup passes
    // std::nullopt to undo it.
    Clock::SetToday(QDate(2024, 3, 15));
    m_exitScreenCalls.clear();
    // The first callback logs a show of the exit screen and the second a hide, each with the state
    // of the windows at that moment; tests compare the whole log, so the order of calls is checked
    // too.
    ExitScreenHook::Install(
        [this] {
            // "loaded" means m_result still points at a live window, that is, the result window
            // has not yet been deleted when the exit screen shows.
            m_exitScreenCalls << QStringLiteral("show, result window %1, input window %2")
                                     .arg(m_result ? "loaded" : "gone",
                                          m_input && m_input->isVisible() ? "visible" : "hidden");
        },
        [this] {
            m_exitScreenCalls << QStringLiteral("hide, input window %1")
                                     .arg(m_input && m_input->isVisible() ? "visible" : "hidden");
        });
}

void TestResultWindow::cleanup()
{
    DestroyAllWindows();
    // Empty callbacks, so no later exit-screen call reaches lambdas that capture this test object.
    ExitScreenHook::Install({}, {});
    Clock::SetToday(std::nullopt);
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
}

frmVestralNo *TestResultWindow::ShowResult(const Entry &entry)
{
    // The input window is made only once per test and reused, so a second Next or a window
    // prepared beforehand goes through the same frmMain.
    if (!m_input) {
        m_input = new frmMain;
        m_input->show();
    }
    FillEntry(m_input, entry);
    // Null when Next loaded no result window, so each caller checks the pointer with QVERIFY
    // before using it.
    m_result = PressNextForActiveWindow<frmVestralNo>(m_input);
    return m_result;
}

QString TestResultWindow::ExpectedText(const QString &first, int day)
{
    // Calls the same core function frmMain's Next does, with the day as its list text; for
    // ("MARY", 22) that is GetVestralNumber("MARY", "22").
    const int number = core::GetVestralNumber(first.toStdString(), QString::number(day).toStdString());
    return QString::fromStdString(core::BuildResultText(number));
}

void TestResultWindow::look()
{
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(result);
    QCOMPARE(result->windowTitle(), QStringLiteral("Orv Vestral Number  v1.95"));
    // The design size in twips, converted by the same Look helper the windows use, so the check
    // does not depend on the screen's pixel density.
    QCOMPARE(result->size(), Look::TwipsSize(6420, 5130));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(result->minimumSize(), result->maximumSize());
    QVERIFY(!(result->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(result->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!result->windowIcon().isNull());

    auto *txtDisplay = Control<QPlainTextEdit>(result, "txtDisplay");
    QVERIFY(txtDisplay->isReadOnly());
    QCOMPARE(txtDisplay->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!txtDisplay->accessibleName().isEmpty());

    auto *cmdback = Control<QPushButton>(result, "cmdback");
    QCOMPARE(cmdback->text(), QStringLiteral("&Back"));
    // QTRY because the focus arrives only after the window's activation events have been
    // processed.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cmdback));

    // The whole reading can be scrolled into view.
    QScrollBar *bar = txtDisplay->verticalScrollBar();
    // The reading starts at the top, since Next leaves the caret at the start.
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());
    QTextCursor end(txtDisplay->document());
    end.movePosition(QTextCursor::End);
    // With the bar at its end, the rectangle of the last character must lie inside the viewport.
    QVERIFY(txtDisplay->viewport()->rect().contains(txtDisplay->cursorRect(end)));
}

void TestResultWindow::textBoxIsLocked_data()
{
    QTest::addColumn<QString>("keys"); // "paste" for Ctrl+V, otherwise typed text
    QTest::addColumn<int>("key");      // a further key, or 0

    // Each row tries one way to change the text; a row with empty keys and a nonzero key presses
    // only that key.
    QTest::newRow("typing letters") << "abc" << 0;
    QTest::newRow("Enter") << "" << int(Qt::Key_Return);
    QTest::newRow("Backspace") << "" << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << "" << int(Qt::Key_Delete);
    QTest::newRow("pasting with Ctrl+V") << "paste" << 0;
}

void TestResultWindow::textBoxIsLocked()
{
    QFETCH(QString, keys);
    QFETCH(int, key);

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 7, 7, 1977});
    QVERIFY(result);
    const QString before = result->Text();
    auto *txtDisplay = Control<QPlainTextEdit>(result, "txtDisplay");
    txtDisplay->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(txtDisplay));

    // From the middle of the text, so Backspace and Delete would have
    // something to remove.
    QTextCursor cursor = txtDisplay->textCursor();
    cursor.setPosition(10);
    txtDisplay->setTextCursor(cursor);

    if (keys == QLatin1String("paste")) {
        // With text on the clipboard, an unchanged box after Ctrl+V shows a refused paste, not an
        // empty clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(txtDisplay, Qt::Key_V, Qt::ControlModifier);
    } else if (!keys.isEmpty()) {
        QTest::keyClicks(txtDisplay, keys);
    }
    if (key)
        QTest::keyClick(txtDisplay, Qt::Key(key));

    QCOMPARE(result->Text(), before);
    // None of the keys may close or hide the result window either.
    QVERIFY(result->isVisible());
}

void TestResultWindow::caretAndSelectionWork()
{
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 2, 2, 2002});
    QVERIFY(result);
    auto *txtDisplay = Control<QPlainTextEdit>(result, "txtDisplay");
    txtDisplay->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(txtDisplay));
    // 0 because Next moves the caret to the start after inserting the reading.
    QCOMPARE(txtDisplay->textCursor().position(), 0);

    // Moving down past 0 needs the reading to have more than one line.
    QTest::keyClick(txtDisplay, Qt::Key_Down);
    QVERIFY(txtDisplay->textCursor().position() > 0);
    QTest::keyClick(txtDisplay, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(txtDisplay->textCursor().hasSelection());

    txtDisplay->selectAll();
    txtDisplay->copy();
    // The copied text ends its lines in \n while Text() ends them in \r\n, so the clipboard text
    // is converted before the two are compared.
    QCOMPARE(QGuiApplication::clipboard()->text().replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
             result->Text());
}

void TestResultWindow::backKeepsTheEntry_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("mouse click") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("space bar") << "space";
    QTest::newRow("Alt+B") << "alt+b";
}

void TestResultWindow::backKeepsTheEntry()
{
    QFETCH(QString, how);

    // Leading blanks and a valid leap day: Back must give the entry back exactly as typed,
    // untrimmed.
    const Entry entry{"  JOHN", "PAUL", "SMITH", 29, 2, 2004};
    frmVestralNo *result = ShowResult(entry);
    QVERIFY(result);
    QVERIFY(m_input->isHidden());
    auto *cmdback = Control<QPushButton>(result, "cmdback");
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(cmdback));
    const QStringList entryBefore = EntryState(m_input);
    QCOMPARE(entryBefore.first(), QStringLiteral("  JOHN"));

    // Focus was checked to be on Back, so Enter and Space go to that button.
    if (how == QLatin1String("click"))
        QTest::mouseClick(cmdback, Qt::LeftButton);
    else if (how == QLatin1String("enter"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (how == QLatin1String("space"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);

    // Unloading shows the exit screen; the input window comes back; the exit
    // screen hides again. (An access key clicks the button a moment later.)
    QTRY_COMPARE(m_exitScreenCalls, QStringList({"show, result window loaded, input window hidden",
                                             "hide, input window visible"}));
    QTRY_VERIFY(m_result.isNull());
    QVERIFY(m_input);
    QVERIFY(m_input->isVisible());
    // The texts and all three list positions must match what they were before Next.
    QCOMPARE(EntryState(m_input), entryBefore);
}

void TestResultWindow::closeBoxLeadsToTheExitScreen()
{
    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(result);
    // close() returns true when the close event was accepted.
    QVERIFY(result->close());

    // Only a show: with no Back, the input window is never shown again, so the exit screen is not
    // hidden.
    QCOMPARE(m_exitScreenCalls, QStringList({"show, result window loaded, input window hidden"}));
    QTRY_VERIFY(m_result.isNull());
    QVERIFY(m_input);
    QVERIFY(m_input->isHidden());
}

void TestResultWindow::secondNextShowsOnlyTheNewResult()
{
    frmVestralNo *first = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(first);
    QCOMPARE(first->Text(), ExpectedText("JOHN", 1));
    // click() emits clicked at once, without any mouse events.
    Control<QPushButton>(first, "cmdback")->click();
    QTRY_VERIFY(m_result.isNull());

    frmVestralNo *second = ShowResult({"MARY", "", "SMITH", 22, 1, 1990});
    QVERIFY(second);
    // Exactly one result window, so the first is gone and the new one was not added beside it.
    QCOMPARE(LoadedWindowsOf<frmVestralNo>().size(), 1);
    QCOMPARE(second->Text(), ExpectedText("MARY", 22));
    // The new reading also starts with the caret at its start.
    QCOMPARE(Control<QPlainTextEdit>(second, "txtDisplay")->textCursor().position(), 0);
}

void TestResultWindow::coBrandingTextWhateverTheDraw()
{
    // Made before ShowResult, so ShowResult reuses this window and its raised label.
    m_input = new frmMain;
    m_input->show();
    // The draw brought the full-branding text to the front of the input window.
    m_input->banners().lblFullBrand->raise();

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(result);
    const Banners::Controls &banners = result->banners();
    // childAt gives the topmost child at the label's centre, so the check fails if another widget
    // covers the co-brand label.
    QWidget *front = banners.fraFullBrand->childAt(banners.lblCobrand->geometry().center());
    QVERIFY(front);
    QCOMPARE(front->objectName(), QStringLiteral("lblCobrand"));
}

void TestResultWindow::bannerPages_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");

    // The address a single click on each banner must open.
    QTest::newRow("top banner") << "Frame2" << "Label61" << modHelp::kHomePageAddress;
    QTest::newRow("bottom banner") << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress;
}

void TestResultWindow::bannerPages()
{
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QString, address);

    frmVestralNo *result = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(result);
    // The temporary byte array lives to the end of the statement, long enough for Control, which
    // uses the name only during the call.
    auto *container = Control<QGroupBox>(result, frame.toLatin1().constData());
    QWidget *front = container->childAt(Control<QWidget>(result, label.toLatin1().constData())->geometry().center());
    QVERIFY(front);
    QCOMPARE(front->objectName(), label);
    // Waiting first means this click cannot become the second click of a double click, which opens
    // nothing.
    WaitPastDoubleClick();
    QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());

    // Exactly one page opened, and it must be the clicked banner's page.
    QCOMPARE(m_urls->urls().size(), 1);
    QCOMPARE(m_urls->urls().first(), QUrl(address));
    QVERIFY(result->isVisible());
}

void TestResultWindow::doubleClickOpensNoBanner_data()
{
    QTest::addColumn<QString>("button"); // clicked first: "Next" or "Back"
    QTest::addColumn<QString>("frame");  // the banner under the second click
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");

    QTest::newRow("Next, then the result window's top banner")
        << "Next" << "Frame2" << "Label61" << modHelp::kHomePageAddress;
    QTest::newRow("Next, then the result window's bottom banner")
        << "Next" << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress;
    QTest::newRow("Back, then the input window's top banner")
        << "Back" << "Frame2" << "Label61" << modHelp::kHomePageAddress;
    QTest::newRow("Back, then the input window's bottom banner")
        << "Back" << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress;
}

void TestResultWindow::doubleClickOpensNoBanner()
{
    QFETCH(QString, button);
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QString, address);

    // The first click shows the other window under the mouse, whose banner
    // takes the second click of the double click at once.
    QWidget *shown = ShowResult({"JOHN", "", "SMITH", 1, 1, 1990});
    QVERIFY(shown);
    if (button == QLatin1String("Back")) {
        // Back unloads the result window and shows the input window, whose banner then takes the
        // clicks.
        QTest::mouseClick(Control<QPushButton>(shown, "cmdback"), Qt::LeftButton);
        QTRY_VERIFY(m_input->isVisible());
        shown = m_input;
    }
    auto *container = Control<QGroupBox>(shown, frame.toLatin1().constData());
    QWidget *front = container->childAt(Control<QWidget>(shown, label.toLatin1().constData())->geometry().center());
    QVERIFY(front);
    QCOMPARE(front->objectName(), label);
    // A double click and then another click within the interval must all open nothing.
    QTest::mouseDClick(front, Qt::LeftButton, {}, front->rect().center());
    QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
    QVERIFY(m_urls->urls().isEmpty());

    // Once the double-click interval is over, a click opens the page.
    WaitPastDoubleClick();
    QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
    // Exactly one address recorded: the page opened by the late click.
    QCOMPARE(m_urls->urls(), QList<QUrl>{QUrl(address)});
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestResultWindow)
#include "tst_resultwindow.moc"
