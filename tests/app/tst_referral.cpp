// The referral record on its own: trimming, the address built from it, and
// SendReferral's checks, including the two that the exit screen's own e-mail
// checks never let through.
#include "app/modtellafriend.h"
#include "services/text.h"
#include "referralquery.h"
#include "services/appinfo.h"
#include "support/testsupport.h"

#include <QRegularExpression>
#include <QtTest>

using modTellAFriend::ReferralData;

namespace {

const QString kProgramPage = QStringLiteral("http://www.orvforum.example/orv-free-vestral-number/");
const QString kReferralScript = QStringLiteral("http://www.orvforum.example/kelda-refer-a-friend.php");

ReferralData Record(const QString &name, const QString &email, const QString &message, const QString &friendName,
                    const QString &friendEmail)
{
    return {name, email, message, friendName, friendEmail, QString()};
}

} // namespace

Q_DECLARE_METATYPE(ReferralData)

class tst_Referral : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void trimBlanks_data();
    void trimBlanks();

    void addressCarriesValuesAsTyped_data();
    void addressCarriesValuesAsTyped();

    void sendReferralChecks_data();
    void sendReferralChecks();
};

// Resets the shared referral record after every row, so one row's typed values or stored address
// never carry into the next.
void tst_Referral::cleanup()
{
    // Assigning a default ReferralData clears all six fields, the address included.
    modTellAFriend::Referral() = ReferralData();
    DestroyAllWindows();
}

void tst_Referral::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // TrimBlanks removes only plain spaces at the two ends. For example, "  \r\n Your Message \r\n
    // " loses just the two outer spaces on each side, while the line breaks and the spaces inside
    // them stay.
    QTest::newRow("blanks both sides") << QStringLiteral("   Ann Lee  ") << QStringLiteral("Ann Lee");
    // A string of nothing but spaces trims down to an empty string, the same result as empty
    // input.
    QTest::newRow("only blanks") << QStringLiteral("    ") << QString();
    QTest::newRow("empty") << QString() << QString();
    // Tabs are not blanks here, so they survive at both ends.
    QTest::newRow("tabs stay") << QStringLiteral("\tAnn\t") << QStringLiteral("\tAnn\t");
    QTest::newRow("CR LF stay, blanks outside go")
        << QStringLiteral("  \r\n Your Message \r\n  ") << QStringLiteral("\r\n Your Message \r\n");
    // The no-break space is kept; only the ordinary trailing space goes.
    QTest::newRow("no-break space stays") << QStringLiteral("\u00a0Ann ") << QStringLiteral("\u00a0Ann");
}

void tst_Referral::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Text::TrimBlanks is exercised directly on each row's input.
    QCOMPARE(Text::TrimBlanks(text), expected);
}

void tst_Referral::addressCarriesValuesAsTyped_data()
{
    QTest::addColumn<ReferralData>("record");

    // Each row carries characters that, written raw, would change how the query reads: '&', '=',
    // '#' and '?' would split or end it, '+' and '%' would be decoded, and spaces, line breaks and
    // non-ASCII letters are not allowed unescaped.
    QTest::newRow("plain values")
        << Record("Ann", "ann@mail.example", "Your Message\r\n", "Bob", "bob@mail.example");
    QTest::newRow("query delimiters")
        << Record("Tom & Jerry #1", "a=b@mail.example", "x=1&taf6=evil#top", "?who?", "c&d@mail.example");
    QTest::newRow("plus and percent")
        << Record("1+1", "a+b@mail.example", "100% sure, %41 is not A", "%", "%2B@mail.example");
    QTest::newRow("blanks and line breaks")
        << Record("Ann  Lee", "ann lee@mail.example", "Line one\r\nLine two\r\n", "Bob\tSmith", "b@m.example");
    QTest::newRow("letters beyond ASCII")
        << Record("Zoë Ångström", "zoë@mail.example", "Grüße – χαίρετε 😀", "Łukasz", "łukasz@mail.example");
    // All five values empty must still give a well-formed address.
    QTest::newRow("empty values") << Record("", "", "", "", "");
}

void tst_Referral::addressCarriesValuesAsTyped()
{
    QFETCH(ReferralData, record);

    const QString address = modTellAFriend::BuildReferralAddress(record);

    // The script comes first and the sender's name is always the first parameter, taf1.
    QVERIFY2(address.startsWith(kReferralScript + QStringLiteral("?taf1=")), qPrintable(address));
    // Nothing typed reaches the address raw: only unreserved characters,
    // escapes and the query's own delimiters.
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._~%:/?=&-]+$"));
    QVERIFY2(safe.match(address).hasMatch(), qPrintable(address));

    // toLatin1 loses nothing here, because the pattern above has already confined the address to
    // ASCII. StrictMode makes a malformed escape fail the isValid check.
    const QUrl url = QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    // An empty fragment shows that a '#' typed in a value was escaped and did not cut the query
    // short.
    QCOMPARE(url.fragment(), QString());
    // The query read back from the URL must equal the one ExpectedReferralQuery builds from the
    // same five values and kProgramPage, so every value round-trips exactly as typed.
    QCOMPARE(ServerQuery(url), ExpectedReferralQuery(record.senderName, record.senderEmail, record.message,
                                                     record.friendName, record.friendEmail, kProgramPage));
}

void tst_Referral::sendReferralChecks_data()
{
    QTest::addColumn<ReferralData>("record");
    QTest::addColumn<QString>("message"); // empty: the page opens

    const QString name = QStringLiteral("Ann");
    const QString email = QStringLiteral("ann@mail.example");
    const QString text = QStringLiteral("Your Message\r\n");
    const QString friendName = QStringLiteral("Bob");
    const QString friendEmail = QStringLiteral("bob@mail.example");

    // The checks run in a fixed order: name, e-mail, message, friend's name, friend's e-mail. Only
    // the first field that fails is reported, which is what the "everything empty" row and the
    // "message and friend's name empty" row pin down.
    QTest::newRow("everything empty: the name comes first")
        << Record("", "", "", "", "") << QStringLiteral("Please Enter Your Name");
    QTest::newRow("name empty") << Record("", email, text, friendName, friendEmail)
                                << QStringLiteral("Please Enter Your Name");
    // A field still holding its placeholder text counts as empty.
    QTest::newRow("name is its placeholder") << Record("Your Name", email, text, friendName, friendEmail)
                                             << QStringLiteral("Please Enter Your Name");
    QTest::newRow("e-mail empty") << Record(name, "", text, friendName, friendEmail)
                                  << QStringLiteral("Please Enter Your Email");
    QTest::newRow("e-mail is its placeholder") << Record(name, "Your Email Address", text, friendName, friendEmail)
                                               << QStringLiteral("Please Enter Your Email");
    QTest::newRow("message empty") << Record(name, email, "", friendName, friendEmail)
                                   << QStringLiteral("Please Enter Your Message");
    QTest::newRow("message is its placeholder") << Record(name, email, "Your Message", friendName, friendEmail)
                                                << QStringLiteral("Please Enter Your Message");
    QTest::newRow("message and friend's name empty: the message comes first")
        << Record(name, email, "", "", friendEmail) << QStringLiteral("Please Enter Your Message");
    QTest::newRow("friend's name empty") << Record(name, email, text, "", friendEmail)
                                         << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("friend's name is its placeholder") << Record(name, email, text, "Friend's Name", friendEmail)
                                                      << QStringLiteral("Please Enter Your Friend's Name");
    QTest::newRow("friend's e-mail empty") << Record(name, email, text, friendName, "")
                                           << QStringLiteral("Please Enter Your Friend's Email");
    QTest::newRow("friend's e-mail is its placeholder")
        << Record(name, email, text, friendName, "Friend's Email Address")
        << QStringLiteral("Please Enter Your Friend's Email");
    // The placeholder match is case-sensitive, so lower-case copies of the placeholders pass every
    // check.
    QTest::newRow("placeholders in another case pass")
        << Record("your name", email, "your message", "friend's name", friendEmail) << QString();
    QTest::newRow("complete") << Record(name, email, text, friendName, friendEmail) << QString();
}

void tst_Referral::sendReferralChecks()
{
    QFETCH(ReferralData, record);
    QFETCH(QString, message);

    MessageBoxScript boxes;
    UrlRecorder pages;
    // The record is seeded with an earlier address, so the test can tell whether SendReferral
    // replaced it (on success) or left it alone (on refusal).
    const QString earlier = QStringLiteral("http://www.orvforum.example/kelda-refer-a-friend.php?taf1=Earlier");
    record.address = earlier;
    modTellAFriend::Referral() = record;
    // The scripted Ok answer is queued only for rows where a box is due.
    if (!message.isEmpty())
        boxes.Expect(MsgBox::Answer::Ok);

    modTellAFriend::SendReferral();

    const ReferralData &after = modTellAFriend::Referral();
    if (message.isEmpty()) {
        QCOMPARE(boxes.records().size(), 0);
        // On success the stored address is rebuilt from the record's own values, and exactly that
        // one address is opened, once.
        QCOMPARE(after.address, modTellAFriend::BuildReferralAddress(record));
        QCOMPARE(pages.addresses(), QStringList{after.address});
    } else {
        QCOMPARE(boxes.records().size(), 1);
        const MsgBox::Record &box = boxes.records().first();
        QCOMPARE(box.text, message);
        // A refusal is a critical box with only an Ok button, titled with the application's title.
        QCOMPARE(box.icon, MsgBox::Icon::Critical);
        QCOMPARE(box.buttons, MsgBox::Buttons::Ok);
        QCOMPARE(box.title, AppInfo::kAppTitle);
        // A refused send keeps the earlier address and opens no page.
        QCOMPARE(after.address, earlier);
        QVERIFY(pages.urls().isEmpty());
    }
    // The typed fields come back as given, checked on the first and the last of them.
    QCOMPARE(after.senderName, record.senderName);
    QCOMPARE(after.friendEmail, record.friendEmail);
}

QTEST_MAIN(tst_Referral)
#include "tst_referral.moc"
