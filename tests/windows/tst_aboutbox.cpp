// The about box: a modal window, its texts and look, OK with
// Enter and Esc, and its two links.
#include "windowtestsupport.h"

#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "support/testsupport.h"
#include "windows/result/frmabout.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <memory>

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndTexts();
    void nothingIsClipped();
    void okClosesTheBox_data();
    void okClosesTheBox();
    void links_data();
    void links();

private:
    // Fixtures rebuilt before each test by init and dropped by cleanup. m_boxes holds scripted
    // answers for message boxes, and m_urls collects the addresses the box asks to open, which
    // links checks.
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
};

void TestAboutBox::initTestCase()
{
    // The about box can be the only window open, and closing it must not end the test application.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestAboutBox::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    // Every test runs with the same fixed date.
    Clock::SetToday(QDate(2024, 3, 15));
}

void TestAboutBox::cleanup()
{
    // Windows go first, while the fixtures they may use still exist; the fixtures are then dropped
    // in the reverse of the order init made them.
    DestroyAllWindows();
    Clock::SetToday(std::nullopt);
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
}

void TestAboutBox::windowAndTexts()
{
    // Built without a parent and never shown: these checks need only the widget's own settings.
    frmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Orv Vestral Number  v1.95"));
    QVERIFY(!about.parentWidget());
    QVERIFY(about.isModal());
    QCOMPARE(about.windowType(), Qt::Dialog);
    // The size is given in twips and converted by Look. The equal minimum and maximum on the next
    // line keep it from being resized.
    QCOMPARE(about.size(), Look::TwipsSize(6825, 3705));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!about.windowIcon().isNull());
    QCOMPARE(about.palette().color(QPalette::Window), QColor(124, 165, 231));

    // Reads a label's text by its object name.
    const auto text = [&about](const char *name) { return Control<QLabel>(&about, name)->text(); };
    QCOMPARE(text("Label2"), QStringLiteral("Orv Vestral Number  v1.95"));
    QCOMPARE(text("Label3"), QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                                            "money online. Get this software fully branded for your website. "));
    // Only the two ends of the long description are checked, not its whole text.
    QVERIFY(text("Label1").startsWith(QStringLiteral("Orv Vestral Number Software helps you to realize more")));
    QVERIFY(text("Label1").endsWith(QStringLiteral("your ability to think logically.")));
    QCOMPARE(text("lblHomePage"), QStringLiteral("Click here to visit ") + modHelp::kMainSiteHost);
    QCOMPARE(text("lblCobrand"), QStringLiteral("Click here for more details."));

    const QFont caption = Control<QLabel>(&about, "Label2")->font();
    QVERIFY(caption.bold());
    // QCOMPARE on doubles allows for rounding, so 9.75 points matches even if the font stores it
    // slightly off.
    QCOMPARE(caption.pointSizeF(), 9.75);
    QVERIFY(Control<QLabel>(&about, "Label3")->font().bold());
    QVERIFY(Control<QLabel>(&about, "lblHomePage")->font().underline());
    QVERIFY(Control<QLabel>(&about, "lblCobrand")->font().underline());
    // A shape of Qt::BitmapCursor means a cursor made from an image, not one of Qt's standard
    // shapes.
    QCOMPARE(Control<QLabel>(&about, "lblHomePage")->cursor().shape(), Qt::BitmapCursor);

    const QPixmap picture = Control<QLabel>(&about, "Picture1")->pixmap();
    QCOMPARE(picture.size(), QSize(32, 32));

    // Line1 runs white across the whole window, 2 pixels thick, above the
    // button row.
    auto *line = Control<QWidget>(&about, "Line1");
    // Left at or before 0 and right at or past the last pixel column: the line may overhang the
    // window but leaves no gap at either side.
    QVERIFY(line->geometry().left() <= 0);
    QVERIFY(line->geometry().right() >= about.width() - 1);
    QCOMPARE(line->height(), 2);
    QCOMPARE(line->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(line->geometry().bottom() < Control<QWidget>(&about, "cmdOK")->geometry().top());

    auto *cmdOK = Control<QPushButton>(&about, "cmdOK");
    QCOMPARE(cmdOK->text(), QStringLiteral("OK"));
    // As the default button, cmdOK takes Enter even when the focus lies on another control.
    QVERIFY(cmdOK->isDefault());
}

// Wrapped texts must fit their height at their current width. Single-line labels must fit their
// width and end inside the window.
void TestAboutBox::nothingIsClipped()
{
    frmAbout about;
    for (const char *name : {"Label1", "Label3"}) {
        auto *label = Control<QLabel>(&about, name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
    for (const char *name : {"Label2", "lblHomePage", "lblCobrand"}) {
        auto *label = Control<QLabel>(&about, name);
        QVERIFY2(label->sizeHint().width() <= label->width(), name);
        QVERIFY2(label->geometry().right() < about.width(), name);
    }
}

void TestAboutBox::okClosesTheBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    // Enter, keypad Enter and a click on OK accept; Esc and the close box reject.
    QTest::newRow("Enter") << "enter" << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << "keypad enter" << int(QDialog::Accepted);
    QTest::newRow("Esc") << "escape" << int(QDialog::Rejected);
    QTest::newRow("click on OK") << "click" << int(QDialog::Accepted);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
}

void TestAboutBox::okClosesTheBox()
{
    QFETCH(QString, how);
    QFETCH(int, result);

    frmAbout about;
    QPointer<QWidget> modal;
    QString focusAtOpening;
    bool closedByTheKey = false;
    int returned = -1;
    // exec blocks in the first function while the second gets the active modal widget. If it gets
    // none, it returns at once, modal stays null, and the first comparison below fails.
    WithModal([&] { returned = about.exec(); },
              [&](QWidget *active) {
                  modal = active;
                  if (!active)
                      return;
                  QWidget *focus = QApplication::focusWidget();
                  // The focus is recorded before the key, as the box had it when it opened.
                  focusAtOpening = focus ? focus->objectName() : QString();
                  if (how == QLatin1String("enter"))
                      QTest::keyClick(focus, Qt::Key_Return);
                  else if (how == QLatin1String("keypad enter"))
                      QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
                  else if (how == QLatin1String("escape"))
                      QTest::keyClick(focus, Qt::Key_Escape);
                  else if (how == QLatin1String("click"))
                      QTest::mouseClick(Control<QPushButton>(active, "cmdOK"), Qt::LeftButton);
                  else
                      active->close();
                  // Read right after the key or click, so the box must close during that event,
                  // not later.
                  closedByTheKey = !active->isVisible();
              });

    // The modal widget seen must be this very box, not some other window.
    QCOMPARE(modal.data(), static_cast<QWidget *>(&about));
    QCOMPARE(focusAtOpening, QStringLiteral("cmdOK"));
    QVERIFY(closedByTheKey);
    // exec returns Accepted or Rejected according to how the box was closed, as the rows list.
    QCOMPARE(returned, result);
}

void TestAboutBox::links_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address"); // empty: the click does nothing

    // Only the two links open pages; a click on any of the other four controls must open nothing.
    QTest::newRow("home page link") << "lblHomePage" << modHelp::kHomePageAddress;
    QTest::newRow("full-branding link") << "lblCobrand" << modHelp::kFullBrandPageAddress;
    QTest::newRow("description") << "Label1" << QString();
    QTest::newRow("caption") << "Label2" << QString();
    QTest::newRow("full-branding text") << "Label3" << QString();
    QTest::newRow("picture") << "Picture1" << QString();
}

void TestAboutBox::links()
{
    QFETCH(QString, control);
    QFETCH(QString, address);

    frmAbout about;
    bool stillOpen = false;
    WithModal([&] { about.exec(); },
              [&](QWidget *active) {
                  if (!active)
                      return;
                  // Found on the active box by the row's object name.
                  QWidget *target = Control<QWidget>(active, control.toLatin1().constData());
                  // Lets any earlier double-click interval run out, so this click counts as a
                  // single one.
                  WaitPastDoubleClick();
                  QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
                  // True only while the box is still shown and is still the application's active
                  // modal widget after the click.
                  stillOpen = active->isVisible() && QApplication::activeModalWidget() == active;
              });

    // The box stays open and modal beside the browser.
    QVERIFY(stillOpen);
    // An empty address means no URL at all; otherwise there must be exactly one, equal to the
    // row's address.
    if (address.isEmpty()) {
        QVERIFY(m_urls->urls().isEmpty());
    } else {
        QCOMPARE(m_urls->urls().size(), 1);
        QCOMPARE(m_urls->urls().first(), QUrl(address));
    }
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
