#include "services/resulttext.h"

#include "core/numerology.h"

#include <QCoreApplication>

namespace ResultText {

namespace {

// The core marks the introduction and readings in this context.
constexpr char kContext[] = "ResultText";

std::string Translated(std::string_view english)
{
    return QCoreApplication::translate(kContext, std::string(english).c_str()).toStdString();
}

} // namespace

QStringList Pieces(int number)
{
    //: First line of the result window; %1 is the number (1 to 9, 11 or 22).
    const QString header = QCoreApplication::translate("ResultText", "Your Vestral Number is: %1").arg(number);
    const std::string reading = core::GetReading(number);
    // The core lays the pieces out, as it does for its English text.
    QStringList pieces;
    for (const std::string &piece : core::ComposeResultText(header.toStdString(), Translated(core::Introduction()),
                                                             reading.empty() ? reading : Translated(reading)))
        pieces.append(QString::fromStdString(piece));
    return pieces;
}

QString Build(int number)
{
    return Pieces(number).join(QString());
}

QString Kept(const QString &text)
{
    QString kept = text;
    kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (kept.endsWith(QLatin1Char('\n')) || kept.endsWith(QLatin1Char('\r')))
        kept.chop(1);
    return kept + QLatin1Char('\n');
}

} // namespace ResultText
