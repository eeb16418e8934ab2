// The program started on a desktop of one language, as Startup does it:
// the catalogue chosen from the desktop's languages, and the windows' fixed
// left-to-right design kept even where the desktop writes right to left.
//
// CTest runs this once per desktop locale; ORV_EXPECTED_LANGUAGE names the
// catalogue that locale must choose (empty for English).
#include "allwindows.h"

#include "services/clock.h"
#include "services/look.h"
#include "services/translations.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <memory>

class TestDesktopLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void choosesTheDesktopsLanguage();
    void windowsKeepTheirDesignedLayout();

private:
    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
};

void TestDesktopLanguage::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    Clock::SetToday(QDate(2024, 3, 15));
}

void TestDesktopLanguage::cleanup()
{
    DestroyAllWindows();
}

void TestDesktopLanguage::choosesTheDesktopsLanguage()
{
    QVERIFY2(qEnvironmentVariableIsSet("ORV_EXPECTED_LANGUAGE"), "run by CTest with the desktop's locale");
    const QString expected = qEnvironmentVariable("ORV_EXPECTED_LANGUAGE");
    QCOMPARE(Translations::InstallSystemLanguage(), expected);
    QCOMPARE(Translations::InstalledLanguage(), expected);
}

void TestDesktopLanguage::windowsKeepTheirDesignedLayout()
{
    if (qEnvironmentVariable("ORV_EXPECT_RIGHT_TO_LEFT") == QLatin1String("1"))
        QCOMPARE(QLocale::system().textDirection(), Qt::RightToLeft);
    Translations::InstallSystemLanguage();
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

    // Every control inside its frame, no text cut off.
    const QStringList faults = OverflowsInEveryWindow();
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), "texts that do not fit are listed above");

    for (QWidget *window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isRightToLeft(), qPrintable(window->objectName()));
        for (const QWidget *control : window->findChildren<QWidget *>())
            QVERIFY2(!control->isRightToLeft(), qPrintable(control->objectName()));
    }
    // Next keeps its designed place at the right of the birth-date frame.
    int inputWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *input = qobject_cast<frmMain *>(window)) {
            ++inputWindows;
            QCOMPARE(input->findChild<QPushButton *>(QStringLiteral("cmdNext"))->geometry(),
                     Look::TwipsRect(3960, 210, 1965, 315));
        }
    }
    QCOMPARE(inputWindows, 1);
}

QTEST_MAIN(TestDesktopLanguage)
#include "tst_desktoplanguage.moc"
