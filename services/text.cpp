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
    if (KeyAscii >= 'a' && KeyAscii <= 'z')
        KeyAscii -= 32;
}

QString UpperCaseTypedText(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        int code = c.unicode();
        UpperCaseTyped(code);
        c = QChar(code);
    }
    return result;
}

} // namespace Text
