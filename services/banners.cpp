#include "services/banners.h"

#include "services/links.h"
#include "services/translations.h"

#include <QCoreApplication>

namespace Banners {

namespace {

QRect ToPixels(const QRect &twips)
{
    return Look::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

Look::LinkLabel *MakeOfferLabel(QGroupBox *frame, const QString &name, const QString &text, int top)
{
    auto *label = new Look::LinkLabel(text, frame);
    label->setObjectName(name);
    label->setGeometry(Look::TwipsRect(120, top, 5985, 615));
    label->setFont(Look::VerdanaFont(8.25, true, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    // Blue on the default control face, which is the frame's face too.
    label->setPalette(Look::DesignPalette({{QPalette::WindowText, Look::kLinkBlue}}));
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

QString SloganCaption()
{
    // Short enough for two lines, so "Visit ... Now" stays above the
    // frame's bottom edge, where the label is clipped.
    //: Top banner, underlined, centred and word-wrapped in about 408 x 39 pixels: at most two lines.
    //: %1 is the forum's host name.
    return QCoreApplication::translate("Banners",
                                       "The most popular online discussion board. The best numerology resource. "
                                       "Visit %1 Now")
        .arg(modHelp::kMainSiteHost);
}

Controls Create(QWidget *parent, const Geometry &geometry)
{
    Controls c;

    c.Frame2 = new QGroupBox(parent);
    c.Frame2->setObjectName(QStringLiteral("Frame2"));
    c.Frame2->setGeometry(ToPixels(geometry.frame2));
    Look::ApplyLightBlueLook(c.Frame2);

    c.Label61 = new Look::LinkLabel(SloganCaption(), c.Frame2);
    c.Label61->setObjectName(QStringLiteral("Label61"));
    c.Label61->setGeometry(ToPixels(geometry.label61));
    c.Label61->setFont(Look::VerdanaFont(9, false, true));
    c.Label61->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.Label61->setWordWrap(true);
    QObject::connect(c.Label61, &Look::LinkLabel::clicked, [] { modHelp::OpenHomePage(); });

    // The bottom banner keeps the default control colours.
    c.fraFullBrand = new QGroupBox(parent);
    c.fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    c.fraFullBrand->setGeometry(ToPixels(geometry.fraFullBrand));
    c.fraFullBrand->setPalette(Look::DesignPalette());
    c.fraFullBrand->setAutoFillBackground(true);

    // Created in reverse so that lblCobrand starts in front.
    c.lblFullBrand = MakeOfferLabel(c.fraFullBrand, QStringLiteral("lblFullBrand"),
                                    Translations::Translate("Banners", kFullBrandCaption), 165);
    c.lblCobrand = MakeOfferLabel(c.fraFullBrand, QStringLiteral("lblCobrand"),
                                  Look::CaptionText(Translations::Translate("Banners", kCoBrandDesignCaption)), 160);
    c.lblCobrand->raise();
    QObject::connect(c.lblCobrand, &Look::LinkLabel::clicked, [] { modHelp::OpenCoBrandPage(); });
    QObject::connect(c.lblFullBrand, &Look::LinkLabel::clicked, [] { modHelp::OpenFullBrandPage(); });

    //: Spoken name of a link; %1 is the forum's host name.
    c.Label61->setAccessibleName(QCoreApplication::translate("Banners", "Visit %1").arg(modHelp::kMainSiteHost));
    c.Label61->setAccessibleDescription(
        QCoreApplication::translate("Banners", "Opens the home page in your web browser"));
    c.lblCobrand->setAccessibleName(QCoreApplication::translate("Banners", "Co-brand this software"));
    c.lblCobrand->setAccessibleDescription(
        QCoreApplication::translate("Banners", "Opens the co-branding offer page in your web browser"));
    c.lblFullBrand->setAccessibleName(QCoreApplication::translate("Banners", "Home business opportunity"));
    c.lblFullBrand->setAccessibleDescription(
        QCoreApplication::translate("Banners", "Opens the full-branding offer page in your web browser"));

    return c;
}

} // namespace Banners
