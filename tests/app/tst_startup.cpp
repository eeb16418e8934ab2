// Startup() with another copy already holding the lock, and a start that
// runs and ends through EndProgram.
#include "app/singleinstance.h"
#include "app/startup.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/messagebox.h"
#include "services/settings.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedCopySaysSoAndShowsNothing();
    void runEndsThroughEndProgramAndReleasesTheLock();
    void windowsCarryTheDesktopEntryName_data();
    void windowsCarryTheDesktopEntryName();

private:
    QString storeFile() const;
    std::unique_ptr<IsolatedUserFolders> m_folders;
};

void tst_Startup::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    Clock::SetToday(QDate(2026, 12, 12));
}

void tst_Startup::cleanup()
{
    DestroyAllWindows();
    Clock::SetToday(std::nullopt);
    m_folders.reset();
}

QString tst_Startup::storeFile() const
{
    return m_folders->configHome() + QStringLiteral("/tst_startup/tst_startup.conf");
}

void tst_Startup::refusedCopySaysSoAndShowsNothing()
{
    // The running copy, holding the lock in this user's runtime folder.
    SingleInstanceGuard running;
    QVERIFY(running.lockPath().startsWith(m_folders->runtimeDir() + u'/'));
    QVERIFY(running.TryAcquire());
    QVERIFY(running.IsHolding());
    QFile lock(running.lockPath());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    const QByteArray lockBefore = lock.readAll();
    lock.close();

    MessageBoxScript boxes;
    boxes.Expect(MsgBox::Answer::Ok);
    UrlRecorder pages;

    QCOMPARE(Startup(), 0);

    QCOMPARE(boxes.records().size(), 1);
    const MsgBox::Record &box = boxes.records().first();
    QCOMPARE(box.text, QStringLiteral("Application is already running"));
    QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(box.icon, MsgBox::Icon::Information);
    QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
    QVERIFY(!box.owner); // shown before any window

    // No window of its own, no reminder, no page; the run has ended.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(modHelp::LoadedWindows().isEmpty());
    QVERIFY(!QFile::exists(storeFile()));
    QVERIFY(pages.urls().isEmpty());
    QVERIFY(modHelp::ProgramEnding());

    // The running copy keeps its lock as it was.
    QVERIFY(running.IsHolding());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), lockBefore);
}

void tst_Startup::runEndsThroughEndProgramAndReleasesTheLock()
{
    MessageBoxScript boxes; // a first run asks nothing
    QTimer::singleShot(0, [] { modHelp::EndProgram(); });

    QCOMPARE(Startup(), 0);

    QVERIFY(boxes.records().isEmpty());
    // The reminder ran and stored today.
    QVERIFY(QFile::exists(storeFile()));
    QCOMPARE(modHelp::DecodeSetting(modHelp::GetSetting(QStringLiteral("tst_startup"), QStringLiteral("Settings"),
                                                         modHelp::EncodeSetting(QStringLiteral("Duration")))),
             QStringLiteral("2026-12-12"));
    QVERIFY(modHelp::LoadedWindows().isEmpty());

    // The lock went with the run: the next start is not refused.
    SingleInstanceGuard next;
    QVERIFY(next.TryAcquire());
    QVERIFY(next.IsHolding());
}

void tst_Startup::windowsCarryTheDesktopEntryName_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("another copy running: its message box") << true;
    QTest::newRow("a run: its input window") << false;
}

// The window system links a window to its desktop entry by the desktop file
// name (on Wayland the window's app id): set before the first window shows,
// and naming the entry the package installs.
void tst_Startup::windowsCarryTheDesktopEntryName()
{
    QFETCH(bool, refused);
    QGuiApplication::setDesktopFileName(QString());

    SingleInstanceGuard running;
    if (refused)
        QVERIFY(running.TryAcquire());
    QStringList namesWhenShown;
    MsgBox::SetHandler([&namesWhenShown](const MsgBox::Record &) {
        namesWhenShown.append(QGuiApplication::desktopFileName());
        return MsgBox::Answer::Ok;
    });
    if (!refused) {
        QTimer::singleShot(0, [&namesWhenShown] {
            for (const QPointer<QWidget> &window : modHelp::LoadedWindows()) {
                if (window && window->isVisible())
                    namesWhenShown.append(QGuiApplication::desktopFileName());
            }
            modHelp::EndProgram();
        });
    }

    QCOMPARE(Startup(), 0);
    MsgBox::SetHandler({});

    const QString entryId = QStringLiteral("example.orvforum.OrvVestralNumber");
    QCOMPARE(namesWhenShown, QStringList{entryId});
    QVERIFY(QFile::exists(QStringLiteral(ORV_DESKTOP_DIR "/") + entryId + QStringLiteral(".desktop")));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
