// Web pages of the program's two sites. Every page goes through OpenWebPage,
// which hands the address to the desktop, returns at once and never reports
// a failure.
#pragma once

#include <QString>

namespace modHelp {

// The main site carries the home page, the program's pages and the referral
// script; the help site the offer and donation pages. Both names lie under
// the reserved .example domain.
inline const QString kMainSite = QStringLiteral("http://www.orvforum.example");
inline const QString kHelpSite = QStringLiteral("http://help.orvforum.example");
inline const QString kMainSiteHost = QStringLiteral("www.orvforum.example");

// The program's own page folder on the main site.
inline const QString kProgramPage = kMainSite + QStringLiteral("/orv-free-vestral-number/");

inline const QString kHelpPageAddress =
    kMainSite + QStringLiteral("/orv-free-vestral-number/orv-free-vestral-number-help.html");
inline const QString kUpdatePageAddress =
    kMainSite + QStringLiteral("/orv-free-vestral-number/download-orv-free-vestral-number.html");
inline const QString kHomePageAddress = kMainSite;
inline const QString kDonatePageAddress = kHelpSite + QStringLiteral("/donate.html");
inline const QString kCoBrandPageAddress = kHelpSite + QStringLiteral("/co-brand.html");
inline const QString kFullBrandPageAddress = kHelpSite + QStringLiteral("/fully-branded.html");
inline const QString kCataloguePageAddress = kMainSite + QStringLiteral("/orv-software");

// Hands a complete address (already percent-encoded where needed) to the
// desktop's default browser. Does not wait and ignores the outcome.
void OpenWebPage(const QString &address);

void OpenHelpPage();
void OpenUpdatePage();
void OpenHomePage();
void OpenDonatePage();
void OpenCoBrandPage();
void OpenFullBrandPage();
void OpenCataloguePage();

} // namespace modHelp
