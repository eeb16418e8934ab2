// The link operations and the launcher, observed through the desktop's URL
// handler: every address handed over is recorded instead of opened.
#include "services/links.h"
#include "support/testsupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

// Pairs a row name with a link operation that takes no arguments, so the data function can turn
// each entry into one test row by its index.
struct LinkOperation {
    const char *name;
    void (*open)();
};

// The order here must match the order of expected in linkOperationOpensItsPage_data: row i pairs
// kOperations[i] with expected[i], and the static_assert there checks only that the counts agree.
const LinkOperation kOperations[] = {
    {"OpenHelpPage", &modHelp::OpenHelpPage},
    {"OpenUpdatePage", &modHelp::OpenUpdatePage},
    {"OpenHomePage", &modHelp::OpenHomePage},
    {"OpenDonatePage", &modHelp::OpenDonatePage},
    {"OpenCoBrandPage", &modHelp::OpenCoBrandPage},
    {"OpenFullBrandPage", &modHelp::OpenFullBrandPage},
    {"OpenCataloguePage", &modHelp::OpenCataloguePage},
};

// Stands in for a desktop that cannot open the page and says so with the
// address, both through Qt's messages and on the standard error that a
// started launcher inherits.
class TalkativeDesktop : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this slot by the name "open" once it is set as the http handler, and
    // it writes the address to both Qt's messages and the standard error, so any of that output
    // that gets through shows up in handOverSaysNothing.
    void open(const QUrl &url)
    {
        qWarning("no browser for %s", qPrintable(url.toString()));
        std::fprintf(stderr, "launcher: cannot open %s\n", qPrintable(url.toString()));
        std::fflush(stderr);
    }
};

// Filled by RecordMessage only while it is the installed message handler; handOverSaysNothing
// clears it first, so only messages from that test are compared.
QStringList g_messages;

void RecordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

} // namespace

class tst_Links : public QObject
{
    Q_OBJECT

private slots:
    void linkOperationOpensItsPage_data();
    void linkOperationOpensItsPage();
    void sameLinkTwiceOpensTwice();
    void encodedAddressPassesUnchanged_data();
    void encodedAddressPassesUnchanged();
    void unusableAddressOpensNothing();
    void handOverSaysNothing();
};

void tst_Links::linkOperationOpensItsPage_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("address");

    const QString main = QStringLiteral("http://www.orvforum.example");
    const QString help = QStringLiteral("http://help.orvforum.example");
    const QString expected[] = {
        main + QStringLiteral("/orv-free-vestral-number/orv-free-vestral-number-help.html"),
        main + QStringLiteral("/orv-free-vestral-number/download-orv-free-vestral-number.html"),
        main, // the bare host, no trailing slash
        help + QStringLiteral("/donate.html"),
        help + QStringLiteral("/co-brand.html"),
        help + QStringLiteral("/fully-branded.html"),
        main + QStringLiteral("/orv-software"),
    };
    // Fails the build when a page operation is added without an expected address, or the reverse.
    static_assert(std::size(kOperations) == std::size(expected));
    for (int i = 0; i < int(std::size(kOperations)); ++i)
        QTest::newRow(kOperations[i].name) << i << expected[i];
}

void tst_Links::linkOperationOpensItsPage()
{
    QFETCH(int, operation);
    QFETCH(QString, address);
    UrlRecorder pages;

    kOperations[operation].open();

    // Exactly one address per call: a second hand-over, or none, fails here before the parts of
    // the URL are checked.
    QCOMPARE(pages.addresses(), QStringList{address});
    const QUrl opened = pages.urls().first();
    QCOMPARE(opened.toString(), address);
    QCOMPARE(opened.scheme(), QStringLiteral("http"));
    QVERIFY(opened.host().endsWith(QStringLiteral(".orvforum.example")));
    QVERIFY(!opened.hasQuery());
}

void tst_Links::sameLinkTwiceOpensTwice()
{
    UrlRecorder pages;
    modHelp::OpenHomePage();
    modHelp::OpenHomePage();
    QCOMPARE(pages.addresses(),
             (QStringList{QStringLiteral("http://www.orvforum.example"), QStringLiteral("http://www.orvforum.example")}));
}

void tst_Links::encodedAddressPassesUnchanged_data()
{
    QTest::addColumn<QString>("address");

    // Each row's query is already percent-encoded, and the compare below needs it byte for byte,
    // so for example taf1=A%2BB must not come out as A+B.
    const QString script = QStringLiteral("http://www.orvforum.example/cgi-bin/taf.cgi?");
    QTest::newRow("plus sign stays %2B") << script + QStringLiteral("taf1=A%2BB");
    QTest::newRow("ampersand stays %26") << script + QStringLiteral("taf1=Tom%26Ann&taf2=x");
    QTest::newRow("line break stays %0D%0A") << script + QStringLiteral("taf6=line1%0D%0Aline2");
    QTest::newRow("percent sign stays %25") << script + QStringLiteral("taf6=100%25");
    QTest::newRow("blank stays %20") << script + QStringLiteral("taf6=a%20b");
    QTest::newRow("equals and hash stay encoded") << script + QStringLiteral("taf3=a%3Db%23c");
    QTest::newRow("all six keys")
        << script
               + QStringLiteral("taf1=Ann&taf2=ann%40mail.example&taf3=Bo%2BBo&taf4=bo%40mail.example"
                                "&taf5=%26&taf6=hi%0D%0Athere");
}

void tst_Links::encodedAddressPassesUnchanged()
{
    QFETCH(QString, address);
    UrlRecorder pages;

    modHelp::OpenWebPage(address);

    QCOMPARE(pages.addresses(), QStringList{address});
}

void tst_Links::unusableAddressOpensNothing()
{
    UrlRecorder pages;
    // The unclosed bracket leaves the host unparsable, and nothing may reach the handler.
    modHelp::OpenWebPage(QStringLiteral("http://[not-a-host/page"));
    QVERIFY(pages.urls().isEmpty());
}

// Nothing said while a page is handed over reaches Qt's messages or the
// standard error, and both work as before once it is done.
void tst_Links::handOverSaysNothing()
{
    QTemporaryFile errorFile;
    QVERIFY(errorFile.open());
    // Flushed before the redirect so that output already buffered goes to the real standard error,
    // not into the file that is checked.
    std::fflush(stderr);
    // Keeps a copy of the real standard error descriptor so that it can be put back after the
    // hand-over.
    const int savedError = ::dup(STDERR_FILENO);
    QVERIFY(savedError >= 0);
    ::dup2(errorFile.handle(), STDERR_FILENO);
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&RecordMessage);

    TalkativeDesktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
    modHelp::OpenWebPage(QStringLiteral("http://www.orvforum.example/refer?taf1=Secretname"));
    // The handler is removed before the two messages after the hand-over, so they go through the
    // normal paths and show that both channels still work.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qWarning("after the hand-over");
    std::fprintf(stderr, "standard error after the hand-over\n");
    std::fflush(stderr);

    // Put back in reverse order: first the message handler, then the descriptor, and only then is
    // the file read.
    qInstallMessageHandler(previous);
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    QFile written(errorFile.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray error = written.readAll();

    // Only the later warning may appear, so the desktop's own qWarning must not have reached Qt's
    // messages.
    QCOMPARE(g_messages, QStringList{QStringLiteral("after the hand-over")});
    // The address's query value must appear nowhere on the standard error, while the line written
    // afterwards must be there.
    QVERIFY2(!error.contains("Secretname"), error.constData());
    QVERIFY2(error.contains("standard error after the hand-over"), error.constData());
}

QTEST_MAIN(tst_Links)
#include "tst_links.moc"
