#include "services/birthdate.h"

#include <QCoreApplication>

namespace BirthDate {

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

QString DateRefusal(int year, int monthPosition, int dayPosition)
{
    // The input window's own messages, translated in its context.
    const int firstMissingFebruaryDay = IsLeapYear(year) ? 29 : 28;
    if (monthPosition == 1 && dayPosition >= firstMissingFebruaryDay && dayPosition <= 30)
        //: Refusal of a February day the year lacks.
        return QCoreApplication::translate("frmMain", "Please Enter Correct Date Or Month!");

    const bool monthOf30Days = monthPosition == 3 || monthPosition == 5 || monthPosition == 8 || monthPosition == 10;
    if (monthOf30Days && dayPosition == 30)
        //: Refusal of day 31 in a month of 30 days. The English blank before "!" is a slip of the original:
        //: translate as the other refusal of a wrong date.
        return QCoreApplication::translate("frmMain", "Please Enter Correct Date Or Month !");

    return QString();
}

} // namespace BirthDate
