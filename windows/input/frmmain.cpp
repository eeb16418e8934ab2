#include "windows/input/frmmain.h"

#include "core/numerology.h"
#include "services/appinfo.h"
#include "services/birthdate.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "services/messagebox.h"
#include "services/settings.h"
#include "services/resulttext.h"
#include "services/text.h"
#include "windows/result/frmabout.h"
#include "windows/result/frmvestralno.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <limits>

namespace {

// The client area below the menu bar, in twips.
constexpr int kClientWidth = 6405;
constexpr int kClientHeight = 3345;

// A text box lays its whole text out again at every blink of its cursor: for
// a pasted name of a megabyte that keeps a quarter of a core busy while the
// window sits idle. Longer names keep a steady cursor instead.
constexpr qsizetype kLongestBlinkingName = 10000;

QFont FrameCaptionFont()
{
    return Look::VerdanaFont(8.25, true);
}

QFont ControlFont()
{
    return Look::VerdanaFont(8.25);
}

// A frame as the window design draws it: an etched border whose top line
// runs through the middle of the caption, so the controls placed just below
// the caption stay clear of the line.
class CaptionFrame : public QGroupBox
{
public:
    CaptionFrame(const QString &caption, QWidget *parent)
        : QGroupBox(caption, parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(border);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(border.translated(1, 1));

        const QRect captionRect(6, 0, metrics.horizontalAdvance(title()) + 6, metrics.height());
        painter.fillRect(captionRect, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, title());
    }
};

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::kWindowCaption);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    Look::ApplyLightBlueLook(client);
    client->setFixedSize(Look::TwipsSize(kClientWidth, kClientHeight));
    setCentralWidget(client);

    m_banners = Banners::Create(client, {QRect(80, 0, 6255, 615), QRect(50, 140, 6120, 585),
                                         QRect(80, 2400, 6255, 855)});
    CreateControls(client);
    CreateMenus();

    const QSize clientSize = Look::TwipsSize(kClientWidth, kClientHeight);
    Look::MakeFixedWindow(this, QSize(clientSize.width(), menuBar()->sizeHint().height() + clientSize.height()));
    Look::CentreOnScreen(this);
    modHelp::RegisterLoadedWindow(this);

    Form_Load();
}

frmMain::~frmMain()
{
    if (m_desktopFlashTime >= 0)
        QApplication::setCursorFlashTime(m_desktopFlashTime);
}

void frmMain::CreateControls(QWidget *client)
{
    //: Caption of the frame around the whole entry; bold, on one line of about 40 characters.
    fraName = new CaptionFrame(tr("Please Fill In The Below Details:"), client);
    fraName->setObjectName(QStringLiteral("fraName"));
    fraName->setGeometry(Look::TwipsRect(80, 720, 6255, 1605));
    fraName->setFont(FrameCaptionFont());

    // The three labels are sized to their text, in the window's second font.
    const auto makeLabel = [this](const QString &name, const QString &text, int left, int top) {
        auto *label = new QLabel(text, fraName);
        label->setObjectName(name);
        label->setFont(Look::SansSerifFont(8.25));
        label->move(Look::Twips(left), Look::Twips(top));
        label->adjustSize();
        return label;
    };
    //: Label above the first-name box; about 25 characters.
    Label1 = makeLabel(QStringLiteral("Label1"), tr("First Name"), 120, 240);
    //: Label above the middle-name box; about 25 characters.
    Label4 = makeLabel(QStringLiteral("Label4"), tr("Middle Name"), 2160, 240);
    //: Label above the last-name box; about 25 characters.
    Label5 = makeLabel(QStringLiteral("Label5"), tr("Last Name"), 4200, 240);

    const auto makeNameBox = [this](const QString &name, const QRect &geometry, const QString &spoken) {
        auto *box = new QLineEdit(fraName);
        box->setObjectName(name);
        box->setGeometry(geometry);
        box->setFont(ControlFont());
        // The boxes have no length limit: a pasted name is never cut at
        // QLineEdit's default of 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAccessibleName(spoken);
        //: Spoken by a screen reader for each name box.
        box->setAccessibleDescription(tr("Letters you type are written in capitals"));
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &frmMain::UpdateCursorBlinking);
        return box;
    };
    txtFirstName =
        makeNameBox(QStringLiteral("txtFirstName"), Look::TwipsRect(90, 450, 1905, 345), tr("First Name"));
    txtMiddleName =
        makeNameBox(QStringLiteral("txtMiddleName"), Look::TwipsRect(2115, 450, 1965, 345), tr("Middle Name"));
    txtLastName =
        makeNameBox(QStringLiteral("txtLastName"), Look::TwipsRect(4200, 450, 1935, 345), tr("Last Name"));
    Label1->setBuddy(txtFirstName);
    Label4->setBuddy(txtMiddleName);
    Label5->setBuddy(txtLastName);

    //: Caption of the frame around the birth-date lists and Next; bold, about 40 characters.
    fraBirthDay = new CaptionFrame(tr("Date Of Birth"), fraName);
    fraBirthDay->setObjectName(QStringLiteral("fraBirthDay"));
    fraBirthDay->setGeometry(Look::TwipsRect(120, 840, 6045, 645));
    fraBirthDay->setFont(FrameCaptionFont());
    // A frame inside a frame would be named after the outer one's caption
    // for a screen reader; each is named after its own.
    fraName->setAccessibleName(fraName->title());
    fraBirthDay->setAccessibleName(fraBirthDay->title());

    const auto makeList = [this](const QString &name, const QRect &geometry, const QString &spoken,
                                 const QString &description) {
        auto *list = new QComboBox(fraBirthDay);
        list->setObjectName(name);
        list->setEditable(false);
        list->setGeometry(geometry);
        list->setFont(ControlFont());
        list->setAccessibleName(spoken);
        list->setAccessibleDescription(description);
        // A wheel turned over the window must not change the birth date
        // unnoticed: a list takes the wheel only once it has the focus.
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
        return list;
    };
    cboMonth = makeList(QStringLiteral("cboMonth"), Look::TwipsRect(120, 210, 1455, 315), tr("Birth month"),
                        tr("Month of your birth date"));
    cboDate = makeList(QStringLiteral("cboDate"), Look::TwipsRect(1760, 210, 855, 315), tr("Birth day"),
                       tr("Day of the month of your birth date"));
    cboYear = makeList(QStringLiteral("cboYear"), Look::TwipsRect(2800, 210, 975, 315), tr("Birth year"),
                       tr("Year of your birth date"));

    //: Button and File menu item that show the result; & marks the access key. Button about 20 characters.
    cmdNext = new QPushButton(tr("&Next"), fraBirthDay);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setGeometry(Look::TwipsRect(3960, 210, 1965, 315));
    cmdNext->setFont(ControlFont());
    //: Spoken name of the Next button.
    cmdNext->setAccessibleName(tr("Next"));
    cmdNext->setAccessibleDescription(tr("Check the entry and show your Vestral Number"));
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    Look::PressWithEnter(cmdNext);

    // Hidden below the client area; File, Exit runs its routine.
    //: Button and File menu item that close the window; & marks the access key.
    cmdExit = new QPushButton(tr("E&xit"), client);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(Look::TwipsRect(5160, 3480, 1095, 375));
    //: Spoken name of the Exit button.
    cmdExit->setAccessibleName(tr("Exit"));
    cmdExit->setAccessibleDescription(tr("Close the program's main window"));
    cmdExit->hide();
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    // On screen the lists read month, day, year; the tab order follows.
    setTabOrder(txtFirstName, txtMiddleName);
    setTabOrder(txtMiddleName, txtLastName);
    setTabOrder(txtLastName, cboMonth);
    setTabOrder(cboMonth, cboDate);
    setTabOrder(cboDate, cboYear);
    setTabOrder(cboYear, cmdNext);
    txtFirstName->setFocus();
}

void frmMain::CreateMenus()
{
    // Access keys only: no item has a keyboard shortcut of its own.
    QMenuBar *bar = menuBar();

    //: Menu title; & marks the access key, unique in the menu bar.
    nuFile = bar->addMenu(tr("&File"));
    nuFile->setObjectName(QStringLiteral("nuFile"));
    QAction *mnuNext = nuFile->addAction(tr("&Next"), this, &frmMain::mnuNext_Click);
    mnuNext->setObjectName(QStringLiteral("mnuNext"));
    QAction *mnuExit = nuFile->addAction(tr("E&xit"), this, &frmMain::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    //: Menu title; & marks the access key, unique in the menu bar.
    mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    //: Help menu item; & marks the access key, unique in the Help menu.
    QAction *mnuOnline = mnuHelp->addAction(tr("&Online Help"), this, &frmMain::mnuOnline_Click);
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    //: Help menu item; & marks the access key, unique in the Help menu.
    QAction *mnuVisit = mnuHelp->addAction(tr("&Visit Us Online"), this, &frmMain::mnuVisit_Click);
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    //: Help menu item; & marks the access key, unique in the Help menu.
    QAction *mnuUpdate = mnuHelp->addAction(tr("&Check for Software Update"), this, &frmMain::mnuUpdate_Click);
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    //: Help menu item; & marks the access key, unique in the Help menu.
    QAction *mnuAbout = mnuHelp->addAction(tr("&About Software"), this, &frmMain::mnuAbout_Click);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    //: Menu bar command that opens the donation page; & marks the access key, unique in the menu bar.
    QAction *mnuDonate = bar->addAction(tr("&Donate"), this, &frmMain::mnuDonate_Click);
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));

    // Switched off for good: shown greyed, never chosen.
    //: Greyed menu bar command; & marks the access key, unique in the menu bar. The menu bar is 427 pixels
    //: wide: all four titles together must fit on one line.
    QAction *mkmoney = bar->addAction(tr("Make Money &Online"), this, &frmMain::mkmoney_Click);
    mkmoney->setObjectName(QStringLiteral("mkmoney"));
    mkmoney->setEnabled(false);
}

void frmMain::Form_Load()
{
    modHelp::CheckUpdateReminder();

    // Each list is filled in one step: item by item, every list would
    // recompute its size and notify its views once per item while the
    // window is being built.
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    cboDate->addItems(days);
    // Month names as the user's regional settings write them on their own;
    // the checks use only their positions.
    const QLocale locale;
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months.append(locale.standaloneMonthName(month, QLocale::LongFormat));
    cboMonth->addItems(months);
    QStringList years;
    for (int year = BirthDate::kFirstYear; year <= BirthDate::kLastYear; ++year)
        years.append(QString::number(year));
    cboYear->addItems(years);

    cboDate->setCurrentIndex(0);
    cboMonth->setCurrentIndex(0);
    cboYear->setCurrentIndex(0);
}

void frmMain::Form_Unload()
{
    ExitScreenHook::Show();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Closing is never refused; the exit screen decides how the run ends.
    Form_Unload();
    event->accept();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && (watched == cboMonth || watched == cboDate || watched == cboYear)
        && !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
    const bool nameBox = watched == txtFirstName || watched == txtMiddleName || watched == txtLastName;
    if (event->type() == QEvent::KeyPress && nameBox) {
        auto *key = static_cast<QKeyEvent *>(event);
        // One character, which takes two units beyond the first 65536.
        const QString text = key->text();
        const bool pair = text.size() == 2 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
        if (text.size() == 1 || pair) {
            int KeyAscii = pair ? int(QChar::surrogateToUcs4(text.at(0), text.at(1))) : text.at(0).unicode();
            const int typed = KeyAscii;
            NameBox_KeyPress(watched, KeyAscii);
            if (KeyAscii != typed) {
                // The box takes the changed character in place of the typed one.
                const auto shown = char32_t(KeyAscii);
                QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(),
                                  key->nativeVirtualKey(), key->nativeModifiers(), QString::fromUcs4(&shown, 1),
                                  key->isAutoRepeat(), key->count());
                QCoreApplication::sendEvent(watched, &changed);
                event->setAccepted(changed.isAccepted());
                return true;
            }
        }
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && nameBox)
        UpdateCursorBlinking();
    if (event->type() == QEvent::InputMethod && nameBox) {
        // Text committed by an input method or a compose key is typed too:
        // each of its characters passes the box's key filter.
        auto *input = static_cast<QInputMethodEvent *>(event);
        const QString typed = input->commitString();
        QString commit;
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const bool pair = typed.at(i).isHighSurrogate() && i + 1 < typed.size() && typed.at(i + 1).isLowSurrogate();
            int KeyAscii = pair ? int(QChar::surrogateToUcs4(typed.at(i), typed.at(i + 1))) : typed.at(i).unicode();
            if (pair)
                ++i;
            NameBox_KeyPress(watched, KeyAscii);
            commit.append(QStringView(QChar::fromUcs4(char32_t(KeyAscii))));
        }
        if (commit != input->commitString()) {
            QInputMethodEvent changed(input->preeditString(), input->attributes());
            changed.setCommitString(commit, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(watched, &changed);
            event->setAccepted(changed.isAccepted());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::UpdateCursorBlinking()
{
    bool steady = false;
    for (const QLineEdit *box : {txtFirstName, txtMiddleName, txtLastName})
        steady = steady || (box->hasFocus() && box->text().size() > kLongestBlinkingName);
    if (steady && m_desktopFlashTime < 0) {
        m_desktopFlashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    } else if (!steady && m_desktopFlashTime >= 0) {
        QApplication::setCursorFlashTime(m_desktopFlashTime);
        m_desktopFlashTime = -1;
    }
}

void frmMain::NameBox_KeyPress(QObject *box, int &KeyAscii)
{
    if (box == txtFirstName)
        txtFirstName_KeyPress(KeyAscii);
    else if (box == txtMiddleName)
        txtMiddleName_KeyPress(KeyAscii);
    else
        txtLastName_KeyPress(KeyAscii);
}

void frmMain::txtFirstName_KeyPress(int &KeyAscii)
{
    Text::UpperCaseTyped(KeyAscii);
}

void frmMain::txtMiddleName_KeyPress(int &KeyAscii)
{
    Text::UpperCaseTyped(KeyAscii);
}

void frmMain::txtLastName_KeyPress(int &KeyAscii)
{
    Text::UpperCaseTyped(KeyAscii);
}

bool frmMain::ValidateEntry()
{
    // The texts are tested as they stand: a name of blanks passes.
    const auto refuse = [this](const QString &message, QWidget *focus) {
        MsgBox::Show(message, MsgBox::Icon::Information, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, this);
        if (focus)
            focus->setFocus();
        return false;
    };

    if (txtFirstName->text().isEmpty())
        return refuse(tr("Please Enter Your First Name"), txtFirstName);
    if (txtLastName->text().isEmpty())
        return refuse(tr("Please Enter Your Last Name"), txtLastName);
    if (cboDate->currentText().isEmpty())
        return refuse(tr("Please Specify Your Birth Date"), cboDate);
    if (cboMonth->currentText().isEmpty())
        return refuse(tr("Please Specify Your Birth Month"), cboMonth);
    if (cboYear->currentText().isEmpty())
        return refuse(tr("Please Specify Your Birth Year"), cboYear);

    // Positions count from 0: January is month 0, day 1 is day 0.
    const int year = cboYear->currentText().toInt();
    const int month = cboMonth->currentIndex();
    const int day = cboDate->currentIndex();

    const QString dateRefusal = BirthDate::DateRefusal(year, month, day);
    if (!dateRefusal.isEmpty())
        return refuse(dateRefusal, nullptr);

    return true;
}

void frmMain::cmdNext_Click()
{
    if (!ValidateEntry())
        return;

    // Hidden, not closed: Back shows the window again with its entries.
    hide();

    auto *result = new frmVestralNo(this);
    result->SetPerson({txtFirstName->text(), txtMiddleName->text(), txtLastName->text(),
                       QDate(cboYear->currentText().toInt(), cboMonth->currentIndex() + 1,
                             cboDate->currentIndex() + 1)});
    result->show();

    const std::string firstName = Text::TrimBlanks(txtFirstName->text()).toUtf8().toStdString();
    const std::string dayText = Text::TrimBlanks(cboDate->currentText()).toUtf8().toStdString();
    const int number = core::GetVestralNumber(firstName, dayText);

    for (const QString &piece : ResultText::Pieces(number))
        result->InsertText(piece);
    result->MoveCaretToStart();
}

void frmMain::cmdExit_Click()
{
    ExitScreenHook::Show();
    close();
}

void frmMain::mnuNext_Click()
{
    cmdNext_Click();
}

void frmMain::mnuExit_Click()
{
    cmdExit_Click();
}

void frmMain::mnuOnline_Click()
{
    modHelp::OpenHelpPage();
}

void frmMain::mnuVisit_Click()
{
    modHelp::OpenHomePage();
}

void frmMain::mnuUpdate_Click()
{
    modHelp::OpenUpdatePage();
}

void frmMain::mnuAbout_Click()
{
    // Modal over the input window, its owner, so that the window system keeps
    // the two together (on Wayland a dialog without an owner is a free window
    // of its own); a fresh box for every showing, unloaded on close.
    frmAbout about(this);
    about.exec();
}

void frmMain::mnuDonate_Click()
{
    modHelp::OpenDonatePage();
}

void frmMain::mkmoney_Click()
{
    modHelp::OpenFullBrandPage();
}
