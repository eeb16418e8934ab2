// The numerology core on arbitrary bytes: a first name and a day text of any
// length and content, and the result text of any number.

#include "core/numerology.h"
#include "fuzz/fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

namespace {

// The letter sum written out plainly, one byte at a time.
std::uint64_t PlainNameNumber(const std::string &name)
{
    std::uint64_t sum = 0;
    for (const char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z')
            sum += (c - 'A') % 9 + 1;
    }
    return sum;
}

bool HasCapital(const std::string &text)
{
    for (const char ch : text) {
        if (ch >= 'A' && ch <= 'Z')
            return true;
    }
    return false;
}

bool HasNonZeroDigit(const std::string &text)
{
    for (const char ch : text) {
        if (ch >= '1' && ch <= '9')
            return true;
    }
    return false;
}

bool IsVestralNumber(int number)
{
    return (number >= 1 && number <= 9) || number == 11 || number == 22;
}

void CheckResultText(int number)
{
    const std::string text = core::BuildResultText(number);
    const std::string header = "Your Vestral Number is: " + std::to_string(number) + "\r\n\r\n";
    ORV_FUZZ_CHECK(text.compare(0, header.size(), header) == 0);
    ORV_FUZZ_CHECK(text.size() >= header.size() + 8);
    ORV_FUZZ_CHECK(text.compare(text.size() - 8, 8, "\r\n\r\n\r\n\r\n") == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int anyNumber = input.ConsumeIntegral<int>();
    const std::string firstName = input.ConsumeRandomLengthString();
    const std::string dayText = input.ConsumeRemainingBytesAsString();

    ORV_FUZZ_CHECK(std::uint64_t(core::GetNameNumber(firstName)) == PlainNameNumber(firstName));

    const int number = core::GetVestralNumber(firstName, dayText);
    // A total of 0 reduces to 0; it needs a name without capitals and a day
    // text without a non-zero digit. Every other total gives one of the eleven.
    if (HasCapital(firstName) || HasNonZeroDigit(dayText))
        ORV_FUZZ_CHECK(IsVestralNumber(number));
    else
        ORV_FUZZ_CHECK(number == 0);

    // The day text may stand in for a name and the other way round.
    const int swapped = core::GetVestralNumber(dayText, firstName);
    ORV_FUZZ_CHECK(swapped == 0 || IsVestralNumber(swapped));

    CheckResultText(number);
    CheckResultText(anyNumber);
    return 0;
}
