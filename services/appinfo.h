// Names the whole program shares.
#pragma once

#include <QString>

namespace AppInfo {

// Caption of every message box of the program.
inline const QString kAppTitle = QStringLiteral("Orv Vestral Number");

// Caption of every window: two blanks before the version.
inline const QString kWindowCaption = QStringLiteral("Orv Vestral Number  v1.95");

inline const QString kExecutableName = QStringLiteral("orv-vestral-number");

// The desktop entry's id, its file name without ".desktop": the program's
// windows carry it (on Wayland as their app id) so that the desktop shows
// them with the entry's name and icon.
inline const QString kDesktopEntryId = QStringLiteral("example.orvforum.OrvVestralNumber");

} // namespace AppInfo
