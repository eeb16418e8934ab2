// How the program fits together
//
// Startup() is the whole life of a run. It installs the catalogues of the
// desktop's language (Translations), so that every text from the first
// message on speaks it, refuses a second copy (the lock of
// SingleInstanceGuard), seeds the one random generator, runs the update
// reminder, creates and shows the input window frmMain (whose loading runs
// the reminder again, never due then, and fills its lists), lets
// CoBrand_Randomize pick the input window's bottom banner, and enters the
// event loop.
//
// From there the windows drive everything: frmMain's Next validates the
// entry, hides frmMain, loads a fresh frmVestralNo and fills it with the
// core's result text; Back returns to frmMain. Closing either window shows
// the exit screen through ExitScreenHook, installed here because the exit
// screen lives in this layer while the windows below it cannot see it. The
// exit screen's Exit calls modHelp::EndProgram, which closes every loaded
// window in creation order and ends the event loop: the only orderly end of a
// run. Every page goes through modHelp::OpenWebPage, every message through
// MsgBox::Show.
#include "app/startup.h"

#include "app/cobrand.h"
#include "app/frmexitscreen.h"
#include "app/singleinstance.h"
#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/look.h"
#include "services/messagebox.h"
#include "services/random.h"
#include "services/settings.h"
#include "services/translations.h"
#include "windows/input/frmmain.h"

#include <QApplication>

int Startup()
{
    // Closing the last visible window leads to the exit screen, never
    // straight to the end: only EndProgram ends a run.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first window, message boxes included: the window system
    // links every window to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(AppInfo::kDesktopEntryId);
    Translations::InstallSystemLanguage();

    SingleInstanceGuard guard;
    if (!guard.TryAcquire()) {
        MsgBox::Show(QCoreApplication::translate("Startup", "Application is already running"),
                     MsgBox::Icon::Information);
        modHelp::EndProgram();
        return 0;
    }

    Rnd::SeedFromTimer();
    Look::InstallProgramStyle();
    ExitScreenHook::Install(&ShowExitScreen, &HideExitScreen);

    modHelp::CheckUpdateReminder();

    auto *inputWindow = new frmMain;
    inputWindow->show();

    CoBrand_Randomize(inputWindow);

    int status = 0;
    if (!modHelp::ProgramEnding())
        status = QApplication::exec();

    // Windows still loaded when the loop ends are destroyed with the run.
    for (const QPointer<QWidget> &window : modHelp::LoadedWindows())
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
