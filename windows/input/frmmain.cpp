#include "windows/input/frmmain.h"

#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/look.h"

// Placeholder until the input window is built.
frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppInfo::kWindowCaption);
    auto *client = new QWidget(this);
    Look::ApplyLightBlueLook(client);
    setCentralWidget(client);
    m_banners = Banners::Create(client, {QRect(80, 0, 6255, 615), QRect(50, 140, 6120, 585), QRect(80, 2400, 6255, 855)});
    Look::MakeFixedWindow(this, Look::TwipsSize(6405, 3345));
    modHelp::RegisterLoadedWindow(this);
}

frmMain::~frmMain() = default;
