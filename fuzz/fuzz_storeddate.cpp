// Reading the stored reminder date back under the locales a user may switch
// between: any text is read without a crash, and a date as the program
// writes it is read back as the same day under each of them.

#include "fuzz/fuzzcheck.h"
#include "services/settings.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

const std::array<QLocale, 3> &Locales()
{
    static const std::array<QLocale, 3> locales{QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
                                                QLocale::c()};
    return locales;
}

// Years the four-digit stored format can hold.
bool InFourDigitYears(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}

void CheckRoundTrip(QDate date, const QLocale &locale)
{
    const QString text = modHelp::DateToSettingText(date);
    const QDate read = modHelp::SettingTextToDate(text, locale);
    if (read != date) {
        std::fprintf(stderr, "%s: \"%s\" read as %s, written from %s\n", qPrintable(locale.name()),
                     qPrintable(text), qPrintable(read.toString(Qt::ISODate)),
                     qPrintable(date.toString(Qt::ISODate)));
    }
    ORV_FUZZ_CHECK(read == date);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int year = input.ConsumeIntegralInRange<int>(1, 9999);
    const int month = input.ConsumeIntegralInRange<int>(1, 12);
    const int day = input.ConsumeIntegralInRange<int>(1, 31);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QString asUtf8 = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
    const QString asLatin1 = QString::fromLatin1(rest.data(), qsizetype(rest.size()));

    const QDate drawn(year, month, day);
    for (const QLocale &locale : Locales()) {
        if (drawn.isValid())
            CheckRoundTrip(drawn, locale);

        for (const QString &text : {asUtf8, asLatin1}) {
            const QDate read = modHelp::SettingTextToDate(text, locale);
            // Whatever a text reads as must itself survive the round trip.
            if (InFourDigitYears(read))
                CheckRoundTrip(read, locale);
        }
    }
    return 0;
}
