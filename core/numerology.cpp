#include "core/numerology.h"

#include <algorithm>
#include <cstdlib>

// Marks a text for the translators' catalogue without translating it: the
// catalogue tool reads this name, and the windows translate the English text
// in the "ResultText" context when they show it. The core stays free of any
// translation machinery.
#define QT_TRANSLATE_NOOP(context, text) text

namespace core {

namespace {

constexpr std::string_view kCrLf = "\r\n";

constexpr std::string_view kIntroduction =
    //: Introduction of the result text, between the number and the reading.
    //: "the lays a map" is a slip for "lays out a map": translate what it means.
    QT_TRANSLATE_NOOP("ResultText",
                      "The Vestral Number reveals your particular way of thinking. This number describes your "
                      "logical ability and the lays a map of the way your mind works.");

constexpr std::string_view kHeaderPrefix = "Your Vestral Number is: ";

struct Reading {
    int number;
    std::string_view text;
};

// The texts are kept exactly as written, including the double blanks of 7 and
// the "get into. brightly." of 11.
constexpr std::array<Reading, 11> kReadings{{
    //: Reading of the Vestral Number 1, shown in the result window.
    {1, QT_TRANSLATE_NOOP("ResultText",
                          "You do not copy ideas but are an innovative thinker. You do not listen to others ideas. "
                          "You view things from a different point of view that doesn't match that of others. You "
                          "think to the point and don't accommodate for a contingency plan. You do not like others "
                          "pointing out your mistakes. You fight till the end and do not give up.")},
    //: Reading of the Vestral Number 2, shown in the result window.
    {2, QT_TRANSLATE_NOOP("ResultText",
                          "You are a very careful thinker, finding solutions to problems that best suit everyone. "
                          "You prefer to interact with others, thinking and creating together before coming to a "
                          "final decision. You may be a dreamer but have strong intuitive powers. Others may "
                          "easily influence you.")},
    //: Reading of the Vestral Number 3, shown in the result window.
    {3, QT_TRANSLATE_NOOP("ResultText",
                          "You have a creative nature. You are supposed to be a deep thinker. You believe in your "
                          "intuition than think logically. You are very emotional and take things to heart very "
                          "easily. You come with the best solutions but your mind is generally full of ten "
                          "different ideas at the same time.")},
    //: Reading of the Vestral Number 4, shown in the result window.
    {4, QT_TRANSLATE_NOOP("ResultText",
                          "Different ideas wander in your mind. But you are a methodical thinker. You stick with "
                          "what works, the tried and true. You have an organized and orderly way of thinking and "
                          "very practical. You are good at planning and organizing. But sometimes may be a bit too "
                          "rigid.")},
    //: Reading of the Vestral Number 5, shown in the result window.
    {5, QT_TRANSLATE_NOOP("ResultText",
                          "You are a spontaneous and unconventional thinker. You are always full of new and "
                          "innovative ideas and ready to take risks needed to implement your thoughts. You are "
                          "able to adapt your way of thinking according to the situation, changing with the times "
                          "and circumstances. You have a very quick and able mind.")},
    //: Reading of the Vestral Number 6, shown in the result window.
    {6, QT_TRANSLATE_NOOP("ResultText",
                          "You often lose concentration, focusing solely on details and what needs to be done. You "
                          "do not look at the bigger picture. You are a sensitive and emotional thinker. You are "
                          "practical but do not give much thought to the secondary parts and just concentrate on "
                          "the primary parts of any problem.")},
    //: Reading of the Vestral Number 7, shown in the result window.
    //: The double blanks need not be kept.
    {7, QT_TRANSLATE_NOOP("ResultText",
                          "You got a deep analytical way of thinking.  Vague answers never satisfy you; you want "
                          "to understand and know the situation completely.  You are good at analyzing situations "
                          "and finding the correct answers. You are a perfectionist. You have great grasping power "
                          "and analytical approach that will take you towards success.")},
    //: Reading of the Vestral Number 8, shown in the result window.
    //: "impatient an irrational" means "impatient and irrational".
    {8, QT_TRANSLATE_NOOP("ResultText",
                          "You have a quick mind always look for big picture. You avoid irrelevant details and "
                          "leave those matters for others to tackle. You understand things quickly and easily, "
                          "often becoming frustrated with those who cannot see what you see. You may be impatient "
                          "an irrational at times but take care of yourself very well. You are a visionary and "
                          "full of ideas.")},
    //: Reading of the Vestral Number 9, shown in the result window.
    {9, QT_TRANSLATE_NOOP("ResultText",
                          "You want this world to be a place where equality and peace go hand in hand. You are "
                          "full of compassion and understanding. You are more spiritual than rational. Your "
                          "intuition is very strong. You have clear idea of the big picture and understand how "
                          "everything fits in.")},
    //: Reading of the Vestral Number 11, shown in the result window.
    //: "will shine in which field you wish get into. brightly." means "will shine brightly in whichever field
    //: you choose".
    {11, QT_TRANSLATE_NOOP("ResultText",
                          "You are creative, innovative and will shine in which field you wish get into. brightly. "
                          "You can express yourself and share your thoughts with others, combining teamwork and "
                          "excellent ideas. You may have no idea about your dynamic nature. You are spiritually "
                          "inclined but may not realize it that easily.")},
    //: Reading of the Vestral Number 22, shown in the result window.
    {22, QT_TRANSLATE_NOOP("ResultText",
                          "You combine the methodology of the Number Four with the dreams of the Number Two. You "
                          "are a dreamer and thinker. You can look at the big picture as well the details. You can "
                          "not only dream big but also work hard to lay the foundation for your ideas. You are "
                          "highly intuitive and may get premonitions.")},
}};

std::uint64_t Magnitude(std::int64_t value)
{
    // Safe for the most negative value too.
    return value < 0 ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
}

std::uint64_t DigitSum(std::uint64_t value)
{
    std::uint64_t sum = 0;
    do {
        sum += value % 10;
        value /= 10;
    } while (value != 0);
    return sum;
}

} // namespace

int LetterValue(unsigned char c)
{
    const unsigned offset = unsigned(c) - unsigned('A');
    if (offset >= 26)
        return 0;
    return int(offset % 9) + 1;
}

std::int64_t GetNameNumber(std::string_view firstName)
{
    // Branch-free on 8-bit values so the compiler vectorises the loop: a name
    // of any length is one cheap pass. A block of bytes sums into 16 bits (at
    // most 9 per byte, so 7281 bytes stay below 65536) and the blocks add up
    // in 64 bits, which no text that fits in memory can overflow.
    constexpr std::size_t kBlock = 65535 / 9;
    const auto *bytes = reinterpret_cast<const unsigned char *>(firstName.data());
    std::size_t left = firstName.size();
    std::uint64_t total = 0;
    while (left != 0) {
        const std::size_t count = std::min(left, kBlock);
        std::uint16_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Offset from 'A'; bytes below 'A' wrap round to 191 and above.
            const std::uint8_t x = std::uint8_t(bytes[i] - 65u);
            const std::uint8_t inTable = std::uint8_t(-std::uint8_t(x < 26u));
            const std::uint8_t value =
                std::uint8_t(x + 1u - (9u & std::uint8_t(-std::uint8_t(x >= 9u))) -
                             (9u & std::uint8_t(-std::uint8_t(x >= 18u))));
            sum = std::uint16_t(sum + std::uint8_t(value & inTable));
        }
        total += sum;
        bytes += count;
        left -= count;
    }
    return std::int64_t(total);
}

std::int64_t FoldStep(std::int64_t value)
{
    std::uint64_t magnitude = Magnitude(value);
    if (magnitude < 10)
        return std::int64_t(magnitude);
    const std::uint64_t last = magnitude % 10;
    while (magnitude >= 10)
        magnitude /= 10;
    return std::int64_t(magnitude + last);
}

std::int64_t GetBirthDayNumber(std::string_view dayText)
{
    std::uint64_t sum = 0;
    for (const char ch : dayText) {
        if (ch >= '0' && ch <= '9')
            sum += std::uint64_t(ch - '0');
    }
    return FoldStep(FoldStep(std::int64_t(sum)));
}

std::int64_t ReduceNumber(std::int64_t total)
{
    if (total == 11 || total == 22)
        return total;
    const std::uint64_t digits = DigitSum(Magnitude(total));
    return FoldStep(FoldStep(std::int64_t(digits)));
}

int GetVestralNumber(std::string_view firstName, std::string_view dayText)
{
    const std::int64_t day = GetBirthDayNumber(dayText);
    const std::int64_t name = GetNameNumber(firstName);
    return int(ReduceNumber(day + name));
}

std::string GetReading(int number)
{
    for (const Reading &reading : kReadings) {
        if (reading.number == number)
            return std::string(reading.text);
    }
    return {};
}

std::string_view Introduction()
{
    return kIntroduction;
}

std::array<std::string, 4> ComposeResultText(std::string_view header, std::string_view introduction,
                                             std::string_view reading)
{
    const auto paragraph = [](std::string_view text) {
        std::string piece(text);
        piece += kCrLf;
        piece += kCrLf;
        return piece;
    };
    return {paragraph(header), paragraph(introduction), paragraph(reading), paragraph({})};
}

std::array<std::string, 4> ResultTextPieces(int number)
{
    return ComposeResultText(std::string(kHeaderPrefix) + std::to_string(number), kIntroduction,
                             GetReading(number));
}

std::string BuildResultText(int number)
{
    std::string text;
    for (const std::string &piece : ResultTextPieces(number))
        text += piece;
    return text;
}

} // namespace core
