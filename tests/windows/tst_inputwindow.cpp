// The input window: lists, tab order, upper-casing, the refusals of the
// entry check, Next, the menus, the Exit and closing routines, the banners.
#include "windowtestsupport.h"

#include "core/numerology.h"
#include "services/appinfo.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmabout.h"
#include "windows/result/frmvestralno.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QWheelEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QScopeGuard>
#include <memory>

class TestInputWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lists();
    void monthNamesFollowTheLocale();
    void fixedCentredWindow();
    void tabOrderAndFirstFocus();
    void typedLettersBecomeCapitals_data();
    void typedLettersBecomeCapitals();
    void wheelTurnsAListOnlyWithFocus_data();
    void wheelTurnsAListOnlyWithFocus();
    void pastedTextStaysAsItIs_data();
    void pastedTextStaysAsItIs();
    void refusals_data();
    void refusals();
    void dates_data();
    void dates();
    void nextShowsTheResult_data();
    void nextShowsTheResult();
    void hugePastedFirstName();
    void hugeNameIdlesWithoutRedrawing();
    void menuStructure();
    void menuPages_data();
    void menuPages();
    void makeMoneyOnlineIsSwitchedOff();
    void aboutBoxFromTheMenu();
    void doubleClickOnAboutBoxOkOpensNoBanner_data();
    void doubleClickOnAboutBoxOkOpensNoBanner();
    void exitAndClosing_data();
    void exitAndClosing();
    void bannerPages_data();
    void bannerPages();
    void bottomBannerInControlColours();

private:
    // Creates, shows and activates a parentless input window, keeps it in m_window and returns it.
    // The caller does not delete it; cleanup removes all windows.
    frmMain *OpenInputWindow();

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
    // Clears itself when the window is deleted. exitAndClosing waits for that, and the exit-screen
    // hook reads it to tell whether the input window was still loaded.
    QPointer<frmMain> m_window;
    // Every call of the exit-screen hook, in order, as "show, input window loaded", "show" or
    // "hide".
    QStringList m_exitScreenCalls;
};

void TestInputWindow::initTestCase()
{
    // As in the program: closing the last window never ends the run by itself.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestInputWindow::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    Clock::SetToday(QDate(2024, 3, 15));
    m_exitScreenCalls.clear();
    // The show function notes whether m_window still points at a live window at that moment; the
    // hide function notes only that it ran.
    ExitScreenHook::Install(
        [this] { m_exitScreenCalls << (m_window ? QStringLiteral("show, input window loaded") : QStringLiteral("show")); },
        [this] { m_exitScreenCalls << QStringLiteral("hide"); });
}

void TestInputWindow::cleanup()
{
    // Windows are destroyed before the hook is removed, so any exit-screen call made while they go
    // still lands in this test object.
    DestroyAllWindows();
    // Empty functions leave no capture of this test object behind for later tests.
    ExitScreenHook::Install({}, {});
    Clock::SetToday(std::nullopt);
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
}

frmMain *TestInputWindow::OpenInputWindow()
{
    m_window = new frmMain;
    m_window->show();
    QApplication::setActiveWindow(m_window);
    // A window that fails to activate only gives a warning. Tests that depend on focus then wait
    // with QTRY or fail on their own checks.
    if (!QTest::qWaitForWindowActive(m_window))
        qWarning("The input window did not become active");
    return m_window;
}

void TestInputWindow::lists()
{
    // Built but never shown: only its lists and boxes are read.
    frmMain window;

    QStringList days;
    // 31 days, and the years 1900 to 2050, which makes 151 entries.
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    QStringList years;
    for (int year = 1900; year <= 2050; ++year)
        years << QString::number(year);
    const QStringList months = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

    // Reads every item of a list, in order.
    const auto itemsOf = [](QComboBox *list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    };
    auto *cboDate = Control<QComboBox>(&window, "cboDate");
    auto *cboMonth = Control<QComboBox>(&window, "cboMonth");
    auto *cboYear = Control<QComboBox>(&window, "cboYear");
    QCOMPARE(itemsOf(cboDate), days);
    QCOMPARE(itemsOf(cboMonth), months);
    QCOMPARE(itemsOf(cboYear), years);

    // Each list starts at its first item (day 1, January and 1900) and is not editable, so only
    // listed values can be picked.
    for (QComboBox *list : {cboDate, cboMonth, cboYear}) {
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY2(!list->isEditable(), qPrintable(list->objectName()));
    }
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"})
        QVERIFY(Control<QLineEdit>(&window, name)->text().isEmpty());
}

void TestInputWindow::monthNamesFollowTheLocale()
{
    const QLocale before;
    // QCOMPARE returns from the test on failure, so the guard puts the default locale back rather
    // than a line at the end.
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    frmMain window;
    auto *cboMonth = Control<QComboBox>(&window, "cboMonth");
    // The month names come from the default locale when the window is built, so the German default
    // set above gives German names.
    QCOMPARE(cboMonth->count(), 12);
    QCOMPARE(cboMonth->itemText(0), QStringLiteral("Januar"));
    QCOMPARE(cboMonth->itemText(2), QStringLiteral("März"));
    QCOMPARE(cboMonth->itemText(11), QStringLiteral("Dezember"));

    // The checks go by position, whatever the names: 31 "Juni" is refused.
    FillEntry(&window, {"JOHN", "", "SMITH", 31, 6, 1990});
    // One OK answer is scripted for the one box the refusal shows.
    m_boxes->Expect(MsgBox::Answer::Ok);
    QVERIFY(!window.ValidateEntry());
    QCOMPARE(m_boxes->records().size(), 1);
    // The thirty-day message, with a blank before the "!", unlike the February one.
    QCOMPARE(m_boxes->records().first().text, QStringLiteral("Please Enter Correct Date Or Month !"));
}

void TestInputWindow::fixedCentredWindow()
{
    frmMain *window = OpenInputWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Orv Vestral Number  v1.95"));

    // The client area below the menu bar is 6405 x 3345 twips.
    QCOMPARE(window->centralWidget()->size(), Look::TwipsSize(6405, 3345));
    // Equal minimum and maximum sizes: the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());

    const QPoint screenCentre = window->screen()->availableGeometry().center();
    // Up to 30 pixels of drift is allowed, since the frame and the window system's placement can
    // shift the centre a little.
    QVERIFY2((window->frameGeometry().center() - screenCentre).manhattanLength() <= 30,
             "the window opens in the middle of the screen");

    // cmdExit lies hidden below the visible client area.
    auto *cmdExit = Control<QPushButton>(window, "cmdExit");
    // Hidden, yet a click on it still runs the Exit routine, as the cmdExit row of exitAndClosing
    // shows.
    QVERIFY(cmdExit->isHidden());
    QCOMPARE(cmdExit->text(), QStringLiteral("E&xit"));
    // Its top lies at or below the bottom of the client area, so it would not be seen even if
    // shown.
    QVERIFY(cmdExit->geometry().top() >= window->centralWidget()->height());
}

void TestInputWindow::tabOrderAndFirstFocus()
{
    frmMain *window = OpenInputWindow();
    // QTRY, because the focus arrives only after the window system activates the window.
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(window, "txtFirstName"));

    // Seven Tabs go once round. The month list comes before the day list, and the last Tab brings
    // the focus back to the first name.
    const QStringList expected = {"txtMiddleName", "txtLastName", "cboMonth", "cboDate",
                                  "cboYear",       "cmdNext",     "txtFirstName"};
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        // Each Tab goes to whatever holds the focus at that moment, so the chain follows the real
        // order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);
}

void TestInputWindow::typedLettersBecomeCapitals_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("byInputMethod"); // committed by an input method or compose key, not keys

    // Each row names the box, what is typed, what must show, and whether it arrives by input
    // method.
    QTest::newRow("first name, lower case") << "txtFirstName" << "abc" << "ABC" << false;
    QTest::newRow("middle name, mixed with blanks") << "txtMiddleName" << "van der Berg" << "VAN DER BERG" << false;
    QTest::newRow("last name, digits and signs kept") << "txtLastName" << "o'neil-2" << "O'NEIL-2" << false;
    // é becomes É, ñ becomes Ñ, ø becomes Ø, and ÿ becomes the capital Ÿ, which lies outside
    // Latin-1; the blank stays.
    QTest::newRow("accented letters in capitals")
        << "txtFirstName" << QStringLiteral("\u00e9lise \u00f1\u00f8\u00ff")
        << QStringLiteral("\u00c9LISE \u00d1\u00d8\u0178")
        << false;
    // Text already in capitals comes through unchanged.
    QTest::newRow("capitals stay capitals") << "txtLastName" << "SMITH" << "SMITH" << false;
    // The codes just outside a to z and A to Z stay as they are.
    QTest::newRow("whole alphabet and its neighbours")
        << "txtFirstName" << "`abcdefghijklmnopqrstuvwxyz{@[" << "`ABCDEFGHIJKLMNOPQRSTUVWXYZ{@[" << false;
    // Between the accented small letters lies the division sign, between
    // the capitals the multiplication sign: neither is a letter.
    QTest::newRow("accented letters and their neighbours")
        << "txtMiddleName" << QStringLiteral("\u00df\u00e0\u00f6\u00f7\u00f8\u00fe\u00ff\u00d7")
        << QStringLiteral("\u00df\u00c0\u00d6\u00f7\u00d8\u00de\u0178\u00d7") << false;
    // No letter outside a to z may start to count as one of A to Z.
    QTest::newRow("dotless i and long s stay")
        << "txtLastName" << QStringLiteral("\u0131\u017fi") << QStringLiteral("\u0131\u017fI") << false;
    // Letters outside Latin are raised too: α to Α, ж to Ж, and the final ς to the same Σ as σ.
    QTest::newRow("Greek and Cyrillic")
        << "txtLastName" << QStringLiteral("\u03b1\u03c2\u0436") << QStringLiteral("\u0391\u03a3\u0416") << false;
    // A small letter outside the first 65536 characters becomes its capital, and a character
    // without case stays. Both arrive as surrogate pairs that must be kept whole. The expected
    // cursor position is therefore 5 UTF-16 units: 2, 2 and 1.
    QTest::newRow("beyond the first 65536 characters")
        << "txtFirstName" << QStringLiteral("\U00010428\U0001F984a") << QStringLiteral("\U00010400\U0001F984A")
        << false;
    // Input-method rows: the text arrives in one committed piece, not key by key, and must be
    // raised all the same. The backquote and brace around the alphabet stay.
    QTest::newRow("first name, input method")
        << "txtFirstName" << "`abcdefghijklmnopqrstuvwxyz{" << "`ABCDEFGHIJKLMNOPQRSTUVWXYZ{" << true;
    QTest::newRow("middle name, compose key") << "txtMiddleName" << QStringLiteral("\u00e9a") << QStringLiteral("\u00c9A")
                                              << true;
    QTest::newRow("last name, input method") << "txtLastName" << "o'neil" << "O'NEIL" << true;
    // ß stays even when committed by an input method, while é, í, ú and ñ rise.
    QTest::newRow("input method, accented name")
        << "txtLastName" << QStringLiteral("jos\u00e9 mar\u00eda n\u00fa\u00f1ez \u00df")
        << QStringLiteral("JOS\u00c9 MAR\u00cdA N\u00da\u00d1EZ \u00df") << true;
}

void TestInputWindow::typedLettersBecomeCapitals()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, byInputMethod);

    // The rule is the same in every language: a Turkish desktop, whose own
    // capital of i is the dotted one, still gets I.
    const QLocale before;
    const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    frmMain *window = OpenInputWindow();
    auto *edit = Control<QLineEdit>(window, box.toLatin1().constData());
    edit->setFocus();
    // The first event shows the text as a composition in progress. The second commits it with no
    // composition left, and only the committed text enters the box.
    if (byInputMethod) {
        // A composition shown while it is made, then committed in one piece.
        QInputMethodEvent composing(typed, {});
        QCoreApplication::sendEvent(edit, &composing);
        QInputMethodEvent committed;
        committed.setCommitString(typed);
        QCoreApplication::sendEvent(edit, &committed);
    }
    // toUcs4 walks whole characters, so a surrogate pair is sent as one key. With an input method
    // the list is empty, so nothing is typed twice.
    for (const char32_t c : byInputMethod ? QList<uint>() : typed.toUcs4()) {
        // QTest::keyClicks takes ASCII only; other characters arrive as a
        // keyboard layout would send them.
        if (c < 128)
            QTest::keyClick(edit, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(QChar::toUpper(c)), QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
    QCOMPARE(edit->text(), shown);
    // The cursor must end after the last character. shown.size() counts UTF-16 units, so a
    // character beyond the first 65536 counts as two.
    QCOMPARE(edit->cursorPosition(), shown.size());
}

void TestInputWindow::wheelTurnsAListOnlyWithFocus_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("expectedIndex"); // after one notch down from the first item

    // Without focus no list moves; with focus the year goes from 1900 to 1901.
    QTest::newRow("year, scrolled over") << "cboYear" << false << 0;
    QTest::newRow("month, scrolled over") << "cboMonth" << false << 0;
    QTest::newRow("day, scrolled over") << "cboDate" << false << 0;
    QTest::newRow("year, with focus") << "cboYear" << true << 1;
}

void TestInputWindow::wheelTurnsAListOnlyWithFocus()
{
    QFETCH(QString, list);
    QFETCH(bool, focused);
    QFETCH(int, expectedIndex);

    frmMain *window = OpenInputWindow();
    auto *box = Control<QComboBox>(window, list.toLatin1().constData());
    // The focus goes either to the list itself or, away from it, to the first-name box.
    QWidget *focusBefore = focused ? static_cast<QWidget *>(box) : Control<QLineEdit>(window, "txtFirstName");
    focusBefore->setFocus();
    QTRY_VERIFY(focusBefore->hasFocus());

    const QPointF at = box->rect().center();
    // An angle delta of -120 on the y axis is one standard notch down. The event goes straight to
    // the list, not through the window system.
    QWheelEvent notch(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &notch);

    QCOMPARE(box->currentIndex(), expectedIndex);
    // The wheel must not pull the focus away either.
    QVERIFY(focusBefore->hasFocus());
    // The window system's wheel first gives the focus to a list whose policy
    // takes it by wheel, which would turn the list all the same.
    QVERIFY((box->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
}

void TestInputWindow::pastedTextStaysAsItIs_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("throughClipboard");

    // Ctrl+V goes through the system clipboard, while insert puts the text in from code.
    QTest::newRow("first name, Ctrl+V") << "txtFirstName" << true;
    QTest::newRow("middle name, Ctrl+V") << "txtMiddleName" << true;
    QTest::newRow("last name, inserted text") << "txtLastName" << false;
}

void TestInputWindow::pastedTextStaysAsItIs()
{
    QFETCH(QString, box);
    QFETCH(bool, throughClipboard);

    frmMain *window = OpenInputWindow();
    auto *edit = Control<QLineEdit>(window, box.toLatin1().constData());
    edit->setFocus();
    if (throughClipboard) {
        QGuiApplication::clipboard()->setText(QStringLiteral("john smith"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        edit->insert(QStringLiteral("john smith"));
    }
    // Text that arrives whole, not typed key by key, keeps its small letters.
    QCOMPARE(edit->text(), QStringLiteral("john smith"));

    // Typing after the paste converts only what is typed.
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("john smithX"));
}

void TestInputWindow::refusals_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("emptyList"); // a list left without a selected entry
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusAfter"); // the control that had it before when unchanged

    // Each row is written once and added twice below, once for each route to the check.
    struct Row {
        const char *name;
        QString first, last, emptyList;
        int day, month, year;
        QString message, focusAfter;
    };
    // The rows follow the order of the checks, so with both names empty the first-name message
    // comes. The two date messages differ only by the blank before "!": February gets none, the
    // thirty-day months get one. For the date rows the focus stays where it was.
    const QList<Row> rows = {
        {"first name empty", "", "SMITH", "", 1, 1, 1990, "Please Enter Your First Name", "txtFirstName"},
        {"first and last name empty", "", "", "", 1, 1, 1990, "Please Enter Your First Name", "txtFirstName"},
        {"last name empty", "JOHN", "", "", 1, 1, 1990, "Please Enter Your Last Name", "txtLastName"},
        {"no day selected", "JOHN", "SMITH", "cboDate", 1, 1, 1990, "Please Specify Your Birth Date", "cboDate"},
        {"no month selected", "JOHN", "SMITH", "cboMonth", 1, 1, 1990, "Please Specify Your Birth Month",
         "cboMonth"},
        {"no year selected", "JOHN", "SMITH", "cboYear", 1, 1, 1990, "Please Specify Your Birth Year", "cboYear"},
        {"29 February 1901", "JOHN", "SMITH", "", 29, 2, 1901, "Please Enter Correct Date Or Month!",
         "txtMiddleName"},
        {"31 November", "JOHN", "SMITH", "", 31, 11, 1990, "Please Enter Correct Date Or Month !",
         "txtMiddleName"},
    };
    for (const bool fromMenu : {false, true}) {
        for (const Row &row : rows) {
            // Row names such as "Next button: last name empty" keep the two routes apart.
            QTest::addRow("%s: %s", fromMenu ? "File, Next" : "Next button", row.name)
                << fromMenu << row.first << row.last << row.emptyList << row.day << row.month << row.year
                << row.message << row.focusAfter;
        }
    }
}

void TestInputWindow::refusals()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, emptyList);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focusAfter);

    frmMain *window = OpenInputWindow();
    // The middle name is always filled, so it never causes a refusal.
    FillEntry(window, {first, "MARIE", last, day, month, year});
    if (!emptyList.isEmpty())
        Control<QComboBox>(window, emptyList.toLatin1().constData())->setCurrentIndex(-1);
    // The focus starts in a box no check moves it to.
    Control<QWidget>(window, "txtMiddleName")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtMiddleName"));
    // A snapshot of every entry; a refusal must leave all of them as they were.
    const QStringList entryBefore = EntryState(window);

    m_boxes->Expect(MsgBox::Answer::Ok);
    if (fromMenu)
        Control<QAction>(window, "mnuNext")->trigger();
    else
        Control<QPushButton>(window, "cmdNext")->click();

    // Exactly one box: the check stops at the first fault it finds.
    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(box.icon, MsgBox::Icon::Information);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    // The box belongs to the input window.
    QCOMPARE(box.owner, static_cast<const QWidget *>(window));

    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(EntryState(window), entryBefore);
    QVERIFY(window->isVisible());
    // No result window is created on a refusal.
    QVERIFY(LoadedWindowsOf<frmVestralNo>().isEmpty());
}

void TestInputWindow::dates_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: the date passes

    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString thirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

    // 1900 divides by 100 but not by 400, so it has no 29 February. 2000 divides by 400 and has
    // one, 2004 divides by 4, and 1901 divides by none of them.
    QTest::newRow("29 February 1900, no leap year") << 29 << 2 << 1900 << february;
    QTest::newRow("29 February 2000, leap year") << 29 << 2 << 2000 << QString();
    QTest::newRow("29 February 2004") << 29 << 2 << 2004 << QString();
    QTest::newRow("29 February 1901") << 29 << 2 << 1901 << february;
    QTest::newRow("28 February 1901") << 28 << 2 << 1901 << QString();
    QTest::newRow("30 February 2000") << 30 << 2 << 2000 << february;
    QTest::newRow("31 February 2004") << 31 << 2 << 2004 << february;
    QTest::newRow("31 April") << 31 << 4 << 1990 << thirtyDays;
    QTest::newRow("31 June") << 31 << 6 << 1990 << thirtyDays;
    QTest::newRow("31 September") << 31 << 9 << 1990 << thirtyDays;
    QTest::newRow("31 November") << 31 << 11 << 1990 << thirtyDays;
    QTest::newRow("30 April") << 30 << 4 << 1990 << QString();
    QTest::newRow("31 May") << 31 << 5 << 1990 << QString();
    // The first and last years of the list pass on their longest days.
    QTest::newRow("31 January 1900") << 31 << 1 << 1900 << QString();
    QTest::newRow("31 December 2050") << 31 << 12 << 2050 << QString();
    QTest::newRow("1 March 1900, after a short February") << 1 << 3 << 1900 << QString();
}

void TestInputWindow::dates()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);

    frmMain window;
    // Blanks only: the names are tested as they are, untrimmed.
    FillEntry(&window, {" ", "", "  ", day, month, year});
    // A box is scripted only where a message is expected.
    if (!message.isEmpty())
        m_boxes->Expect(MsgBox::Answer::Ok);

    // ValidateEntry returns true exactly when the row expects no message.
    QCOMPARE(window.ValidateEntry(), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(m_boxes->records().isEmpty());
    } else {
        QCOMPARE(m_boxes->records().size(), 1);
        QCOMPARE(m_boxes->records().first().text, message);
    }
}

void TestInputWindow::nextShowsTheResult_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("trimmedFirst");

    // trimmedFirst is the first name as the number is computed from it.
    QTest::newRow("JOHN on the 1st") << "JOHN" << 1 << "JOHN";
    QTest::newRow("blanks around the name are dropped") << "  MARY  " << 31 << "MARY";
    // Only blanks are trimmed: the tab stays and becomes part of the name.
    QTest::newRow("a tab is no blank") << "\tANN" << 12 << "\tANN";
    QTest::newRow("pasted lower case is worth nothing") << "john" << 29 << "john";
}

void TestInputWindow::nextShowsTheResult()
{
    QFETCH(QString, first);
    QFETCH(int, day);
    QFETCH(QString, trimmedFirst);

    frmMain *window = OpenInputWindow();
    FillEntry(window, {first, "", "SMITH", day, 3, 1980});
    Control<QPushButton>(window, "cmdNext")->click();

    // No message box, and the input window still exists but is hidden.
    QVERIFY(m_boxes->records().isEmpty());
    QVERIFY(m_window);
    QVERIFY(window->isHidden());

    // Exactly one result window is loaded, and it is shown.
    const QList<frmVestralNo *> results = LoadedWindowsOf<frmVestralNo>();
    QCOMPARE(results.size(), 1);
    frmVestralNo *result = results.first();
    QVERIFY(result->isVisible());

    // The expected number comes from the trimmed first name and the day alone; last name, month
    // and year are not passed to GetVestralNumber.
    const int number = core::GetVestralNumber(trimmedFirst.toStdString(), QString::number(day).toStdString());
    QCOMPARE(result->Text(), QString::fromStdString(core::BuildResultText(number)));
    // The result text opens with its cursor at the very start.
    QCOMPARE(Control<QPlainTextEdit>(result, "txtDisplay")->textCursor().position(), 0);
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Filters the events of the widget it is given. It has no parent, so the test's stack keeps it
    // alive while it counts.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returns false so the paint still happens; it only counts.
        return false;
    }
};

} // namespace

void TestInputWindow::hugeNameIdlesWithoutRedrawing()
{
    // Every blink of the cursor draws the box again, and drawing lays the
    // whole text out again: for a megabyte that is a quarter of a core.
    const int flashTime = QApplication::cursorFlashTime();
    // A flash time of 0 means no blinking, and the second half would then wait in vain.
    QVERIFY(flashTime > 0);
    frmMain *window = OpenInputWindow();
    auto *first = Control<QLineEdit>(window, "txtFirstName");
    auto *last = Control<QLineEdit>(window, "txtLastName");
    // 1 << 20 characters: 1,048,576 capital A's.
    const QString huge(1 << 20, QLatin1Char('A'));
    first->setText(huge);
    last->setText(QStringLiteral("SMITH"));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    // A short wait lets the repaints from taking the focus pass before counting starts.
    QTest::qWait(50);

    PaintCounter firstPaints(first);
    // One and a half blink cycles: a blinking box would be painted again at least once in that
    // time, and the huge one must not be.
    QTest::qWait(flashTime * 3 / 2);
    QCOMPARE(firstPaints.paints, 0);
    // Nor was the text cut short to stop the blinking.
    QCOMPARE(first->text(), huge);

    // A short name blinks as the desktop says.
    PaintCounter lastPaints(last);
    last->setFocus();
    QTRY_VERIFY(last->hasFocus());
    // The desktop's flash time is left as it was, so the huge box is not kept still by switching
    // blinking off for the whole application.
    QCOMPARE(QApplication::cursorFlashTime(), flashTime);
    const int paintsAtFocus = lastPaints.paints;
    // Within two cycles the short name's box is painted again as its cursor blinks.
    QTRY_VERIFY_WITH_TIMEOUT(lastPaints.paints > paintsAtFocus, flashTime * 2);
}

void TestInputWindow::hugePastedFirstName()
{
    // A megabyte of capitals pasted as the first name: 1,048,576 A's are
    // worth 1,048,576; with day 1 the total 1,048,577 has the digit sum 32,
    // which folds to 5. No wrap, no crash, and the result window shows it.
    frmMain *window = OpenInputWindow();
    const QString huge(1 << 20, QLatin1Char('A'));
    // FillEntry leaves the first name empty, and the huge text is inserted afterwards rather than
    // typed a million times.
    FillEntry(window, {QString(), "", "SMITH", 1, 1, 1980});
    auto *first = Control<QLineEdit>(window, "txtFirstName");
    first->insert(huge);
    // By default QLineEdit keeps at most 32767 characters, so this passes only if the box allows
    // far more.
    QCOMPARE(first->text().size(), huge.size());
    Control<QPushButton>(window, "cmdNext")->click();

    const QList<frmVestralNo *> results = LoadedWindowsOf<frmVestralNo>();
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first()->Text(), QString::fromStdString(core::BuildResultText(5)));
    // The heading line ends in CR LF.
    QVERIFY(results.first()->Text().startsWith(QStringLiteral("Your Vestral Number is: 5\r\n")));
}

void TestInputWindow::menuStructure()
{
    frmMain window;
    // Captions of a list of actions, with a separator written as "--".
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList list;
        for (QAction *action : actions)
            list << (action->isSeparator() ? QStringLiteral("--") : action->text());
        return list;
    };
    // Object names of a list of actions; an action that opens a submenu gives its menu's name.
    const auto names = [](const QList<QAction *> &actions) {
        QStringList list;
        for (QAction *action : actions)
            list << (action->menu() ? action->menu()->objectName() : action->objectName());
        return list;
    };

    const QList<QAction *> bar = window.menuBar()->actions();
    QCOMPARE(captions(bar), QStringList({"&File", "&Help", "&Donate", "Make Money &Online"}));
    // "nuFile" is the File menu's object name as it stands.
    QCOMPARE(names(bar), QStringList({"nuFile", "mnuHelp", "mnuDonate", "mkmoney"}));
    QVERIFY2(!bar.at(2)->menu(), "Donate is a command, not a submenu");
    QVERIFY2(!bar.at(3)->menu(), "Make Money Online is a command, not a submenu");

    const QList<QAction *> file = Control<QMenu>(&window, "nuFile")->actions();
    QCOMPARE(captions(file), QStringList({"&Next", "E&xit"}));
    QCOMPARE(names(file), QStringList({"mnuNext", "mnuExit"}));

    const QList<QAction *> help = Control<QMenu>(&window, "mnuHelp")->actions();
    QCOMPARE(captions(help), QStringList({"&Online Help", "&Visit Us Online", "--", "&Check for Software Update",
                                          "--", "&About Software"}));
    QCOMPARE(names(help), QStringList({"mnuOnline", "mnuVisit", "mnuFileSep1", "mnuUpdate", "mnuFileSep2",
                                       "mnuAbout"}));

    // Access keys only: no item carries a keyboard shortcut.
    for (QAction *action : window.findChildren<QAction *>())
        QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->objectName()));
}

void TestInputWindow::menuPages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("address");

    // Each Help item and Donate opens one page. The entry stays as it was, and no exit screen
    // shows.
    QTest::newRow("Help, Online Help") << "mnuOnline" << modHelp::kHelpPageAddress;
    QTest::newRow("Help, Visit Us Online") << "mnuVisit" << modHelp::kHomePageAddress;
    QTest::newRow("Help, Check for Software Update") << "mnuUpdate" << modHelp::kUpdatePageAddress;
    QTest::newRow("Donate") << "mnuDonate" << modHelp::kDonatePageAddress;
}

void TestInputWindow::menuPages()
{
    QFETCH(QString, item);
    QFETCH(QString, address);

    frmMain *window = OpenInputWindow();
    // A filled entry, so the check below shows that opening a page changes nothing in it.
    FillEntry(window, {"JOHN", "", "SMITH", 5, 5, 1975});
    const QStringList entryBefore = EntryState(window);

    Control<QAction>(window, item.toLatin1().constData())->trigger();

    QCOMPARE(m_urls->urls().size(), 1);
    QCOMPARE(m_urls->urls().first(), QUrl(address));
    QVERIFY(window->isVisible());
    QCOMPARE(EntryState(window), entryBefore);
    QVERIFY(m_exitScreenCalls.isEmpty());
}

void TestInputWindow::makeMoneyOnlineIsSwitchedOff()
{
    frmMain *window = OpenInputWindow();
    auto *mkmoney = Control<QAction>(window, "mkmoney");
    // Shown in the bar but disabled.
    QVERIFY(mkmoney->isVisible());
    QVERIFY(!mkmoney->isEnabled());

    // Shown greyed in the bar, and a click on it does nothing.
    const QRect place = window->menuBar()->actionGeometry(mkmoney);
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, place.center());
    // Triggered from code as well, and still no page opens.
    mkmoney->trigger();
    QVERIFY(m_urls->urls().isEmpty());
    // The click opened no popup menu either.
    QVERIFY(!QApplication::activePopupWidget());
}

void TestInputWindow::aboutBoxFromTheMenu()
{
    frmMain *window = OpenInputWindow();

    // Shown twice, so the test proves that Escape closes and unloads the box and the menu builds
    // it anew.
    for (int showing = 1; showing <= 2; ++showing) {
        QString modalName;
        bool ownedByInputWindow = false;
        bool inputWindowBlocked = false;
        WithModal([window] { Control<QAction>(window, "mnuAbout")->trigger(); },
                  [&](QWidget *modal) {
                      QVERIFY(modal);
                      modalName = modal->objectName();
                      // What the window system is told: the box is the input
                      // window's transient.
                      ownedByInputWindow = modal->parentWidget() == window && modal->isWindow()
                                           && modal->windowHandle()
                                           && modal->windowHandle()->transientParent() == window->windowHandle();
                      // The box is the application's active modal widget, and the input window is
                      // no longer active.
                      inputWindowBlocked = QApplication::activeModalWidget() == modal && modal->isModal()
                                           && !window->isActiveWindow();
                      // Escape closes the box.
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                  });
        QCOMPARE(modalName, QStringLiteral("frmAbout"));
        QVERIFY(ownedByInputWindow);
        QVERIFY(inputWindowBlocked);
        // Closed and unloaded: the next showing creates it anew.
        QVERIFY(LoadedWindowsOf<frmAbout>().isEmpty());
    }
    QVERIFY(window->isVisible());
}

void TestInputWindow::doubleClickOnAboutBoxOkOpensNoBanner_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("clicks"); // the first on OK, the others on the banner
    // Each row gives a banner, its label and the page it would open.
    QTest::newRow("top banner") << "Frame2" << "Label61" << modHelp::kHomePageAddress << 2;
    QTest::newRow("bottom banner") << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress << 2;
    QTest::newRow("top banner, triple click") << "Frame2" << "Label61" << modHelp::kHomePageAddress << 3;
    QTest::newRow("bottom banner, triple click")
        << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress << 3;
}

// The about box closes on the first click of a double or triple click on its
// OK; the input window under it, visible all along, must not take the other
// clicks on a banner.
void TestInputWindow::doubleClickOnAboutBoxOkOpensNoBanner()
{
    QFETCH(QString, frame);
    QFETCH(QString, label);
    QFETCH(QString, address);
    QFETCH(int, clicks);

    frmMain *window = OpenInputWindow();
    auto *container = Control<QGroupBox>(window, frame.toLatin1().constData());
    // childAt finds what lies in front at the label's centre, which must be the label itself, not
    // a sibling covering it.
    QWidget *front = container->childAt(Control<QWidget>(window, label.toLatin1().constData())->geometry().center());
    QVERIFY(front);
    QCOMPARE(front->objectName(), label);
    // A fresh double-click interval, so the click on OK starts a new gesture.
    WaitPastDoubleClick();

    // The about box's OK lies over the banner's middle, as the two windows
    // may lie on a screen.
    const QPoint bannerMiddle = front->mapToGlobal(front->rect().center());
    WithModal([window] { Control<QAction>(window, "mnuAbout")->trigger(); },
              [bannerMiddle](QWidget *modal) {
                  QVERIFY(modal);
                  auto *ok = Control<QPushButton>(modal, "cmdOK");
                  // Moves the box so that OK's centre falls exactly on the banner's middle on
                  // screen.
                  modal->move(modal->pos() + bannerMiddle - ok->mapToGlobal(ok->rect().center()));
                  // QTRY, since the window system may apply the move later.
                  QTRY_VERIFY(ok->rect().contains(ok->mapFromGlobal(bannerMiddle)));
                  QTest::mouseClick(ok, Qt::LeftButton, {}, ok->mapFromGlobal(bannerMiddle));
              });
    QVERIFY(LoadedWindowsOf<frmAbout>().isEmpty());
    // The second and third clicks fall on the banner within the double-click interval, and none
    // may open a page.
    for (int click = 2; click <= clicks; ++click)
        QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
    QVERIFY(m_urls->urls().isEmpty());

    // Once the double-click interval is over, a click opens the page.
    WaitPastDoubleClick();
    QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
    // Exactly one page, the banner's own.
    QCOMPARE(m_urls->urls(), QList<QUrl>{QUrl(address)});
}

void TestInputWindow::exitAndClosing_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QStringList>("exitScreenCalls");

    // The text the show function writes while the input window is still loaded.
    const QString loaded = QStringLiteral("show, input window loaded");
    // The Exit routine shows the exit screen, then closing shows it once more.
    QTest::newRow("File, Exit") << "mnuExit" << QStringList({loaded, loaded});
    QTest::newRow("hidden cmdExit") << "cmdExit" << QStringList({loaded, loaded});
    // The close box goes straight to closing, so the exit screen shows only once. No route records
    // a "hide".
    QTest::newRow("close box") << "close" << QStringList({loaded});
}

void TestInputWindow::exitAndClosing()
{
    QFETCH(QString, route);
    QFETCH(QStringList, exitScreenCalls);

    frmMain *window = OpenInputWindow();
    if (route == QLatin1String("mnuExit"))
        Control<QAction>(window, "mnuExit")->trigger();
    else if (route == QLatin1String("cmdExit"))
        Control<QPushButton>(window, "cmdExit")->click();
    else
        QVERIFY(window->close());

    QCOMPARE(m_exitScreenCalls, exitScreenCalls);
    // QTRY, since the window may be deleted only once the event loop runs.
    QTRY_VERIFY(m_window.isNull());
    // No box asks anything on the way out.
    QVERIFY(m_boxes->records().isEmpty());
}

void TestInputWindow::bannerPages_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("inFront"); // the label brought to the front first
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("clicks"); // in one gesture: one page all the same

    QTest::newRow("top banner") << "Frame2" << "Label61" << modHelp::kHomePageAddress << 1;
    QTest::newRow("co-branding text in front")
        << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress << 1;
    QTest::newRow("full-branding text in front") << "fraFullBrand" << "lblFullBrand"
                                                 << modHelp::kFullBrandPageAddress << 1;
    QTest::newRow("top banner, double click") << "Frame2" << "Label61" << modHelp::kHomePageAddress << 2;
    QTest::newRow("co-branding text, double click")
        << "fraFullBrand" << "lblCobrand" << modHelp::kCoBrandPageAddress << 2;
    QTest::newRow("full-branding text, triple click")
        << "fraFullBrand" << "lblFullBrand" << modHelp::kFullBrandPageAddress << 3;
}

void TestInputWindow::bannerPages()
{
    QFETCH(QString, frame);
    QFETCH(QString, inFront);
    QFETCH(QString, address);
    QFETCH(int, clicks);

    frmMain *window = OpenInputWindow();
    auto *container = Control<QGroupBox>(window, frame.toLatin1().constData());
    auto *label = Control<QWidget>(window, inFront.toLatin1().constData());
    // Where labels share a place, raise decides which one the mouse hits.
    label->raise();

    // Click whatever lies in front at the label's place, as the mouse would.
    QWidget *front = container->childAt(label->geometry().center());
    QVERIFY(front);
    QCOMPARE(front->objectName(), inFront);
    WaitPastDoubleClick();
    // The first click, made after a fresh double-click interval.
    QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
    // The second press of a double click comes as one, the third as a press.
    if (clicks >= 2) {
        QTest::mouseDClick(front, Qt::LeftButton, {}, front->rect().center());
        QTest::mouseRelease(front, Qt::LeftButton, {}, front->rect().center());
    }
    for (int click = 3; click <= clicks; ++click)
        QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());

    // One page, however many clicks the gesture held.
    QCOMPARE(m_urls->urls().size(), 1);
    QCOMPARE(m_urls->urls().first(), QUrl(address));
    // The banner shows an image cursor rather than a standard shape.
    QCOMPARE(front->cursor().shape(), Qt::BitmapCursor);
}

void TestInputWindow::bottomBannerInControlColours()
{
    frmMain *window = OpenInputWindow();
    // The bottom banner keeps the desktop's control face, not the window's blue.
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Without this, a light blue face would make the comparisons below unable to tell the two
    // colours apart.
    QVERIFY(face != Look::kLightBlue);
    // The frame and the co-branding label take the face colour, while the label's text is link
    // blue.
    QCOMPARE(window->banners().fraFullBrand->palette().color(QPalette::Window), face);
    QCOMPARE(window->banners().lblCobrand->palette().color(QPalette::Window), face);
    QCOMPARE(window->banners().lblCobrand->palette().color(QPalette::WindowText), Look::kLinkBlue);
    // The top banner, by contrast, is light blue.
    QCOMPARE(window->banners().Frame2->palette().color(QPalette::Window), Look::kLightBlue);
}

QTEST_MAIN(TestInputWindow)
#include "tst_inputwindow.moc"
