// What a screen reader and a keyboard user get from every window: a name
// and a description for each input, button, link label and the result text,
// and the access keys of the buttons.
#include "app/frmexitscreen.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/look.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmabout.h"
#include "windows/result/frmvestralno.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void accessKeys_data();
    void accessKeys();

private:
    QWidget *OpenWindow(const QString &which);

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
};

void TestAccessibility::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    Clock::SetToday(QDate(2026, 12, 12));
    ExitScreenHook::Install(&ShowExitScreen, &HideExitScreen);
}

void TestAccessibility::cleanup()
{
    ExitScreenHook::Install({}, {});
    DestroyAllWindows();
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
    Clock::SetToday(std::nullopt);
}

QWidget *TestAccessibility::OpenWindow(const QString &which)
{
    QWidget *window = nullptr;
    if (which == QLatin1String("input")) {
        window = new frmMain;
    } else if (which == QLatin1String("result")) {
        auto *input = new frmMain;
        input->findChild<QLineEdit *>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("JOHN"));
        input->findChild<QLineEdit *>(QStringLiteral("txtLastName"))->setText(QStringLiteral("SMITH"));
        input->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmVestralNo *>(top))
                window = top;
        }
    } else if (which == QLatin1String("about")) {
        window = new frmAbout;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    } else {
        ShowExitScreen();
        window = LoadedExitScreen();
    }
    if (!window)
        qFatal("No %s window", qPrintable(which));
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("The %s window did not become active", qPrintable(which));
    return window;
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
    QWidget *top = OpenWindow(window);

    QList<QWidget *> controls;
    for (QWidget *child : top->findChildren<QWidget *>()) {
        if (child->objectName().startsWith(QLatin1String("qt_")))
            continue; // Qt's own helpers, such as the menu bar's overflow button
        if (qobject_cast<QLineEdit *>(child) && qobject_cast<QComboBox *>(child->parentWidget()))
            continue; // a list's own line editor, if any
        if (qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child)
            || qobject_cast<QAbstractButton *>(child) || qobject_cast<QPlainTextEdit *>(child)
            || qobject_cast<Look::LinkLabel *>(child))
            controls.append(child);
    }
    QVERIFY(!controls.isEmpty());

    for (QWidget *control : controls) {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(spoken, qPrintable(control->objectName()));
        const QString name = spoken->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName() + QStringLiteral(" has no name")));
        // Access-key ampersands are not read aloud.
        QVERIFY2(!name.contains(QLatin1Char('&')) || name.contains(QStringLiteral(" & ")),
                 qPrintable(control->objectName() + QStringLiteral(": ") + name));
        QVERIFY2(!control->accessibleDescription().trimmed().isEmpty(),
                 qPrintable(control->objectName() + QStringLiteral(" has no description")));
    }
}

void TestAccessibility::accessKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");

    QTest::newRow("input window, Alt+N: Next") << "input" << int(Qt::Key_N) << "message: Please Enter Your First Name";
    QTest::newRow("result window, Alt+B: Back") << "result" << int(Qt::Key_B) << "result window closed";
    QTest::newRow("exit screen, Alt+N: Refer A Friend Now")
        << "exit" << int(Qt::Key_N) << "message: Please Enter Proper Email Address";
    QTest::newRow("exit screen, Alt+X: Exit") << "exit" << int(Qt::Key_X) << "program ending";
}

void TestAccessibility::accessKeys()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, effect);

    QPointer<QWidget> top = OpenWindow(window);
    if (effect.startsWith(QLatin1String("message")))
        m_boxes->Expect(MsgBox::Answer::Ok);

    QTest::keyClick(top.data(), Qt::Key(key), Qt::AltModifier);

    if (effect.startsWith(QLatin1String("message: "))) {
        QTRY_COMPARE(m_boxes->records().size(), 1);
        QCOMPARE(m_boxes->records().first().text, effect.mid(9));
    } else if (effect == QLatin1String("result window closed")) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!top);
    } else {
        QTRY_VERIFY(modHelp::ProgramEnding());
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
