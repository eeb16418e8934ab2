#include "services/resulttext.h"

#include "core/numerology.h"

#include <QCoreApplication>

namespace ResultText {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kParagraphEnd = kCrLf + kCrLf;

// The core marks the introduction and readings in this context.
constexpr char kContext[] = "ResultText";

QString Translated(const std::string &english)
{
    return QCoreApplication::translate(kContext, english.c_str());
}

} // namespace

QStringList Pieces(int number)
{
    //: First line of the result window; %1 is the number (1 to 9, 11 or 22).
    const QString header = QCoreApplication::translate("ResultText", "Your Vestral Number is: %1").arg(number);
    const std::string reading = core::GetReading(number);
    return {
        header + kParagraphEnd,
        Translated(std::string(core::Introduction())) + kParagraphEnd,
        (reading.empty() ? QString() : Translated(reading)) + kParagraphEnd,
        kParagraphEnd,
    };
}

QString Build(int number)
{
    return Pieces(number).join(QString());
}

} // namespace ResultText
