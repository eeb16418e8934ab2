#include "app/frmexitscreen.h"

#include "app/modtellafriend.h"
#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"
#include "services/messagebox.h"
#include "services/random.h"
#include "services/text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// &H00C00000& and &H00800000& of the design are BGR values.
const QColor kDarkBlue(0, 0, 192);
const QColor kNavy(0, 0, 128);

QPointer<frmExitScreen> &TheExitScreen()
{
    static QPointer<frmExitScreen> screen;
    return screen;
}

// The navy frames with their white bold captions. Only the frame's own
// roles change: the boxes and buttons inside keep the default control
// colours.
QGroupBox *MakeNavyFrame(QWidget *parent, const QString &name, const QString &caption, const QRect &twips)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(twips);
    frame->setFont(Look::VerdanaFont(9.75, true));
    frame->setPalette(Look::DesignPalette({{QPalette::Window, kNavy}, {QPalette::WindowText, Qt::white}}));
    frame->setAutoFillBackground(true);
    return frame;
}

QLineEdit *MakeField(QWidget *parent, const QString &name, modTellAFriend::Field kind, const QRect &twips)
{
    const QString text = modTellAFriend::Placeholder(kind);
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setGeometry(twips);
    field->setFont(Look::SansSerifFont(8.25));
    // The placeholder names the field for a screen reader too.
    field->setAccessibleName(text);
    field->setAccessibleDescription(QCoreApplication::translate("frmExitScreen", "Part of the Refer A Friend form"));
    return field;
}

bool MovesFocusInsideWindow(const QFocusEvent *event)
{
    // A window losing or regaining activation (a message box, another
    // program) leaves the fields alone: only a move from control to control
    // counts.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

} // namespace

frmExitScreen::frmExitScreen(QWidget *parent, bool showWhenLoaded)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmExitScreen"));
    setWindowTitle(AppInfo::kWindowCaption);
    Look::MakeFixedWindow(this, Look::TwipsSize(11115, 4725));
    // Topmost from the moment it loads. Making it topmost does not activate
    // it, but showing it does: the keyboard (Space, Alt+F4) then goes to the
    // screen and not to whatever program the window manager picks.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // White, with the default control colours for the rest: black text.
    setPalette(Look::DesignPalette({{QPalette::Window, Qt::white}}));
    setAutoFillBackground(true);
    setFont(Look::SansSerifFont(8.25));

    CreateControls();
    modHelp::RegisterLoadedWindow(this);
    Form_Load(showWhenLoaded);
}

frmExitScreen::~frmExitScreen() = default;

QStringList frmExitScreen::AppealTexts()
{
    const QString &site = modHelp::kMainSiteHost;
    // One of the four is drawn at random; each is word-wrapped in bold in a
    // box of about 465 x 73 pixels (four lines).
    return {
        //: Appeal on the exit screen; %1 is the forum's host name. At most four lines in the box.
        tr("Programs like this one can be created and maintained only with your support. The best "
           "way to support us is to visit %1 regularly and take part in its discussions and other "
           "activities.")
            .arg(site),
        //: Appeal on the exit screen; %1 is the forum's host name. At most four lines in the box.
        tr("Please visit %1 regularly and support it by taking part in its discussions and "
           "activities. We cannot support and maintain these programs without your regular visits.")
            .arg(site),
        //: Appeal on the exit screen; %1 is the forum's host name. At most four lines in the box.
        tr("%1 is a free online discussion forum on numerology. Please help us develop and maintain "
           "this program by visiting it regularly.")
            .arg(site),
        //: Appeal on the exit screen; %1 is the forum's host name. At most four lines in the box.
        tr("%1 needs your help. Visiting it regularly and taking part in its discussions and "
           "activities helps us maintain it and develop more programs like this one.")
            .arg(site),
    };
}

void frmExitScreen::CreateControls()
{
    //: Button that ends the program; & marks the access key. About 10 characters.
    cmdClose = new QPushButton(tr("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(Look::TwipsRect(6000, 2760, 1245, 375));
    connect(cmdClose, &QPushButton::clicked, this, &frmExitScreen::cmdClose_Click);
    Look::PressWithEnter(cmdClose);
    //: Spoken name of the Exit button.
    cmdClose->setAccessibleName(tr("Exit"));
    cmdClose->setAccessibleDescription(tr("End the program"));

    // A check box drawn as a button: a toggle that springs back at once.
    //: Large button on the exit screen; %1 is the forum's host name. One line of about 479 pixels in 14 pt.
    Check1 = new QPushButton(tr("Visit %1 Now!").arg(modHelp::kMainSiteHost), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setCheckable(true);
    Check1->setGeometry(Look::TwipsRect(30, 2040, 7185, 555));
    Check1->setFont(Look::VerdanaFont(14.25));
    Check1->setCursor(Look::LinkCursor());
    // Dark blue on the default control face.
    Check1->setPalette(Look::DesignPalette({{QPalette::Window, Qt::white}, {QPalette::ButtonText, kDarkBlue}}));
    Look::PressWithEnter(Check1);
    connect(Check1, &QPushButton::clicked, this, &frmExitScreen::Check1_Click);
    //: Spoken name of a link; %1 is the forum's host name.
    Check1->setAccessibleName(tr("Visit %1").arg(modHelp::kMainSiteHost));
    Check1->setAccessibleDescription(tr("Opens the forum's home page in your web browser"));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Look::TwipsRect(360, 120, 540, 540));
    Picture1->setPixmap(Look::ProgramPixmap(32));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label1 = new QLabel(AppInfo::kWindowCaption, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Look::SansSerifFont(18));
    Label1->move(Look::Twips(1080), Look::Twips(240));
    Label1->adjustSize();

    Label2 = new QLabel(AppealTexts().at(1), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(Look::TwipsRect(120, 840, 6975, 1095));
    Label2->setFont(Look::VerdanaFont(9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Caption of the referral form's frame; bold, one line of about 470 pixels.
    Frame2 = MakeNavyFrame(this, QStringLiteral("Frame2"), tr("Refer A Friend"),
                           Look::TwipsRect(120, 3240, 7065, 1455));

    txtName = MakeField(Frame2, QStringLiteral("txtName"), modTellAFriend::Field::SenderName,
                        Look::TwipsRect(85, 360, 3375, 285));

    //: Button of the referral form; & marks the access key. One bold line of about 225 pixels.
    cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    cmdSubmit->setGeometry(Look::TwipsRect(1920, 1080, 3375, 285));
    cmdSubmit->setFont(Look::VerdanaFont(8.25, true));
    connect(cmdSubmit, &QPushButton::clicked, this, &frmExitScreen::cmdSubmit_Click);
    Look::PressWithEnter(cmdSubmit);
    //: Spoken name of the Refer A Friend Now button.
    cmdSubmit->setAccessibleName(tr("Refer A Friend Now"));
    cmdSubmit->setAccessibleDescription(tr("Opens the referral page in your web browser with the details you entered"));

    txtEmail = MakeField(Frame2, QStringLiteral("txtEmail"), modTellAFriend::Field::SenderEmail,
                         Look::TwipsRect(3600, 360, 3375, 285));
    txtFriendEmail = MakeField(Frame2, QStringLiteral("txtFriendEmail"), modTellAFriend::Field::FriendEmail,
                               Look::TwipsRect(3600, 720, 3375, 285));
    txtFriendName = MakeField(Frame2, QStringLiteral("txtFriendName"), modTellAFriend::Field::FriendName,
                              Look::TwipsRect(85, 720, 3375, 285));

    // Lies below the frame's visible area, so it is never seen; it still
    // keeps its text and goes into the referral as taf3.
    txtMessage = new QPlainTextEdit(Frame2);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setGeometry(Look::TwipsRect(4800, 3600, 1815, 495));
    txtMessage->setFont(Look::SansSerifFont(8.25));
    txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtMessage->setTabChangesFocus(true);
    SetMessageText(modTellAFriend::Placeholder(modTellAFriend::Field::Message) + QStringLiteral("\r\n"));
    txtMessage->setAccessibleName(modTellAFriend::Placeholder(modTellAFriend::Field::Message));
    txtMessage->setAccessibleDescription(tr("A message to your friend"));

    //: Caption of the right-hand frame; bold, one line of about 235 pixels.
    Frame6 = MakeNavyFrame(this, QStringLiteral("Frame6"), tr("Download More Programs"),
                           Look::TwipsRect(7320, 120, 3735, 4575));

    //: Text of the right-hand frame, word-wrapped in a box of about 233 x 257 pixels. \n\n starts a paragraph.
    Label3 = new QLabel(tr("If you enjoyed this program, you will also like our other programs: "
                           "astrology, psychic, tarot, numerology and occult software, made with "
                           "the same care as this one.\n\nDownload them today and share them with "
                           "your friends."),
                        Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(Look::TwipsRect(120, 360, 3495, 3855));
    Label3->setFont(Look::VerdanaFont(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    //: Link at the foot of the right-hand frame; bold, one line of at most about 240 pixels.
    lblGoToHome = new Look::LinkLabel(tr("See Our Complete Catalogue"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(Look::VerdanaFont(9, true, true));
    lblGoToHome->setPalette(Look::DesignPalette({{QPalette::Window, kNavy}, {QPalette::WindowText, Qt::yellow}}));
    lblGoToHome->move(Look::Twips(75), Look::Twips(4250));
    lblGoToHome->adjustSize();
    connect(lblGoToHome, &Look::LinkLabel::clicked, this, &frmExitScreen::lblGoToHome_Click);
    lblGoToHome->setAccessibleName(tr("See our complete catalogue"));
    lblGoToHome->setAccessibleDescription(tr("Opens the catalogue of our programs in your web browser"));

    for (QWidget *field : {static_cast<QWidget *>(txtName), static_cast<QWidget *>(txtEmail),
                           static_cast<QWidget *>(txtFriendEmail), static_cast<QWidget *>(txtFriendName),
                           static_cast<QWidget *>(txtMessage)})
        field->installEventFilter(this);

    // Tab order of the design; the pictures, labels and frames take no focus.
    const QList<QWidget *> tabOrder = {cmdClose, Check1,         txtName,       cmdSubmit,
                                       txtEmail, txtFriendEmail, txtFriendName, txtMessage};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void frmExitScreen::Form_Load(bool show)
{
    Rnd::SeedFromTimer();
    m_appealIndex = qBound(0, int(Rnd::Next() * 4), 3);
    Label2->setText(AppealTexts().at(m_appealIndex));

    Look::CentreOnScreen(this);
    if (show)
        ShowActive();
}

void frmExitScreen::ShowActive()
{
    QWidget::show();
    activateWindow();
}

QString frmExitScreen::MessageText() const
{
    // The box breaks lines into paragraphs; the form's text keeps CR LF.
    QString text = txtMessage->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void frmExitScreen::SetMessageText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtMessage->setPlainText(shown);
}

QString frmExitScreen::FieldText(QWidget *field) const
{
    if (field == txtMessage)
        return MessageText();
    return static_cast<QLineEdit *>(field)->text();
}

void frmExitScreen::SetFieldText(QWidget *field, const QString &text)
{
    if (field == txtMessage)
        SetMessageText(text);
    else
        static_cast<QLineEdit *>(field)->setText(text);
}

QString frmExitScreen::Placeholder(QWidget *field) const
{
    using modTellAFriend::Field;
    if (field == txtName)
        return modTellAFriend::Placeholder(Field::SenderName);
    if (field == txtEmail)
        return modTellAFriend::Placeholder(Field::SenderEmail);
    if (field == txtFriendName)
        return modTellAFriend::Placeholder(Field::FriendName);
    if (field == txtFriendEmail)
        return modTellAFriend::Placeholder(Field::FriendEmail);
    return modTellAFriend::Placeholder(Field::Message);
}

bool frmExitScreen::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (MovesFocusInsideWindow(static_cast<QFocusEvent *>(event)))
            Field_GotFocus(field);
        break;
    case QEvent::FocusOut:
        if (MovesFocusInsideWindow(static_cast<QFocusEvent *>(event)))
            Field_LostFocus(field);
        break;
    case QEvent::KeyPress:
        if (field == txtEmail || field == txtFriendEmail)
            return EmailField_KeyPress(field, static_cast<QKeyEvent *>(event)->text());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmExitScreen::Field_GotFocus(QWidget *field)
{
    if (Text::TrimBlanks(FieldText(field)) == Placeholder(field))
        SetFieldText(field, QString());
}

void frmExitScreen::Field_LostFocus(QWidget *field)
{
    if (Text::TrimBlanks(FieldText(field)).isEmpty())
        SetFieldText(field, Placeholder(field));
}

bool frmExitScreen::EmailField_KeyPress(QWidget *field, const QString &typed)
{
    // Only a typed blank is refused; a pasted one goes through.
    if (typed != QLatin1String(" "))
        return false;
    MsgBox::Show(tr("Email Address Cannot Contain Space"), MsgBox::Icon::Critical, MsgBox::Buttons::Ok,
                 MsgBox::Answer::Ok, this);
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

void frmExitScreen::cmdSubmit_Click()
{
    modTellAFriend::ReferralData &data = modTellAFriend::Referral();
    data.senderName = Text::TrimBlanks(txtName->text());
    data.senderEmail = Text::TrimBlanks(txtEmail->text());
    data.message = Text::TrimBlanks(MessageText());
    data.friendName = Text::TrimBlanks(txtFriendName->text());
    data.friendEmail = Text::TrimBlanks(txtFriendEmail->text());

    const auto refuse = [this](const QString &message) {
        MsgBox::Show(message, MsgBox::Icon::Critical, MsgBox::Buttons::Ok, MsgBox::Answer::Ok, this);
    };
    if (data.senderEmail == data.friendEmail) {
        refuse(tr("Please Enter Distinct Email Addresses"));
        return;
    }
    if (!data.senderEmail.contains(QLatin1Char('@')) || !data.friendEmail.contains(QLatin1Char('@'))) {
        refuse(tr("Please Enter Proper Email Address"));
        return;
    }
    if (!data.senderEmail.contains(QLatin1Char('.')) || !data.friendEmail.contains(QLatin1Char('.'))) {
        refuse(tr("Please Enter Proper Email Address"));
        return;
    }
    modTellAFriend::SendReferral(this);
}

void frmExitScreen::Check1_Click(bool checked)
{
    // Setting it back does not emit clicked, so the page opens once.
    if (!checked)
        return;
    Check1->setChecked(false);
    modHelp::OpenHomePage();
}

void frmExitScreen::lblGoToHome_Click()
{
    modHelp::OpenCataloguePage();
}

void frmExitScreen::cmdClose_Click()
{
    modHelp::EndProgram();
}

void frmExitScreen::closeEvent(QCloseEvent *event)
{
    // EndProgram closes this window once more; by then the program is
    // ending and that second call does nothing.
    modHelp::EndProgram();
    event->accept();
}

void ShowExitScreen()
{
    if (modHelp::ProgramEnding())
        return;
    // While the mapping is held (Back shows the screen and hides it again at
    // once) the screen is loaded but left off the screen.
    const bool held = ExitScreenHook::MappingHeld();
    QPointer<frmExitScreen> &screen = TheExitScreen();
    if (!screen) {
        // Loading shows it.
        screen = new frmExitScreen(nullptr, !held);
        return;
    }
    if (!held)
        screen->ShowActive();
}

void HideExitScreen()
{
    if (frmExitScreen *screen = TheExitScreen())
        screen->hide();
}

frmExitScreen *LoadedExitScreen()
{
    return TheExitScreen();
}
