// The input window: names and birth date, Next, the menus, the banners.
#pragma once

#include "services/banners.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // Creating the window loads it: Form_Load runs the update reminder and
    // fills the lists before the window is first shown.
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    const Banners::Controls &banners() const { return m_banners; }

    // True when the entry may be computed; otherwise one message has told the
    // user why, the focus has moved as that check says, and nothing changed.
    bool ValidateEntry();

    // Typed characters on their way into a name box: a to z become A to Z,
    // every other code stays as it is.
    void txtFirstName_KeyPress(int &KeyAscii);
    void txtMiddleName_KeyPress(int &KeyAscii);
    void txtLastName_KeyPress(int &KeyAscii);

public slots:
    void Form_Load();
    // The closing routine: shows the exit screen before the window unloads.
    void Form_Unload();

    void cmdNext_Click();
    void cmdExit_Click();

    void mnuNext_Click();
    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mkmoney_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls(QWidget *client);
    void CreateMenus();
    // Runs the key filter of the name box it is given.
    void NameBox_KeyPress(QObject *box, int &KeyAscii);
    // Keeps the text cursor steady while a name box with a very long text
    // has the focus, and lets it blink as the desktop says otherwise.
    void UpdateCursorBlinking();

    Banners::Controls m_banners;

    QGroupBox *fraName = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *txtFirstName = nullptr;
    QLineEdit *txtMiddleName = nullptr;
    QLineEdit *txtLastName = nullptr;
    QGroupBox *fraBirthDay = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboDate = nullptr;
    QComboBox *cboYear = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdExit = nullptr;

    QMenu *nuFile = nullptr;
    QMenu *mnuHelp = nullptr;

    // The desktop's cursor flash time, put back when no long name has the
    // focus; -1 while this window has not changed it.
    int m_desktopFlashTime = -1;
};
