#include "services/links.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// While a page is handed on, nothing may be said about it. Qt names the whole
// address in its warnings when it finds no browser or cannot start one, and
// the launcher it starts (and the browser after it) writes to the standard
// output and error it inherits, naming the address when it fails. A desktop
// session keeps both in the system journal, and a referral address carries
// the names and e-mail addresses typed into the form. So for the duration of
// the hand-over Qt's messages are dropped and the two standard streams point
// at /dev/null, which is what any process started meanwhile inherits.
class SilentHandOver
{
public:
    SilentHandOver()
        : m_previousHandler(qInstallMessageHandler(&Drop))
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0)
            return;
        // The saved streams are closed on exec, so no child keeps them.
        m_savedOut = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        m_savedErr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        if (m_savedOut >= 0)
            ::dup2(nowhere, STDOUT_FILENO);
        if (m_savedErr >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }

    ~SilentHandOver()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (m_savedOut >= 0) {
            ::dup2(m_savedOut, STDOUT_FILENO);
            ::close(m_savedOut);
        }
        if (m_savedErr >= 0) {
            ::dup2(m_savedErr, STDERR_FILENO);
            ::close(m_savedErr);
        }
        qInstallMessageHandler(m_previousHandler);
    }

    SilentHandOver(const SilentHandOver &) = delete;
    SilentHandOver &operator=(const SilentHandOver &) = delete;

private:
    static void Drop(QtMsgType, const QMessageLogContext &, const QString &) {}

    QtMessageHandler m_previousHandler;
    int m_savedOut = -1;
    int m_savedErr = -1;
};

} // namespace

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
    const SilentHandOver silence;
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
