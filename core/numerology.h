// The numerology core: the Vestral Number of a first name and a birth-day
// text, and the result text that shows it with its reading.
//
// Pure computation on UTF-8 text, standard library only. Sums are 64-bit so
// that no first name, however long, can overflow or wrap; for every total up
// to 32767 the results are those of the classic 16-bit arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// Value of one character: A J S = 1, B K T = 2, ... I R = 9. Only the 26
// capitals A to Z have a value; everything else (lower case, digits, symbols,
// bytes of multi-byte UTF-8 characters) is worth 0.
int LetterValue(unsigned char c);

// The letter sum of a first name, not reduced (JOHN gives 20).
std::int64_t GetNameNumber(std::string_view firstName);

// The number of a birth-day text: the sum of its decimal digits, folded twice
// (day 29 gives 2, day 31 gives 4). Characters other than decimal digits count
// as 0, as the day list never offers them.
std::int64_t GetBirthDayNumber(std::string_view dayText);

// First decimal digit plus last decimal digit of a value of two or more
// digits; a one-digit value stays as it is. Negative values use their digits.
std::int64_t FoldStep(std::int64_t value);

// Reduces a total to one of 1 to 9, 11 or 22. 11 and 22 survive only as the
// unreduced total itself (29 and 38 both give 2). A total of 0 gives 0.
std::int64_t ReduceNumber(std::int64_t total);

// The whole computation. Callers pass both texts already trimmed of leading
// and trailing blanks.
int GetVestralNumber(std::string_view firstName, std::string_view dayText);

// The reading of a number, or an empty text for a number without one.
std::string GetReading(int number);

// The fixed introduction that follows the header line.
std::string_view Introduction();

// The four pieces of a result text made of these three parts: the header
// line, the introduction and the reading, each followed by a blank line (a
// CR LF pair ends the part, another makes the blank line), and two closing
// CR LF pairs. The windows compose a translated result text with it.
std::array<std::string, 4> ComposeResultText(std::string_view header, std::string_view introduction,
                                             std::string_view reading);

// The result text in the four pieces that are inserted one after another
// into the result window: the header line and a blank line, the introduction
// and a blank line, the reading and a blank line, and two closing CR LF pairs.
std::array<std::string, 4> ResultTextPieces(int number);

// The four pieces joined: the complete result text.
std::string BuildResultText(int number);

} // namespace core
