// The exit screen: the last window of every run, with the referral form.
#pragma once

#include <QWidget>

class frmExitScreen : public QWidget
{
    Q_OBJECT
public:
    explicit frmExitScreen(QWidget *parent = nullptr);
    ~frmExitScreen() override;
};

// Loads the exit screen on the first call of a run and shows it, topmost and
// without taking the focus; later calls only show it again.
void ShowExitScreen();
// Hides the exit screen if it is loaded; it stays loaded.
void HideExitScreen();
// The loaded exit screen, or null.
frmExitScreen *LoadedExitScreen();
