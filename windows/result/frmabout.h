// The about box: the program's name and version, what the Vestral Number
// tells, and links to the home page and the full-branding offer.
#pragma once

#include <QDialog>

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // Shown modally over its owner, the input window; created anew for every
    // showing.
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

public slots:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCobrand_Click();
};
