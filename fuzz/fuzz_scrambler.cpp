// The settings scrambler on arbitrary text, read as Latin-1 bytes and as
// UTF-16 code units: decoding an encoded text gives it back whenever every
// code is 0 to 170, and neither direction ever makes a text longer.

#include "fuzz/fuzzcheck.h"
#include "services/settings.h"

#include <QString>

#include <cstdint>
#include <cstring>

namespace {

// The text with every character above code 170 left out: the characters
// encoding drops.
QString WithoutHighCodes(const QString &text)
{
    QString kept;
    for (const QChar ch : text) {
        if (ch.unicode() <= 170)
            kept.append(ch);
    }
    return kept;
}

void CheckScrambler(const QString &text)
{
    const QString encoded = modHelp::EncodeSetting(text);
    const QString decoded = modHelp::DecodeSetting(text);
    ORV_FUZZ_CHECK(encoded.size() <= text.size());
    ORV_FUZZ_CHECK(decoded.size() <= text.size());
    for (const QChar ch : encoded)
        ORV_FUZZ_CHECK(ch.unicode() >= 85 && ch.unicode() <= 255);
    for (const QChar ch : decoded)
        ORV_FUZZ_CHECK(ch.unicode() <= 255);

    const QString kept = WithoutHighCodes(text);
    ORV_FUZZ_CHECK(modHelp::DecodeSetting(encoded) == kept);
    if (kept.size() == text.size())
        ORV_FUZZ_CHECK(encoded.size() == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    CheckScrambler(QString::fromLatin1(bytes, qsizetype(size)));

    QString units(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, (size / 2) * sizeof(char16_t));
    CheckScrambler(units);
    return 0;
}
