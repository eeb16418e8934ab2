// The end of a run: EndProgram closes the loaded windows in creation order,
// once, whatever a window's own unload handling does, and nothing is shown
// afterwards.
#include "services/lifecycle.h"
#include "services/messagebox.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Notes every unload in one shared list, and can misbehave on request.
class RecordingWindow : public QWidget
{
public:
    enum class OnClose { Nothing, EndProgramAgain, Throw, LoadAnother, RefuseToClose };

    RecordingWindow(QString name, QStringList *log, OnClose onClose = OnClose::Nothing)
        : m_log(log)
        , m_onClose(onClose)
    {
        setObjectName(std::move(name));
        modHelp::RegisterLoadedWindow(this);
    }

    RecordingWindow *loaded = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        m_log->append(objectName());
        switch (m_onClose) {
        case OnClose::Nothing:
            break;
        case OnClose::EndProgramAgain:
            modHelp::EndProgram();
            ExitScreenHook::Show();
            break;
        case OnClose::Throw:
            throw std::runtime_error("unload failed");
        case OnClose::LoadAnother:
            loaded = new RecordingWindow(objectName() + QStringLiteral("-child"), m_log);
            loaded->show();
            break;
        case OnClose::RefuseToClose:
            event->ignore();
            return;
        }
        event->accept();
    }

private:
    QStringList *m_log;
    OnClose m_onClose;
};

} // namespace

class tst_Lifecycle : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowsCloseInCreationOrder_data();
    void windowsCloseInCreationOrder();
    void endProgramCalledAgainFromUnloadRunsOnce();
    void exitScreenNotShownOnceEnding();
    void heldMappingShowsOnlyWhatStaysShown_data();
    void heldMappingShowsOnlyWhatStaysShown();
    void messageBoxNotShownOnceEnding();
    void windowLoadedWhileEndingIsClosedToo();
    void endProgramEndsTheEventLoop();
};

void tst_Lifecycle::cleanup()
{
    ExitScreenHook::Install({}, {});
    DestroyAllWindows();
}

void tst_Lifecycle::windowsCloseInCreationOrder_data()
{
    using OnClose = RecordingWindow::OnClose;
    QTest::addColumn<OnClose>("secondWindow");

    QTest::newRow("every window closes normally") << OnClose::Nothing;
    // Qt lets an exception from closeEvent reach the caller of close(); the
    // walk must go on with the next window.
    QTest::newRow("second window throws") << OnClose::Throw;
    QTest::newRow("second window refuses to close") << OnClose::RefuseToClose;
}

void tst_Lifecycle::windowsCloseInCreationOrder()
{
    QFETCH(RecordingWindow::OnClose, secondWindow);
#if defined(__SANITIZE_ADDRESS__)
    // Qt's widgets library is built without exception clean-ups: an
    // exception unwinding through QWidget::close leaves Qt's own guard on the
    // window undestroyed, which LeakSanitizer reports at exit. The row runs
    // in every other build.
    if (secondWindow == RecordingWindow::OnClose::Throw)
        QSKIP("an exception through Qt leaks Qt's own guard under LeakSanitizer");
#endif
    QStringList log;
    auto *first = new RecordingWindow(QStringLiteral("first"), &log);
    auto *second = new RecordingWindow(QStringLiteral("second"), &log, secondWindow);
    auto *third = new RecordingWindow(QStringLiteral("third"), &log);
    // Showing order and visibility do not change the walk.
    third->show();
    first->show();
    QVERIFY(!second->isVisible());
    // Registering again keeps the first place.
    modHelp::RegisterLoadedWindow(first);
    QVERIFY(!modHelp::ProgramEnding());

    modHelp::EndProgram();

    QCOMPARE(log, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    QVERIFY(modHelp::ProgramEnding());
    QVERIFY(!first->isVisible());
    QVERIFY(!second->isVisible());
    QVERIFY(!third->isVisible());

    // Every window is destroyed once the deferred deletions run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(modHelp::LoadedWindows().isEmpty());
}

void tst_Lifecycle::endProgramCalledAgainFromUnloadRunsOnce()
{
    int exitScreenShown = 0;
    ExitScreenHook::Install([&] { ++exitScreenShown; }, [] {});
    QStringList log;
    new RecordingWindow(QStringLiteral("input"), &log, RecordingWindow::OnClose::EndProgramAgain);
    new RecordingWindow(QStringLiteral("result"), &log, RecordingWindow::OnClose::EndProgramAgain);
    new RecordingWindow(QStringLiteral("exit"), &log);

    modHelp::EndProgram();
    modHelp::EndProgram();

    QCOMPARE(log, (QStringList{QStringLiteral("input"), QStringLiteral("result"), QStringLiteral("exit")}));
    QCOMPARE(exitScreenShown, 0);
    for (const QPointer<QWidget> &window : modHelp::LoadedWindows())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void tst_Lifecycle::exitScreenNotShownOnceEnding()
{
    int shown = 0;
    int hidden = 0;
    ExitScreenHook::Install([&] { ++shown; }, [&] { ++hidden; });

    ExitScreenHook::Show();
    ExitScreenHook::Hide();
    QCOMPARE(shown, 1);
    QCOMPARE(hidden, 1);

    modHelp::EndProgram();
    ExitScreenHook::Show();
    QCOMPARE(shown, 1);
}

void tst_Lifecycle::heldMappingShowsOnlyWhatStaysShown_data()
{
    // Steps: S = Show, H = Hide, ( = a hold begins, ) = the newest hold ends.
    // The log has "show"/"hide" for each call of the installed functions,
    // with "+held" when the mapping was held at that moment.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("no hold") << "SH" << QStringList({"show", "hide"});
    QTest::newRow("Back: shown and hidden while held")
        << "(SH)" << QStringList({"show+held", "hide+held"});
    QTest::newRow("shown while held, still wanted at the end")
        << "(S)" << QStringList({"show+held", "show"});
    QTest::newRow("hidden, then shown again while held")
        << "(SHS)" << QStringList({"show+held", "hide+held", "show+held", "show"});
    QTest::newRow("nested holds release at the outer end")
        << "((S)H)" << QStringList({"show+held", "hide+held"});
    QTest::newRow("nested, still wanted") << "((S))" << QStringList({"show+held", "show"});
    QTest::newRow("hold without a show") << "()S" << QStringList({"show"});
}

void tst_Lifecycle::heldMappingShowsOnlyWhatStaysShown()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, log);

    QStringList calls;
    const auto held = [] { return ExitScreenHook::MappingHeld() ? QStringLiteral("+held") : QString(); };
    ExitScreenHook::Install([&] { calls << QStringLiteral("show") + held(); },
                            [&] { calls << QStringLiteral("hide") + held(); });

    std::vector<std::unique_ptr<ExitScreenHook::HoldMapping>> holds;
    for (const QChar step : steps) {
        if (step == QLatin1Char('S'))
            ExitScreenHook::Show();
        else if (step == QLatin1Char('H'))
            ExitScreenHook::Hide();
        else if (step == QLatin1Char('('))
            holds.push_back(std::make_unique<ExitScreenHook::HoldMapping>());
        else
            holds.pop_back();
    }
    QVERIFY(holds.empty());
    QVERIFY(!ExitScreenHook::MappingHeld());
    QCOMPARE(calls, log);
}

void tst_Lifecycle::messageBoxNotShownOnceEnding()
{
    MessageBoxScript boxes; // nothing queued: a box would abort the test
    modHelp::EndProgram();

    QCOMPARE(MsgBox::Show(QStringLiteral("late question"), MsgBox::Icon::Information, MsgBox::Buttons::YesNo,
                          MsgBox::Answer::Yes),
             MsgBox::Answer::No);
    QCOMPARE(MsgBox::Show(QStringLiteral("late notice"), MsgBox::Icon::Critical), MsgBox::Answer::Ok);
    QVERIFY(boxes.records().isEmpty());
}

void tst_Lifecycle::windowLoadedWhileEndingIsClosedToo()
{
    QStringList log;
    auto *parent = new RecordingWindow(QStringLiteral("input"), &log, RecordingWindow::OnClose::LoadAnother);
    new RecordingWindow(QStringLiteral("exit"), &log);

    modHelp::EndProgram();

    QVERIFY(parent->loaded);
    QCOMPARE(log, (QStringList{QStringLiteral("input"), QStringLiteral("exit"), QStringLiteral("input-child")}));
    QVERIFY(!parent->loaded->isVisible());
}

void tst_Lifecycle::endProgramEndsTheEventLoop()
{
    QStringList log;
    (new RecordingWindow(QStringLiteral("input"), &log))->show();

    QTimer::singleShot(0, [] { modHelp::EndProgram(); });
    // Only a loop that never ends would reach this.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(log, QStringList{QStringLiteral("input")});
    QTRY_VERIFY(modHelp::LoadedWindows().isEmpty());
}

QTEST_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
