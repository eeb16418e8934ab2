#include "windows/result/frmabout.h"

#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/links.h"
#include "services/look.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

//: The about box's description; word-wrapped in a box of about 385 x 77 pixels (five lines).
//: Keep the product name "Orv Vestral Number" as it is.
const char *const kDescription = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Orv Vestral Number Software helps you to realize more about your own mental attitude. By studying your "
    "Vestral Number you can understand how your mind works in different life's situations. This software thus "
    "helps you in understanding your whole personality, your level of intelligence and your ability to think "
    "logically.");

// The final blank belongs to the caption.
//: Bold offer in the about box; word-wrapped in a box of about 379 x 45 pixels (three lines).
const char *const kFullBrandOffer = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Home Business Opportunity. Start your own Internet business and make money online. Get this software "
    "fully branded for your website. ");

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A link label keeps its left and top; its width follows its text.
Look::LinkLabel *MakeLink(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new Look::LinkLabel(text, parent);
    label->setObjectName(name);
    label->setFont(Look::VerdanaFont(8.25, false, true));
    label->setGeometry(geometry);
    label->resize(label->sizeHint().width(), geometry.height());
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::kWindowCaption);
    setModal(true);
    Look::ApplyLightBlueLook(this);

    auto *Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Look::ProgramPixmap(32));
    Picture1->setGeometry(Look::TwipsRect(120, 120, 480, 480));
    Picture1->resize(Picture1->sizeHint());
    Picture1->setAccessibleName(tr("Program icon"));

    //: Button that closes the about box; about 10 characters.
    auto *cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(Look::TwipsRect(5400, 3240, 1260, 345));
    cmdOK->setDefault(true);
    //: Spoken name of the OK button.
    cmdOK->setAccessibleName(tr("OK"));
    cmdOK->setAccessibleDescription(tr("Close the about box"));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    //: Link below the offer, at the right edge of the about box: at most about 157 pixels wide, one line.
    auto *lblCobrand = MakeLink(this, QStringLiteral("lblCobrand"), tr("Click here for more details."),
                                Look::TwipsRect(4320, 2880, 2355, 195));
    lblCobrand->setAccessibleName(tr("Fully branded software: more details"));
    lblCobrand->setAccessibleDescription(tr("Opens the full-branding offer page in your web browser"));
    connect(lblCobrand, &Look::LinkLabel::clicked, this, &frmAbout::lblCobrand_Click);

    auto *Label3 = MakeLabel(this, QStringLiteral("Label3"), tr(kFullBrandOffer), Look::TwipsRect(840, 2160, 5685, 675),
                             Look::VerdanaFont(8.25, true));
    Label3->setWordWrap(true);

    // Line1: a white separator across the whole window above the button row.
    auto *Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    const int lineLeft = Look::Twips(-60);
    Line1->setGeometry(lineLeft, Look::Twips(3150) - 1, Look::Twips(6840) - lineLeft, 2);
    Line1->setPalette(Look::DesignPalette({{QPalette::Window, Qt::white}}));
    Line1->setAutoFillBackground(true);

    auto *Label1 = MakeLabel(this, QStringLiteral("Label1"), tr(kDescription), Look::TwipsRect(840, 480, 5775, 1155),
                             Look::VerdanaFont(8.25));
    Label1->setWordWrap(true);

    MakeLabel(this, QStringLiteral("Label2"), AppInfo::kWindowCaption, Look::TwipsRect(840, 90, 5415, 255),
              Look::VerdanaFont(9.75, true));

    //: Link in the about box; %1 is the forum's host name. At most about 270 pixels wide, one line.
    auto *lblHomePage = MakeLink(this, QStringLiteral("lblHomePage"),
                                 tr("Click here to visit %1").arg(modHelp::kMainSiteHost),
                                 Look::TwipsRect(2640, 1800, 4050, 195));
    //: Spoken name of a link; %1 is the forum's host name.
    lblHomePage->setAccessibleName(tr("Visit %1").arg(modHelp::kMainSiteHost));
    lblHomePage->setAccessibleDescription(tr("Opens the home page in your web browser"));
    connect(lblHomePage, &Look::LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    // OK is the only control that takes the focus, so it has it when the box
    // opens.
    cmdOK->setFocus();

    Look::MakeFixedWindow(this, Look::TwipsSize(6825, 3705));
    Look::CentreOnScreen(this);
    modHelp::RegisterLoadedWindow(this);
}

frmAbout::~frmAbout() = default;

void frmAbout::cmdOK_Click()
{
    // OK is both the default and the cancel button: Enter and Esc end up
    // here or in reject(), and either unloads the box.
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenHomePage();
}

void frmAbout::lblCobrand_Click()
{
    modHelp::OpenFullBrandPage();
}
