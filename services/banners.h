// The two banners of the input and result windows: a top frame with the
// forum's slogan and a bottom frame where the co-branding and full-branding
// offers lie on top of each other, the co-branding one in front at first.
#pragma once

#include "services/look.h"

#include <QGroupBox>

namespace Banners {

// Label61: a slogan, then "Visit " + the main site's host + " Now".
QString SloganCaption();
// The two offers in English, translated in the "Banners" context where the
// labels are made. The co-branding caption as designed, with "&&" for one "&".
//: Co-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three
//: lines). "&&" shows as one "&". "Help" is the Help menu.
inline const QString kCoBrandDesignCaption = QStringLiteral(QT_TRANSLATE_NOOP(
    "Banners", "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's "
               "name &&  link here. See \"Help\" for details.    Click Here for more info on co-branding."));
//: Full-branding offer in the bottom banner, bold, centred and word-wrapped in about 399 x 41 pixels (three lines).
inline const QString kFullBrandCaption = QStringLiteral(QT_TRANSLATE_NOOP(
    "Banners", "Home Business Opportunity. Start your own Internet business and make money online. Get this "
               "software fully branded for your website. Click here for more details."));

struct Geometry {
    QRect frame2;       // twips, relative to the window
    QRect label61;      // twips, relative to Frame2
    QRect fraFullBrand; // twips, relative to the window
};

struct Controls {
    QGroupBox *Frame2 = nullptr;
    Look::LinkLabel *Label61 = nullptr;
    QGroupBox *fraFullBrand = nullptr;
    Look::LinkLabel *lblCobrand = nullptr;
    Look::LinkLabel *lblFullBrand = nullptr;
};

// Creates both banners as children of parent (positions in twips from
// geometry) and connects each label to its page.
Controls Create(QWidget *parent, const Geometry &geometry);

} // namespace Banners
