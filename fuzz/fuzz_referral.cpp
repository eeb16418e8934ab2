// The referral address for any five values: parsed back, its query holds
// exactly taf1 to taf6 in order, each decoding to the value given, taf6 the
// program's page; nothing in it can end the query early or read as a blank.

#include "app/modtellafriend.h"
#include "fuzz/fuzzcheck.h"
#include "services/links.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

QString TakeValue(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    modTellAFriend::ReferralData referral;
    referral.senderName = TakeValue(input);
    referral.senderEmail = TakeValue(input);
    referral.message = TakeValue(input);
    referral.friendName = TakeValue(input);
    referral.friendEmail = TakeValue(input);
    referral.address = TakeValue(input);

    const QString address = modTellAFriend::BuildReferralAddress(referral);

    // Plain printable ASCII: no blank, line break, "#" or raw "+" that a
    // browser or the referral script would read differently.
    for (const QChar ch : address)
        ORV_FUZZ_CHECK(ch.unicode() > 32 && ch.unicode() < 127 && ch != QLatin1Char('#'));

    const QString prefix = modHelp::kMainSite + QStringLiteral("/kelda-refer-a-friend.php?");
    ORV_FUZZ_CHECK(address.startsWith(prefix));
    const QString query = address.mid(prefix.size());
    ORV_FUZZ_CHECK(!query.contains(QLatin1Char('+')));

    const QStringList pairs = query.split(QLatin1Char('&'));
    ORV_FUZZ_CHECK(pairs.size() == 6);
    const QString expected[6] = {referral.senderName, referral.senderEmail, referral.message,
                                 referral.friendName, referral.friendEmail, modHelp::kProgramPage};
    for (int i = 0; i < 6; ++i) {
        const QStringList keyValue = pairs.at(i).split(QLatin1Char('='));
        ORV_FUZZ_CHECK(keyValue.size() == 2);
        ORV_FUZZ_CHECK(keyValue.at(0) == QStringLiteral("taf%1").arg(i + 1));
        const QString value = QUrl::fromPercentEncoding(keyValue.at(1).toLatin1());
        if (value != expected[i]) {
            std::fprintf(stderr, "taf%d: \"%s\" read back as \"%s\"\n", i + 1, qPrintable(expected[i]),
                         qPrintable(value));
        }
        ORV_FUZZ_CHECK(value == expected[i]);
    }

    const QUrl url(address, QUrl::StrictMode);
    ORV_FUZZ_CHECK(url.isValid());
    ORV_FUZZ_CHECK(url.host() == modHelp::kMainSiteHost);
    return 0;
}
