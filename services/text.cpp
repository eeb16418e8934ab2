#include "services/text.h"

namespace Text {

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

void UpperCaseTyped(int &KeyAscii)
{
    if (KeyAscii < 0 || KeyAscii > int(QChar::LastValidCodePoint))
        return;
    const auto typed = char32_t(KeyAscii);
    if (QChar::category(typed) != QChar::Letter_Lowercase)
        return;
    // Unicode's simple mapping: one character to one, whatever the locale.
    const char32_t capital = QChar::toUpper(typed);
    const bool latinSmall = typed >= U'a' && typed <= U'z';
    if (capital == typed || (capital < 128 && !latinSmall))
        return;
    KeyAscii = int(capital);
}

QString UpperCaseTypedText(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the first 65536 takes two units; a lone half
        // of such a pair passes as it is.
        const QChar unit = text.at(i);
        const bool pair = unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        int code = pair ? int(QChar::surrogateToUcs4(unit, text.at(i + 1))) : int(unit.unicode());
        if (pair)
            ++i;
        UpperCaseTyped(code);
        result.append(QStringView(QChar::fromUcs4(char32_t(code))));
    }
    return result;
}

} // namespace Text
