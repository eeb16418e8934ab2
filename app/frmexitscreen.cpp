#include "app/frmexitscreen.h"

// Placeholder until the exit screen is built.
frmExitScreen::frmExitScreen(QWidget *parent)
    : QWidget(parent)
{
}

frmExitScreen::~frmExitScreen() = default;

void ShowExitScreen() {}
void HideExitScreen() {}
frmExitScreen *LoadedExitScreen() { return nullptr; }
