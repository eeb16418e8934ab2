// Text rules the windows share.
#pragma once

#include <QString>

namespace Text {

// Removes leading and trailing blanks (code 32) only; tabs, carriage returns
// and line feeds stay, as the program's checks expect.
QString TrimBlanks(const QString &text);

// A typed character on its way into a name box: codes 97 to 122 (a to z)
// become A to Z; every other code, accented letters included, stays.
void UpperCaseTyped(int &KeyAscii);

// The same rule over a whole text, as if each character had been typed.
QString UpperCaseTypedText(const QString &text);

} // namespace Text
