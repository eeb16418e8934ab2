// The birth-date rules the input window applies on Next, shared with the
// command line so that both accept and refuse the same dates with the same
// messages.
#pragma once

#include <QString>

namespace BirthDate {

// The years the input window's list offers.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2050;

// The Gregorian calendar: 1900 was no leap year, 2000 was.
bool IsLeapYear(int year);

// The message that refuses a day the month does not have, or an empty text
// when the date exists. Month and day are list positions counted from 0
// (January is 0, day 1 is 0); the February message has no blank before its
// exclamation mark, the 30-day months' message has one.
QString DateRefusal(int year, int monthPosition, int dayPosition);

} // namespace BirthDate
