// Opens one of the program's designed windows, shown and active, for the
// tests that look at every window in turn.
#pragma once

#include "../windows/windowtestsupport.h"
#include "app/frmexitscreen.h"
#include "windows/input/frmmain.h"
#include "windows/result/frmabout.h"
#include "windows/result/frmvestralno.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

// `which` is "input", "result" (a reading of JOHN SMITH reached with Next),
// "about" or "exit"; `appeal`, when not negative, is the exit screen's appeal
// shown. Aborts the test run when the window does not load or become active.
inline QWidget *OpenDesignedWindow(const QString &which, int appeal = -1)
{
    QWidget *window = nullptr;
    if (which == QLatin1String("input")) {
        window = new frmMain;
    } else if (which == QLatin1String("result")) {
        auto *input = new frmMain;
        Control<QLineEdit>(input, "txtFirstName")->setText(QStringLiteral("JOHN"));
        Control<QLineEdit>(input, "txtLastName")->setText(QStringLiteral("SMITH"));
        window = PressNextForActiveWindow<frmVestralNo>(input);
    } else if (which == QLatin1String("about")) {
        window = new frmAbout;
        window->setAttribute(Qt::WA_DeleteOnClose, false);
    } else {
        ShowExitScreen();
        window = LoadedExitScreen();
        if (window && appeal >= 0)
            Control<QLabel>(window, "Label2")->setText(frmExitScreen::AppealTexts().at(appeal));
    }
    if (!window)
        qFatal("No %s window", qPrintable(which));
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("The %s window did not become active", qPrintable(which));
    return window;
}
