#include "windows/result/frmvestralno.h"

// Placeholder until the result window is built.
frmVestralNo::frmVestralNo(QWidget *returnTo)
    : QWidget(nullptr)
{
    Q_UNUSED(returnTo);
}

frmVestralNo::~frmVestralNo() = default;
