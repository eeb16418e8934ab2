// Text rules the windows share.
#pragma once

#include <QString>

namespace Text {

// Removes leading and trailing blanks (code 32) only; tabs, carriage returns
// and line feeds stay, as the program's checks expect.
QString TrimBlanks(const QString &text);

// A typed character (a Unicode code point) on its way into a name box: a
// lower-case letter that has a capital of one character becomes that
// capital (a to z become A to Z, é becomes É, ñ Ñ). The rule is Unicode's
// own and the same in every language: i always becomes I, never a dotted
// capital. ß, which has no one-character capital, stays, as does every
// other character. The dotless ı and the long ſ stay too: their capitals
// are I and S, which would make a letter count that did not before.
void UpperCaseTyped(int &KeyAscii);

// The same rule over a whole text, as if each character had been typed.
QString UpperCaseTypedText(const QString &text);

} // namespace Text
