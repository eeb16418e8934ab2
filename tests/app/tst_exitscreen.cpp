// The exit screen as the user meets it: loading and showing, the appeal
// text, the placeholders, the blank filter, Refer A Friend Now, the two links
// and the way out.
#include "app/frmexitscreen.h"
#include "app/modtellafriend.h"
#include "services/text.h"
#include "referralquery.h"
#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/clock.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmvestralno.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest>
#include <memory>

namespace {

const QString kProgramPage = QStringLiteral("http://www.orvforum.example/orv-free-vestral-number/");
const QString kEarlierAddress = QStringLiteral("http://www.orvforum.example/kelda-refer-a-friend.php?taf1=Earlier");

} // namespace

// Exercises the loaded exit screen through its controls. Qt Test calls init before and cleanup
// after every test function, so each test starts with a fresh message box script, a fresh page
// recorder and a default referral record. m_screen is a QPointer, so it turns null once the screen
// is deleted, which exitEndsTheProgram waits for.
class tst_ExitScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsOnceAndKeepsItsAppeal();
    void drawsEveryAppealOverManyRuns();
    void staysOnTopAndTakesTheKeyboard();
    void backLoadsTheScreenWithoutPuttingItOnScreen();

    void tabOrderFollowsTheDesign();
    // Each _data slot fills the table that the test of the same name runs once per row.
    void focusInEmptiesPlaceholder_data();
    void focusInEmptiesPlaceholder();
    void focusOutRestoresPlaceholder_data();
    void focusOutRestoresPlaceholder();
    void windowActivationLeavesFieldsAlone();

    void typedBlankRefused_data();
    void typedBlankRefused();
    void pastedBlankStays_data();
    void pastedBlankStays();

    void refusedReferral_data();
    void refusedReferral();
    void completeReferral_data();
    void completeReferral();

    void check1NeverStaysDown();
    void catalogueLink();

    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    // Shows the screen through ShowExitScreen and keeps whatever LoadedExitScreen then reports.
    // This may be null, so callers wrap the call in QVERIFY.
    frmExitScreen *Load();
    // Like Load, but also activates the screen. Qt delivers focus-in and focus-out events only to
    // widgets of the active window, so every test that relies on placeholders or typed keys starts
    // here.
    frmExitScreen *LoadActive();
    template<typename T>
    T *Child(const char *name) const
    {
        // Looks the control up by object name, and only when a screen is loaded. qFatal ends the
        // whole run rather than failing one test, since no later check could make sense without
        // the control.
        T *child = m_screen ? m_screen->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!child)
            qFatal("No control %s on the exit screen", name);
        return child;
    }
    // qPrintable's buffer lives until the end of the full expression, which covers the whole
    // lookup inside Child.
    QLineEdit *Field(const QString &name) const { return Child<QLineEdit>(qPrintable(name)); }
    // The text of a field as the form reads it.
    QString TextOf(const QString &name) const;
    void SetTextOf(const QString &name, const QString &text);

    // Answers the message boxes the screen raises, in the order they were queued with Expect, and
    // records each one for later checks.
    std::unique_ptr<MessageBoxScript> m_boxes;
    // Records every page the screen asks to open, so the tests can check addresses without a
    // browser starting.
    std::unique_ptr<UrlRecorder> m_pages;
    // Guarded pointer, so a deleted screen reads as null instead of dangling.
    QPointer<frmExitScreen> m_screen;
};

frmExitScreen *tst_ExitScreen::Load()
{
    ShowExitScreen();
    m_screen = LoadedExitScreen();
    return m_screen;
}

frmExitScreen *tst_ExitScreen::LoadActive()
{
    Load();
    if (m_screen) {
        m_screen->activateWindow();
        // A failed activation only warns here; the test that depends on it then fails on its own
        // focus or text checks.
        if (!QTest::qWaitForWindowActive(m_screen))
            qWarning("The exit screen did not become active");
    }
    return m_screen;
}

QString tst_ExitScreen::TextOf(const QString &name) const
{
    // txtMessage is read through the screen's MessageText and every other name through Field's
    // line edit text. The data tables mix both kinds of field.
    if (name == QLatin1String("txtMessage"))
        return m_screen->MessageText();
    return Field(name)->text();
}

void tst_ExitScreen::SetTextOf(const QString &name, const QString &text)
{
    // Writes the text directly, with no key events. completeReferral relies on this to put a blank
    // into an e-mail field, which typing would have refused.
    if (name == QLatin1String("txtMessage"))
        m_screen->SetMessageText(text);
    else
        Field(name)->setText(text);
}

void tst_ExitScreen::init()
{
    m_boxes = std::make_unique<MessageBoxScript>();
    m_pages = std::make_unique<UrlRecorder>();
    // Resets the shared referral record to its default, so a record left by an earlier test cannot
    // match by chance.
    modTellAFriend::Referral() = modTellAFriend::ReferralData();
}

void tst_ExitScreen::cleanup()
{
    // Windows go first, while the recorders still exist. The final check then proves that
    // destroying them also unloaded the exit screen, so the next Load builds a new one.
    DestroyAllWindows();
    m_pages.reset();
    m_boxes.reset();
    QVERIFY(!LoadedExitScreen());
}

void tst_ExitScreen::loadsOnceAndKeepsItsAppeal()
{
    QVERIFY(!LoadedExitScreen());
    QVERIFY(Load());
    QVERIFY(m_screen->isVisible());
    QCOMPARE(m_screen->windowTitle(), QStringLiteral("Orv Vestral Number  v1.95"));

    // The drawn index must lie in 0..3, which matches the four appeal texts checked just below.
    const int drawn = m_screen->appealIndex();
    QVERIFY2(drawn >= 0 && drawn <= 3, qPrintable(QString::number(drawn)));
    const QString appeal = Child<QLabel>("Label2")->text();
    QCOMPARE(appeal, frmExitScreen::AppealTexts().at(drawn));
    QCOMPARE(frmExitScreen::AppealTexts().size(), 4);

    // Back shows the screen and hides it again; the next show reuses the
    // loaded screen with its appeal and whatever was typed.
    Field("txtName")->setText(QStringLiteral("Ann"));
    // The screen is moved after hiding, so a later show that centred it again would land away from
    // placed + (40, 30) and fail the position check.
    const QPoint placed = m_screen->pos();
    HideExitScreen();
    QVERIFY(!m_screen->isVisible());
    QCOMPARE(LoadedExitScreen(), m_screen.data());
    m_screen->move(placed + QPoint(40, 30));
    // Three further shows each have to reuse the same object, appeal, typed name and position.
    for (int i = 0; i < 3; ++i) {
        ShowExitScreen();
        QCOMPARE(LoadedExitScreen(), m_screen.data());
        QVERIFY(m_screen->isVisible());
        QCOMPARE(m_screen->appealIndex(), drawn);
        QCOMPARE(Child<QLabel>("Label2")->text(), appeal);
        QCOMPARE(Field("txtName")->text(), QStringLiteral("Ann"));
        QCOMPARE(m_screen->pos(), placed + QPoint(40, 30)); // centred at the first show only
    }
}

void tst_ExitScreen::drawsEveryAppealOverManyRuns()
{
    // Each load seeds from the timer and draws again, so over many runs all
    // four appeals turn up.
    QSet<int> drawn;
    // Loads stop as soon as all four appeals have appeared. The cap of 200 only bounds the loop;
    // if an appeal never turns up, the final compare fails.
    for (int run = 0; run < 200 && drawn.size() < 4; ++run) {
        QVERIFY(Load());
        QCOMPARE(Child<QLabel>("Label2")->text(), frmExitScreen::AppealTexts().at(m_screen->appealIndex()));
        drawn.insert(m_screen->appealIndex());
        // Each screen is destroyed, so the next Load builds a new one and draws its appeal again.
        DestroyAllWindows();
    }
    QCOMPARE(drawn, QSet<int>({0, 1, 2, 3}));
}

void tst_ExitScreen::staysOnTopAndTakesTheKeyboard()
{
    // A plain window holds the activation first, so the test can see the activation move from it
    // to the screen.
    QWidget closing;
    closing.setWindowTitle(QStringLiteral("the window being closed"));
    closing.show();
    closing.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&closing));

    // Showing the screen activates it, so that Space or Alt+F4 reach it and
    // not another program, also where the window manager does not hand the
    // focus to a new topmost window by itself.
    QVERIFY(Load());
    QVERIFY(m_screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The offscreen platform activates every window shown; on a desktop this
    // attribute keeps the window manager from doing so.
    QVERIFY(!m_screen->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
    QVERIFY(!m_screen->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_screen->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(m_screen->size(), QSize(741, 315)); // 11115 x 4725 twips

    // The screen is hidden and another window takes the activation; the second show has to win the
    // activation back and keep its topmost flag.
    HideExitScreen();
    closing.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&closing));
    ShowExitScreen();
    QVERIFY(m_screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
}

void tst_ExitScreen::backLoadsTheScreenWithoutPuttingItOnScreen()
{
    // This test sets up its own folders, clock and exit-screen hook, because it drives the real
    // input and result windows.
    IsolatedUserFolders folders;
    Clock::SetToday(QDate(2026, 12, 12));
    // The hook gives Back in the result window the pair of functions to call; it is cleared again
    // at the end.
    ExitScreenHook::Install(&ShowExitScreen, &HideExitScreen);

    auto *input = new frmMain;
    input->show();
    input->findChild<QLineEdit *>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("JOHN"));
    input->findChild<QLineEdit *>(QStringLiteral("txtLastName"))->setText(QStringLiteral("SMITH"));
    // The input window returns no pointer to the result window it opens, so the top-level widgets
    // are scanned and the last match is kept.
    input->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    frmVestralNo *result = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<frmVestralNo *>(top))
            result = candidate;
    }
    QVERIFY(result);

    // Back shows the exit screen and hides it again: it is loaded, with its
    // appeal drawn, but no window for it ever reached the screen, neither at
    // the first Back, which loads it, nor at the later ones.
    result->findChild<QPushButton *>(QStringLiteral("cmdback"))->click();
    m_screen = LoadedExitScreen();
    QVERIFY(m_screen);
    QVERIFY(!m_screen->isVisible());
    // A null windowHandle means the widget never got a platform window, so it was never shown on
    // screen.
    QVERIFY(!m_screen->windowHandle());
    QVERIFY(input->isVisible());
    const int appeal = m_screen->appealIndex();
    // Rounds are numbered 2 and 3 because the first Back already happened above; the number only
    // appears in the failure message.
    for (int round = 2; round <= 3; ++round) {
        input->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
        QVERIFY(!input->isVisible());
        result = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Only a visible result window is taken, so a hidden one from an earlier round cannot
            // be picked.
            if (auto *candidate = qobject_cast<frmVestralNo *>(top); candidate && candidate->isVisible())
                result = candidate;
        }
        QVERIFY(result);
        result->findChild<QPushButton *>(QStringLiteral("cmdback"))->click();
        QCOMPARE(LoadedExitScreen(), m_screen.data());
        QVERIFY2(!m_screen->windowHandle(), qPrintable(QStringLiteral("Back number %1").arg(round)));
        QVERIFY(input->isVisible());
    }

    // Closing the input window shows the loaded screen for real.
    QVERIFY(input->close());
    QVERIFY(m_screen->isVisible());
    QVERIFY(m_screen->windowHandle());
    QCOMPARE(m_screen->appealIndex(), appeal);

    ExitScreenHook::Install({}, {});
    Clock::SetToday(std::nullopt);
}

void tst_ExitScreen::tabOrderFollowsTheDesign()
{
    QVERIFY(LoadActive());
    // Focus starts on cmdClose, the last entry, so eight Tabs go once round the whole order and
    // the first lands on Check1.
    Child<QPushButton>("cmdClose")->setFocus(Qt::OtherFocusReason);

    const QStringList expected = {QStringLiteral("Check1"),   QStringLiteral("txtName"),
                                  QStringLiteral("cmdSubmit"), QStringLiteral("txtEmail"),
                                  QStringLiteral("txtFriendEmail"), QStringLiteral("txtFriendName"),
                                  QStringLiteral("txtMessage"), QStringLiteral("cmdClose")};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // An empty name is recorded if focus ever leaves the screen, which makes the list
        // comparison fail clearly.
        visited.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(visited, expected);

    // Tabbing through the form empties each placeholder on the way in and
    // puts it back on the way out; the message keeps its line break.
    QCOMPARE(Field("txtName")->text(), QStringLiteral("Your Name"));
    QCOMPARE(Field("txtEmail")->text(), QStringLiteral("Your Email Address"));
    QCOMPARE(Field("txtFriendEmail")->text(), QStringLiteral("Friend's Email Address"));
    QCOMPARE(Field("txtFriendName")->text(), QStringLiteral("Friend's Name"));
    QCOMPARE(m_screen->MessageText(), QStringLiteral("Your Message\r\n"));
}

// Rows show the rules. A placeholder is emptied only if it matches the field's own placeholder
// exactly in case, after outer spaces are trimmed. A tab is not trimmed, and "Your Message"
// followed by CR LF is not treated as the placeholder.
void tst_ExitScreen::focusInEmptiesPlaceholder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name placeholder") << "txtName" << "Your Name" << "";
    QTest::newRow("e-mail placeholder within blanks") << "txtEmail" << "  Your Email Address   " << "";
    QTest::newRow("friend's name placeholder") << "txtFriendName" << "Friend's Name" << "";
    QTest::newRow("friend's e-mail placeholder") << "txtFriendEmail" << "Friend's Email Address" << "";
    QTest::newRow("message placeholder") << "txtMessage" << "Your Message" << "";
    QTest::newRow("message as loaded keeps its CR LF") << "txtMessage" << "Your Message\r\n"
                                                       << "Your Message\r\n";
    QTest::newRow("placeholder in another case") << "txtName" << "your name" << "your name";
    QTest::newRow("placeholder with a tab") << "txtName" << "Your Name\t" << "Your Name\t";
    QTest::newRow("another field's placeholder") << "txtFriendName" << "Your Name" << "Your Name";
    QTest::newRow("typed text") << "txtEmail" << "ann@mail.example" << "ann@mail.example";
}

void tst_ExitScreen::focusInEmptiesPlaceholder()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QVERIFY(LoadActive());
    // Focus is parked on cmdClose first, so focusing the field is a real change of focus.
    Child<QPushButton>("cmdClose")->setFocus(Qt::OtherFocusReason);
    SetTextOf(field, text);

    // Child<QWidget> is used because the field may be txtMessage; TabFocusReason imitates arriving
    // by Tab.
    Child<QWidget>(qPrintable(field))->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget()->objectName(), field);
    QCOMPARE(TextOf(field), expected);
}

// Rows show the rules. Empty or space-only text gets the placeholder back, while a tab or a CR LF
// counts as content. Typed text stays as it is, outer blanks included.
void tst_ExitScreen::focusOutRestoresPlaceholder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("name emptied") << "txtName" << "" << "Your Name";
    QTest::newRow("e-mail of blanks") << "txtEmail" << "    " << "Your Email Address";
    QTest::newRow("friend's name emptied") << "txtFriendName" << "" << "Friend's Name";
    QTest::newRow("friend's e-mail emptied") << "txtFriendEmail" << "" << "Friend's Email Address";
    QTest::newRow("message emptied") << "txtMessage" << "" << "Your Message";
    QTest::newRow("a tab is not empty") << "txtFriendName" << "\t" << "\t";
    QTest::newRow("a line break is not empty") << "txtMessage" << "\r\n" << "\r\n";
    QTest::newRow("typed name") << "txtName" << " Ann " << " Ann ";
}

void tst_ExitScreen::focusOutRestoresPlaceholder()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QVERIFY(LoadActive());
    // The field is entered first, which empties its placeholder, and only then given the row's
    // text, so leaving it judges exactly that text.
    Child<QWidget>(qPrintable(field))->setFocus(Qt::TabFocusReason);
    SetTextOf(field, text);

    // Leaving for the Refer button, as a click on it does.
    Child<QPushButton>("cmdSubmit")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), Child<QPushButton>("cmdSubmit"));
    QCOMPARE(TextOf(field), expected);
}

void tst_ExitScreen::windowActivationLeavesFieldsAlone()
{
    QVERIFY(LoadActive());
    QLineEdit *name = Field("txtName");
    // Entering the field empties its placeholder, so the field is empty from here on.
    name->setFocus(Qt::MouseFocusReason);
    QCOMPARE(name->text(), QString());

    // A message box or another program taking the activation is no move
    // between fields: the emptied field stays empty.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(name->text(), QString());

    // Coming back is no move either: a placeholder in the focused field stays.
    name->setText(QStringLiteral("Your Name"));
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen));
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QStringLiteral("Your Name"));
}

// refusals counts the spaces typed into an e-mail field: "ann @mail.example" has one, and " bob@
// mail.example " has a leading, an inner and a trailing one, which makes three. Each refused space
// is dropped from the text, and names accept spaces.
void tst_ExitScreen::typedBlankRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("refusals");

    QTest::newRow("blank in e-mail") << "txtEmail" << "ann @mail.example" << "ann@mail.example" << 1;
    QTest::newRow("blanks in friend's e-mail") << "txtFriendEmail" << " bob@ mail.example " << "bob@mail.example"
                                               << 3;
    QTest::newRow("names take blanks") << "txtName" << "Ann Lee" << "Ann Lee" << 0;
    QTest::newRow("friend's name takes blanks") << "txtFriendName" << "Bob Smith" << "Bob Smith" << 0;
}

void tst_ExitScreen::typedBlankRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(int, refusals);

    QVERIFY(LoadActive());
    QLineEdit *edit = Field(field);
    edit->setFocus(Qt::MouseFocusReason);
    // One Ok answer is queued for each expected refusal before typing starts.
    for (int i = 0; i < refusals; ++i)
        m_boxes->Expect(MsgBox::Answer::Ok);

    // keyClicks sends a key press and release for each character, so the blank filter sees every
    // space on its own.
    QTest::keyClicks(edit, typed);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(m_boxes->records().size(), refusals);
    for (const MsgBox::Record &box : m_boxes->records()) {
        QCOMPARE(box.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(box.icon, MsgBox::Icon::Critical);
        QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
        QCOMPARE(box.title, AppInfo::kAppTitle);
        QCOMPARE(box.owner, edit->window());
    }
    // After each refusal box, focus has to come back to the same field.
    QCOMPARE(QApplication::focusWidget(), edit);
}

void tst_ExitScreen::pastedBlankStays_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("e-mail") << "txtEmail";
    QTest::newRow("friend's e-mail") << "txtFriendEmail";
}

void tst_ExitScreen::pastedBlankStays()
{
    QFETCH(QString, field);

    QVERIFY(LoadActive());
    QLineEdit *edit = Field(field);
    edit->setFocus(Qt::MouseFocusReason);
    // Pasting puts the blank in without any refusal box; the test only measures the paste path.
    QApplication::clipboard()->setText(QStringLiteral("ann lee@mail.example"));
    // If the clipboard does not return what was set, the platform cannot paste, so the test is
    // skipped rather than failed.
    if (QApplication::clipboard()->text() != QLatin1String("ann lee@mail.example"))
        QSKIP("This platform has no clipboard");

    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit->text(), QStringLiteral("ann lee@mail.example"));
    QVERIFY(m_boxes->records().isEmpty());
}

// Rows show how a press is judged. Equal addresses are refused first, even without @, after blanks
// are trimmed, and an empty pair also counts as equal. Next each address needs an @ and a dot, and
// addresses are judged before any name or message. Only then come the name, the message and the
// friend's name. Addresses that differ only in case count as distinct.
void tst_ExitScreen::refusedReferral_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("refusal");

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString yourMessage = QStringLiteral("Your Message\r\n");

    QTest::newRow("all fields unchanged")
        << "Your Name" << "Your Email Address" << yourMessage << "Friend's Name" << "Friend's Email Address"
        << proper;
    QTest::newRow("same address twice")
        << "Ann" << "ann@mail.example" << yourMessage << "Bob" << "ann@mail.example" << distinct;
    QTest::newRow("same address twice, without @") << "Ann" << "annmail" << yourMessage << "Bob" << "annmail"
                                                   << distinct;
    QTest::newRow("same address once trimmed")
        << "Ann" << "  ann@mail.example" << yourMessage << "Bob" << "ann@mail.example   " << distinct;
    QTest::newRow("both left empty") << "Ann" << "" << yourMessage << "Bob" << "" << distinct;
    QTest::newRow("sender without @")
        << "Ann" << "ann.mail.example" << yourMessage << "Bob" << "bob@mail.example" << proper;
    QTest::newRow("friend without @")
        << "Ann" << "ann@mail.example" << yourMessage << "Bob" << "bob.mail.example" << proper;
    QTest::newRow("sender without dot") << "Ann" << "ann@mail" << yourMessage << "Bob" << "bob@mail.example"
                                        << proper;
    QTest::newRow("friend without dot") << "Ann" << "ann@mail.example" << yourMessage << "Bob" << "bob@mail"
                                        << proper;
    QTest::newRow("address checks before names")
        << "" << "ann@mail.example" << "" << "" << "bob@mail" << proper;
    QTest::newRow("name left at its placeholder")
        << "Your Name" << "ann@mail.example" << yourMessage << "Bob" << "bob@mail.example"
        << "Please Enter Your Name";
    QTest::newRow("case-only difference is distinct, then the name")
        << "Your Name" << "Ann@Mail.example" << yourMessage << "Bob" << "ann@mail.example"
        << "Please Enter Your Name";
    QTest::newRow("name of blanks") << "   " << "ann@mail.example" << yourMessage << "Bob" << "bob@mail.example"
                                    << "Please Enter Your Name";
    QTest::newRow("message emptied") << "Ann" << "ann@mail.example" << "" << "Bob" << "bob@mail.example"
                                     << "Please Enter Your Message";
    QTest::newRow("message is its placeholder without CR LF")
        << "Ann" << "ann@mail.example" << " Your Message  " << "Bob" << "bob@mail.example"
        << "Please Enter Your Message";
    QTest::newRow("friend's name left at its placeholder")
        << "Ann" << "ann@mail.example" << yourMessage << "Friend's Name" << "bob@mail.example"
        << "Please Enter Your Friend's Name";
    QTest::newRow("friend's name emptied") << "Ann" << "ann@mail.example" << yourMessage << "" << "bob@mail.example"
                                           << "Please Enter Your Friend's Name";
}

void tst_ExitScreen::refusedReferral()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, refusal);

    // Texts go in through SetTextOf without focus moves, so no placeholder logic changes them
    // before the press.
    QVERIFY(LoadActive());
    const QStringList fields = {QStringLiteral("txtName"), QStringLiteral("txtEmail"), QStringLiteral("txtMessage"),
                                QStringLiteral("txtFriendName"), QStringLiteral("txtFriendEmail")};
    const QStringList typed = {name, email, message, friendName, friendEmail};
    for (int i = 0; i < fields.size(); ++i)
        SetTextOf(fields.at(i), typed.at(i));
    QPushButton *refer = Child<QPushButton>("cmdSubmit");
    // Refer gets focus as a mouse click would give it; after the refusal box, focus has to return
    // to it.
    refer->setFocus(Qt::MouseFocusReason);
    // An earlier address is planted in the record, so the test can show that a refused press
    // leaves it alone.
    modTellAFriend::Referral().address = kEarlierAddress;
    m_boxes->Expect(MsgBox::Answer::Ok);

    refer->click();

    QCOMPARE(m_boxes->records().size(), 1);
    const MsgBox::Record &box = m_boxes->records().first();
    QCOMPARE(box.text, refusal);
    QCOMPARE(box.icon, MsgBox::Icon::Critical);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    QCOMPARE(box.title, AppInfo::kAppTitle);
    QCOMPARE(box.owner, refer->window());
    // A refused press opens no page.
    QVERIFY(m_pages->urls().isEmpty());

    // The screen keeps exactly what was entered; nothing is trimmed in the fields themselves.
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(TextOf(fields.at(i)), typed.at(i));
    QCOMPARE(QApplication::focusWidget(), refer);
    QVERIFY(m_screen->isVisible());

    // The five values are refreshed even so; the address is not.
    const modTellAFriend::ReferralData &record = modTellAFriend::Referral();
    QCOMPARE(record.address, kEarlierAddress);
    // The record takes the five values trimmed of blanks even when the press is refused.
    QCOMPARE(QStringList({record.senderName, record.senderEmail, record.message, record.friendName,
                          record.friendEmail}),
             QStringList({Text::TrimBlanks(name), Text::TrimBlanks(email),
                          Text::TrimBlanks(message), Text::TrimBlanks(friendName),
                          Text::TrimBlanks(friendEmail)}));
}

// Rows cover characters that delimit or escape a query (&, #, +, =, %, ?), letters beyond ASCII,
// and trimming of spaces only at the ends ("\tBob " becomes "\tBob"). They also cover placeholders
// in another case and a pasted blank, all of which pass.
void tst_ExitScreen::completeReferral_data()
{
    QTest::addColumn<QStringList>("typed");    // name, e-mail, message, friend's name, friend's e-mail
    QTest::addColumn<QStringList>("expected"); // taf1 to taf5

    QTest::newRow("message left as loaded")
        << QStringList{"Ann", "ann@mail.example", "Your Message\r\n", "Bob", "bob@mail.example"}
        << QStringList{"Ann", "ann@mail.example", "Your Message\r\n", "Bob", "bob@mail.example"};
    QTest::newRow("query delimiters and escapes")
        << QStringList{"Tom & Jerry #1", "a+b=c@mail.example", "50% off?\r\nx=1&taf6=elsewhere#top",
                       "100%41 + 1", "%41@mail.example"}
        << QStringList{"Tom & Jerry #1", "a+b=c@mail.example", "50% off?\r\nx=1&taf6=elsewhere#top",
                       "100%41 + 1", "%41@mail.example"};
    QTest::newRow("letters beyond ASCII")
        << QStringList{"Zoë Ångström", "zoë@mail.example", "Grüße,\r\nχαίρετε", "Łukasz", "łukasz@mail.example"}
        << QStringList{"Zoë Ångström", "zoë@mail.example", "Grüße,\r\nχαίρετε", "Łukasz", "łukasz@mail.example"};
    QTest::newRow("blanks trimmed at the ends only")
        << QStringList{"  Ann  Lee ", " ann@mail.example", "  Hi  \r\n  there  ", "\tBob ",
                       "bob@mail.example   "}
        << QStringList{"Ann  Lee", "ann@mail.example", "Hi  \r\n  there", "\tBob", "bob@mail.example"};
    QTest::newRow("placeholders typed in another case")
        << QStringList{"your name", "ann@mail.example", "your message", "friend's name", "bob@mail.example"}
        << QStringList{"your name", "ann@mail.example", "your message", "friend's name", "bob@mail.example"};
    QTest::newRow("pasted blank in an e-mail")
        << QStringList{"Ann", "ann lee@mail.example", "Hello", "Bob", "bob@mail.example"}
        << QStringList{"Ann", "ann lee@mail.example", "Hello", "Bob", "bob@mail.example"};
}

void tst_ExitScreen::completeReferral()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    QVERIFY(LoadActive());
    const QStringList fields = {QStringLiteral("txtName"), QStringLiteral("txtEmail"), QStringLiteral("txtMessage"),
                                QStringLiteral("txtFriendName"), QStringLiteral("txtFriendEmail")};
    // The texts are written directly, which is how the pasted-blank row gets a space into an
    // e-mail field.
    for (int i = 0; i < fields.size(); ++i)
        SetTextOf(fields.at(i), typed.at(i));

    Child<QPushButton>("cmdSubmit")->click();

    QVERIFY(m_boxes->records().isEmpty());
    QCOMPARE(m_pages->urls().size(), 1);
    const QUrl url = m_pages->urls().first();
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    // The referral goes to the main site's host, the same host Check1 shows.
    QCOMPARE(url.host(), modHelp::kMainSiteHost);
    QCOMPARE(url.path(), QStringLiteral("/kelda-refer-a-friend.php"));
    // A fragment would mean a "#" from the values had escaped encoding and cut the query short.
    QVERIFY(!url.hasFragment());
    // ServerQuery and ExpectedReferralQuery compare the full query, taf1 to taf5 plus the program
    // page.
    QCOMPARE(ServerQuery(url), ExpectedReferralQuery(expected.at(0), expected.at(1), expected.at(2),
                                                     expected.at(3), expected.at(4), kProgramPage));
    // taf3 is decoded on its own to show that the message's CR LF and delimiters come back
    // unchanged.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), expected.at(2));

    // The record keeps what was sent; the screen stays as it was.
    const modTellAFriend::ReferralData &record = modTellAFriend::Referral();
    // The record keeps the address actually opened, together with the trimmed values.
    QCOMPARE(record.address, m_pages->addresses().first());
    QCOMPARE(QStringList({record.senderName, record.senderEmail, record.message, record.friendName,
                          record.friendEmail}),
             expected);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(TextOf(fields.at(i)), typed.at(i));
    QVERIFY(m_screen->isVisible());

    // Each press opens the page again.
    Child<QPushButton>("cmdSubmit")->click();
    // A second press opens an identical address, so pressing again re-sends the referral rather
    // than being ignored.
    QCOMPARE(m_pages->urls().size(), 2);
    QCOMPARE(m_pages->urls().at(1), url);
}

void tst_ExitScreen::check1NeverStaysDown()
{
    QVERIFY(LoadActive());
    // Check1 is a checkable push button that opens the main site. Each activation has to leave it
    // unchecked, so it never stays down.
    auto *check1 = Child<QPushButton>("Check1");
    QVERIFY(check1->isCheckable());
    QVERIFY(check1->text().contains(modHelp::kMainSiteHost));

    for (int click = 1; click <= 3; ++click) {
        QTest::mouseClick(check1, Qt::LeftButton);
        QVERIFY(!check1->isChecked());
        QCOMPARE(m_pages->urls().size(), click);
    }
    check1->setFocus(Qt::TabFocusReason);
    // Space on the focused button opens the page too, so three clicks plus Space make four
    // addresses.
    QTest::keyClick(check1, Qt::Key_Space);
    QVERIFY(!check1->isChecked());

    QCOMPARE(m_pages->addresses(), QStringList(4, QStringLiteral("http://www.orvforum.example")));
}

void tst_ExitScreen::catalogueLink()
{
    QVERIFY(Load());
    auto *link = Child<QLabel>("lblGoToHome");
    QVERIFY(link->font().underline());

    // A click as the screen appears is the rest of a double click meant for
    // the window that went away: no page.
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(m_pages->addresses().isEmpty());

    // Two quick clicks on one spot are one double click: one page.
    WaitPastDoubleClick();
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_pages->addresses(), QStringList{modHelp::kCataloguePageAddress});

    // Once the interval has passed again, a single click opens the page a second time.
    WaitPastDoubleClick();
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_pages->addresses(), QStringList(2, modHelp::kCataloguePageAddress));
}

void tst_ExitScreen::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void tst_ExitScreen::exitEndsTheProgram()
{
    QFETCH(bool, byButton);

    // The input window, closed already but still loaded, and the screen.
    auto *input = new QWidget;
    QPointer<QWidget> inputWindow = input;
    modHelp::RegisterLoadedWindow(input);
    QVERIFY(Load());
    // A typed name makes sure that leaving the screen with unsent entries raises no box and opens
    // no page.
    Field("txtName")->setText(QStringLiteral("Ann"));

    if (byButton)
        QTest::mouseClick(Child<QPushButton>("cmdClose"), Qt::LeftButton);
    else
        QVERIFY(m_screen->close());

    QVERIFY(modHelp::ProgramEnding());
    // The deletions may come from the event loop, so QTRY_VERIFY waits for both guarded pointers
    // to turn null.
    QTRY_VERIFY(!m_screen);
    QTRY_VERIFY(!inputWindow);
    QVERIFY(!LoadedExitScreen());
    QVERIFY(m_boxes->records().isEmpty());
    QVERIFY(m_pages->urls().isEmpty());

    // Nothing comes back once the end has begun.
    ShowExitScreen();
    QVERIFY(!LoadedExitScreen());
}

// QTEST_MAIN creates the application object and runs every private slot in order. The .moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_ExitScreen)
#include "tst_exitscreen.moc"
