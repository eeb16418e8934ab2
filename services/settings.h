// The per-user settings store, its scrambler, and the update reminder.
//
// Every key name and value passes through EncodeSetting before it is stored
// and DecodeSetting after it is read, so the plain key "Duration" never stands
// in the store. The store is an INI file per application name under the
// user's config folder (XDG_CONFIG_HOME, usually ~/.config).
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace modHelp {

inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kDurationKey = QStringLiteral("Duration");

// The reminder's question: two lines joined by a single carriage return.
// In English; shown through Translations::Translate in the "modHelp" context.
//: The update question (Yes and No). The line break is a lone carriage return; keep it as the break between the
//: two lines. "There maybe" is a slip for "There may be".
inline const QString kUpdatePrompt = QStringLiteral(QT_TRANSLATE_NOOP(
    "modHelp", "There maybe an update to this software available\rDo you want to check for an update?"));

// Each character's 8-bit (Latin-1) code plus 85; a character whose new code
// would leave 0 to 255 is dropped.
QString EncodeSetting(const QString &text);
// Each character's code minus 85, with the same dropping rule.
QString DecodeSetting(const QString &text);

// The running program's file name without its extension: renaming the
// program gives it a store of its own.
QString ApplicationName();

// The INI file that holds one application's settings.
QString SettingsFilePath(const QString &application);

// The stored text, or defaultValue when none was written or the store cannot
// be read.
QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
// Creates or overwrites an entry; a store that cannot be written is ignored.
void SaveSetting(const QString &application, const QString &section, const QString &key,
                 const QString &value);

// The locale's short-date format with a two-digit year widened to four: the
// form in which earlier versions stored the date, still read back.
QString StoredDateFormat(const QLocale &locale);
// The day in ISO form (yyyy-MM-dd), whatever the locale: a store written
// under one language or region reads back as the same day under any other.
QString DateToSettingText(QDate date);
// The ISO form, or else the locale's short date as earlier versions wrote it;
// an invalid date when the text reads as neither.
QDate SettingTextToDate(const QString &text, const QLocale &locale = QLocale());

// Asks whether to look for a newer version when the last reminder lies more
// than 14 days away in either direction; stores today on the first run and
// after every question. A damaged stored date counts as a first run.
void CheckUpdateReminder();

} // namespace modHelp
