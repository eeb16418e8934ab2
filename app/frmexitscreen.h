// The exit screen: the last window of every run, with the referral form.
//
// It is loaded at its first show and stays loaded, hidden or visible, until
// EndProgram. It keeps above every other window for its whole life and takes
// the keyboard whenever it appears. Its Exit button and its close box are the
// program's only way out.
#pragma once

#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Look {
class LinkLabel;
}

class frmExitScreen : public QWidget
{
    Q_OBJECT
public:
    // Creating the screen loads it: Form_Load draws the appeal text and,
    // unless showWhenLoaded is false, shows the window, topmost and active.
    explicit frmExitScreen(QWidget *parent = nullptr, bool showWhenLoaded = true);
    ~frmExitScreen() override;

    // The four appeals to visit the forum, one of which Label2 shows.
    static QStringList AppealTexts();
    // Which of them this load drew, 0 to 3.
    int appealIndex() const { return m_appealIndex; }

    // The message field's text with its line breaks as CR LF pairs.
    QString MessageText() const;

    // Shows the screen and makes it the active window.
    void ShowActive();
    void SetMessageText(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void Form_Load(bool show);

    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click(bool checked);
    void lblGoToHome_Click();

    // The placeholder rule shared by the five fields, and the blank filter
    // of the two e-mail fields.
    void Field_GotFocus(QWidget *field);
    void Field_LostFocus(QWidget *field);
    bool EmailField_KeyPress(QWidget *field, const QString &typed);

    QString FieldText(QWidget *field) const;
    void SetFieldText(QWidget *field, const QString &text);
    QString Placeholder(QWidget *field) const;

    QPushButton *cmdClose = nullptr;
    QPushButton *Check1 = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLineEdit *txtName = nullptr;
    QPushButton *cmdSubmit = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtFriendEmail = nullptr;
    QLineEdit *txtFriendName = nullptr;
    QPlainTextEdit *txtMessage = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLabel *Label3 = nullptr;
    Look::LinkLabel *lblGoToHome = nullptr;

    int m_appealIndex = 1;
};

// Loads the exit screen on the first call of a run and shows it, topmost and
// active; later calls only show it again. Does nothing once
// the program is ending.
void ShowExitScreen();
// Hides the exit screen if it is loaded; it stays loaded.
void HideExitScreen();
// The loaded exit screen, or null.
frmExitScreen *LoadedExitScreen();
