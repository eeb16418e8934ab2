/*
 * Builds each window the way a run meets it, shows it, and waits until it is exposed so that its
 * layout and menu bar are final before FitCheck measures it. The result window is a child of the
 * input window, and the about box deletes itself when closed. The exit screen is measured once for
 * each appeal text, put into Label2 in turn.
 */
#include "allwindows.h"

#include "app/frmexitscreen.h"
#include "fitcheck.h"
#include "services/resulttext.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmabout.h"
#include "windows/result/frmvestralno.h"

#include <QLabel>
#include <QTest>

QStringList OverflowsInEveryWindow()
{
    QStringList faults;

    auto *input = new frmMain;
    input->show();
    (void)QTest::qWaitForWindowExposed(input);
    faults += FitCheck::Overflows(input);

    auto *result = new frmVestralNo(input);
    result->InsertText(ResultText::Build(8));
    result->show();
    (void)QTest::qWaitForWindowExposed(result);
    faults += FitCheck::Overflows(result);

    auto *about = new frmAbout;
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
    (void)QTest::qWaitForWindowExposed(about);
    faults += FitCheck::Overflows(about);

    auto *exitScreen = new frmExitScreen(nullptr, true);
    (void)QTest::qWaitForWindowExposed(exitScreen);
    auto *appeal = exitScreen->findChild<QLabel *>(QStringLiteral("Label2"));
    for (const QString &text : frmExitScreen::AppealTexts()) {
        appeal->setText(text);
        faults += FitCheck::Overflows(exitScreen);
    }

    // Controls the appeals do not touch report the same fault on every pass, so duplicates are
    // dropped.
    faults.removeDuplicates();
    return faults;
}
