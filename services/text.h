// Text rules the windows share.
#pragma once

#include <QString>

namespace Text {

// Removes leading and trailing blanks (code 32) only; tabs, carriage returns
// and line feeds stay, as the program's checks expect.
QString TrimBlanks(const QString &text);

} // namespace Text
