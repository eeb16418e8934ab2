// The input window: names and birth date, Next, the menus, the banners.
#pragma once

#include "services/banners.h"

#include <QMainWindow>

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Creating the window loads it: Form_Load runs the update reminder and
    // fills the lists before the window is first shown.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    const Banners::Controls &banners() const { return m_banners; }

private:
    Banners::Controls m_banners;
};
