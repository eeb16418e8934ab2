// Names the whole program shares.
#pragma once

#include <QString>

namespace AppInfo {

// Caption of every message box of the program.
inline const QString kAppTitle = QStringLiteral("Orv Vestral Number");

// Caption of every window: two blanks before the version.
inline const QString kWindowCaption = QStringLiteral("Orv Vestral Number  v1.95");

inline const QString kExecutableName = QStringLiteral("orv-vestral-number");

} // namespace AppInfo
