// Today's date, through one place a test can set.
#pragma once

#include <QDate>
#include <optional>

namespace Clock {

// The calendar day of the system clock, or the day a test has set.
QDate Today();

// Fixes today's date; std::nullopt returns to the system clock.
void SetToday(std::optional<QDate> day);

} // namespace Clock
