/*
 * Today returns a day fixed by SetToday, held in a function-local static, else the system date.
 */
#include "services/clock.h"

namespace Clock {

namespace {
std::optional<QDate> &FixedDay()
{
    static std::optional<QDate> day;
    return day;
}
} // namespace

QDate Today()
{
    if (FixedDay())
        return *FixedDay();
    return QDate::currentDate();
}

void SetToday(std::optional<QDate> day)
{
    FixedDay() = day;
}

} // namespace Clock
