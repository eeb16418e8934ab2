#include "services/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace modHelp {

void OpenWebPage(const QString &address)
{
    // The address is passed through as written: QUrl keeps its
    // percent-encoding, so a referral value stays exactly what was typed.
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::TolerantMode);
    if (!url.isValid())
        return;
    // The result is ignored on purpose: no browser, no network or a refused
    // address leave the program as it was.
    (void)QDesktopServices::openUrl(url);
}

void OpenHelpPage() { OpenWebPage(kHelpPageAddress); }
void OpenUpdatePage() { OpenWebPage(kUpdatePageAddress); }
void OpenHomePage() { OpenWebPage(kHomePageAddress); }
void OpenDonatePage() { OpenWebPage(kDonatePageAddress); }
void OpenCoBrandPage() { OpenWebPage(kCoBrandPageAddress); }
void OpenFullBrandPage() { OpenWebPage(kFullBrandPageAddress); }
void OpenCataloguePage() { OpenWebPage(kCataloguePageAddress); }

} // namespace modHelp
