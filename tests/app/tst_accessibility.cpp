// What a screen reader and a keyboard user get from every window: a name
// and a description for each input, button, link label and the result text,
// and the access keys of the buttons.
#include "app/frmexitscreen.h"
#include "designedwindows.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <memory>
#include <tuple>

// Each test opens one designed window through OpenDesignedWindow and checks it as assistive
// software or a keyboard user meets it; init builds fresh fixtures before every test function and
// every data row, and cleanup tears them down again, so no row sees another's boxes, addresses or
// windows.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for the whole run, before any window exists, so every window is built and
    // painted in the program's own style; the pixels grabbed in focusMarkStandsOut depend on it.
    void initTestCase() { Look::InstallProgramStyle(); }
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void accessKeys_data();
    void accessKeys();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void focusMarkStandsOut_data();
    void focusMarkStandsOut();
    void resultIsInTheWindowDescription();
    void dateListsBelongToTheirGroup();

private:
    void VerifyEffect(const QString &effect, const QPointer<QWidget> &top) const;

    // Created in init and reset in cleanup for every row; the unique_ptr makes their lifetime
    // exactly one test.
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
};

void TestAccessibility::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    // A fixed day, so anything reading Clock::Today behaves the same in every run.
    Clock::SetToday(QDate(2026, 12, 12));
    ExitScreenHook::Install(&ShowExitScreen, &HideExitScreen);
}

void TestAccessibility::cleanup()
{
    // The hook goes first and the windows next, while the box script and address recorder still
    // exist; the fixtures then end in the reverse of their making, and the real clock comes back
    // last.
    ExitScreenHook::Install({}, {});
    DestroyAllWindows();
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
    Clock::SetToday(std::nullopt);
}

// Checks what pressing a key or button in `top` did: "message: " and the
// box's text, "result window closed", "window closed", "page opened", or
// otherwise the program ending.
void TestAccessibility::VerifyEffect(const QString &effect, const QPointer<QWidget> &top) const
{
    // "message: " is nine characters, so mid(9) leaves the box text alone, for example "Please
    // Enter Your First Name".
    if (effect.startsWith(QLatin1String("message: "))) {
        // QTRY because the box may be raised from a queued event after the key press returns;
        // exactly one box must have been shown.
        QTRY_COMPARE(m_boxes->records().size(), 1);
        QCOMPARE(m_boxes->records().first().text, effect.mid(9));
    } else if (effect == QLatin1String("result window closed")) {
        // A window closed with deleteLater is only destroyed when deferred deletions run; running
        // them now lets the QPointer turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!top);
    } else if (effect == QLatin1String("window closed")) {
        // The about box is opened with WA_DeleteOnClose turned off, so top stays alive and only
        // its visibility changes.
        QTRY_VERIFY(!top->isVisible());
    } else if (effect == QLatin1String("page opened")) {
        QTRY_COMPARE(m_urls->urls().size(), 1);
        QCOMPARE(m_urls->urls().first().host(), modHelp::kMainSiteHost);
    } else {
        // Every effect text not matched above, such as "program ending", lands here.
        QTRY_VERIFY(modHelp::ProgramEnding());
    }
}

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("input window") << "input";
    QTest::newRow("result window") << "result";
    QTest::newRow("about box") << "about";
    QTest::newRow("exit screen") << "exit";
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(QString, window);
    QWidget *top = OpenDesignedWindow(window);

    QList<QWidget *> controls;
    // findChildren searches the whole tree, so controls inside group boxes are found too.
    for (QWidget *child : top->findChildren<QWidget *>()) {
        if (child->objectName().startsWith(QLatin1String("qt_")))
            continue; // Qt's own helpers, such as the menu bar's overflow button
        // Such an editor belongs to its list, which is checked as a control of its own.
        if (qobject_cast<QLineEdit *>(child) && qobject_cast<QComboBox *>(child->parentWidget()))
            continue; // a list's own line editor, if any
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QAbstractButton *>(child) || qobject_cast<QPlainTextEdit *>(child)
            || qobject_cast<Look::LinkLabel *>(child))
            controls.append(child);
    }
    // Without this a window with no matching controls would pass without checking anything.
    QVERIFY(!controls.isEmpty());

    for (QWidget *control : controls) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(spoken, qPrintable(control->objectName()));
        const QString name = spoken->text(QAccessible::Name);
        // Trimmed, so a name made only of blanks fails as well.
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
        // Access-key ampersands are not read aloud.
        QVERIFY2(!name.contains(QLatin1Char('&')) || name.contains(QStringLiteral(" & ")),
                 qPrintable(control->objectName() + QStringLiteral(": ") + name));
        // Read from the widget's own property, not through the accessible interface like the name.
        QVERIFY2(!control->accessibleDescription().trimmed().isEmpty(),
                 qPrintable(control->objectName() + QStringLiteral(" has no description")));
    }
}

void TestAccessibility::accessKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");

    // The key is kept as an int, since the data column needs a registered type, and cast back to
    // Qt::Key when it is sent; with the empty fields of a new window, Next asks for the first
    // name.
    QTest::newRow("input window, Alt+N: Next") << "input" << int(Qt::Key_N) << "message: Please Enter Your First Name";
    QTest::newRow("result window, Alt+B: Back") << "result" << int(Qt::Key_B) << "result window closed";
    // The exit screen opens with an empty form, so submitting it complains about the email address
    // first.
    QTest::newRow("exit screen, Alt+N: Refer A Friend Now")
        << "exit" << int(Qt::Key_N) << "message: Please Enter Proper Email Address";
    QTest::newRow("exit screen, Alt+X: Exit") << "exit" << int(Qt::Key_X) << "program ending";
}

void TestAccessibility::accessKeys()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, effect);

    QPointer<QWidget> top = OpenDesignedWindow(window);
    // The answer is scripted before the press, so the box that the press raises is answered rather
    // than left waiting.
    if (effect.startsWith(QLatin1String("message")))
        m_boxes->Expect(MsgBox::Answer::Ok);

    // Sent to the top window, not to a button, so the access key itself has to find its button.
    QTest::keyClick(top.data(), Qt::Key(key), Qt::AltModifier);

    VerifyEffect(effect, top);
}

void TestAccessibility::enterPressesFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("effect");

    const QList<std::tuple<const char *, const char *, const char *, const char *>> buttons = {
        {"input window, Next", "input", "cmdNext", "message: Please Enter Your First Name"},
        {"result window, Back", "result", "cmdback", "result window closed"},
        {"about box, OK", "about", "cmdOK", "window closed"},
        {"exit screen, Exit", "exit", "cmdClose", "program ending"},
        {"exit screen, Visit Now", "exit", "Check1", "page opened"},
        {"exit screen, Refer A Friend Now", "exit", "cmdSubmit", "message: Please Enter Proper Email Address"},
    };
    // Each button gives two rows, one per key, with tags such as "input window, Next, keypad
    // Enter".
    for (const auto &[row, window, button, effect] : buttons) {
        QTest::addRow("%s, Return", row) << window << button << effect;
        QTest::addRow("%s, keypad Enter", row) << window << button << effect;
    }
}

void TestAccessibility::enterPressesFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, effect);
    // The rows carry no column for the key, so the tag's ending chooses it.
    const bool keypad = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("keypad Enter"));

    QPointer<QWidget> top = OpenDesignedWindow(window);
    auto *pressed = top->findChild<QPushButton *>(button);
    QVERIFY(pressed);
    // A keyboard reason, so the button shows focus as it would after Tab; QTRY then waits until
    // the focus has actually arrived.
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(pressed->hasFocus());
    if (effect.startsWith(QLatin1String("message")))
        m_boxes->Expect(MsgBox::Answer::Ok);

    // Keypad Enter is sent with KeypadModifier, as a real keypad delivers it.
    if (keypad)
        QTest::keyClick(pressed, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(pressed, Qt::Key_Return);

    VerifyEffect(effect, top);
}

void TestAccessibility::focusMarkStandsOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("input window, Next") << "input" << "cmdNext";
    QTest::newRow("result window, Back") << "result" << "cmdback";
    QTest::newRow("about box, OK") << "about" << "cmdOK";
    QTest::newRow("exit screen, Exit") << "exit" << "cmdClose";
    QTest::newRow("exit screen, Visit Now") << "exit" << "Check1";
    QTest::newRow("exit screen, Refer A Friend Now") << "exit" << "cmdSubmit";
}

void TestAccessibility::focusMarkStandsOut()
{
    QFETCH(QString, window);
    QFETCH(QString, button);

    QWidget *top = OpenDesignedWindow(window);
    auto *focused = top->findChild<QPushButton *>(button);
    QVERIFY(focused);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    const QImage image = focused->grab().toImage();

    // The sRGB relative luminance: each channel is linearised and then weighted; white gives 1.0
    // and black 0.0.
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    // The face just inside the mark, against the mark on all four sides,
    // two pixels deep.
    const int w = image.width();
    const int h = image.height();
    // For a button 80 by 24 pixels, the right edge compares (79, 12) and (78, 12) with the face at
    // (75, 12).
    const QList<std::pair<QPoint, QPoint>> edges = {
        {QPoint(0, h / 2), QPoint(4, h / 2)},         {QPoint(1, h / 2), QPoint(4, h / 2)},
        {QPoint(w - 1, h / 2), QPoint(w - 5, h / 2)}, {QPoint(w - 2, h / 2), QPoint(w - 5, h / 2)},
        {QPoint(w / 2, 0), QPoint(w / 2, 4)},         {QPoint(w / 2, 1), QPoint(w / 2, 4)},
        {QPoint(w / 2, h - 1), QPoint(w / 2, h - 5)}, {QPoint(w / 2, h - 2), QPoint(w / 2, h - 5)},
    };
    for (const auto &[mark, face] : edges) {
        const double a = luminance(image.pixel(mark));
        const double b = luminance(image.pixel(face));
        // Brighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21, and a pair
        // below 3.0 fails.
        const double contrast = (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("mark at (%1, %2) %3 on face %4: %5:1")
                                                 .arg(mark.x())
                                                 .arg(mark.y())
                                                 .arg(QColor(image.pixel(mark)).name(),
                                                      QColor(image.pixel(face)).name())
                                                 .arg(contrast, 0, 'f', 2)));
    }
}

void TestAccessibility::resultIsInTheWindowDescription()
{
    QWidget *result = OpenDesignedWindow(QStringLiteral("result"));
    auto *back = result->findChild<QPushButton *>(QStringLiteral("cmdback"));
    // Back is expected to take the focus by itself when the result window opens.
    QTRY_VERIFY(back->hasFocus());

    const QString header =
        result->findChild<QPlainTextEdit *>(QStringLiteral("txtDisplay"))->document()->firstBlock().text();
    // The first block of the display holds the heading line of the reading.
    QVERIFY(header.startsWith(QLatin1String("Your Vestral Number is: ")));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(result);
    // The description's first line must be the result, so a screen reader speaks it when the
    // window opens.
    const QStringList lines = window->text(QAccessible::Description).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), header);
    // The window's keys are still described after it.
    QVERIFY(lines.size() > 1 && lines.at(1).contains(QLatin1String("Ctrl+S")));
    // Spoken with the focused button too, when a screen reader passes over
    // the window's opening.
    QCOMPARE(back->accessibleDescription().section(QLatin1Char('\n'), 0, 0), header);
    // Reading the descriptions must leave the focus where it was.
    QVERIFY(back->hasFocus());
}

void TestAccessibility::dateListsBelongToTheirGroup()
{
    QWidget *input = OpenDesignedWindow(QStringLiteral("input"));
    for (const char *name : {"cboMonth", "cboDate", "cboYear"}) {
        auto *list = input->findChild<QComboBox *>(QLatin1String(name));
        // The accessible parent of the list, which may differ from its parent widget.
        QAccessibleInterface *group = QAccessible::queryAccessibleInterface(list)->parent();
        QVERIFY2(group, name);
        // It must be the list's own frame, not some further ancestor; a failure names the object
        // that was found.
        QVERIFY2(group->object() == list->parentWidget(),
                 qPrintable(QStringLiteral("%1 is inside %2").arg(QLatin1String(name), group->object()->objectName())));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Date Of Birth"));
        // The group must also list the combo box among its children, so a screen reader can walk
        // from either side.
        QVERIFY(group->indexOfChild(QAccessible::queryAccessibleInterface(list)) >= 0);
    }
}

// QTEST_MAIN makes the application object that fits the widgets linked in and runs every private
// slot in declaration order.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
