#include "services/settings.h"

#include "services/clock.h"
#include "services/links.h"
#include "services/messagebox.h"
#include "services/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace modHelp {

namespace {

constexpr int kShift = 85;

QString Shift(const QString &text, int delta)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const int code = int(ch.unicode()) + delta;
        if (code >= 0 && code <= 255)
            out.append(QChar(char16_t(code)));
    }
    return out;
}

void StoreToday()
{
    SaveSetting(ApplicationName(), kSettingsSection, EncodeSetting(kDurationKey),
                EncodeSetting(DateToSettingText(Clock::Today())));
}

// True when the store keeps what is written to it. The stored entry is
// written back unchanged, which tells whether writing today's date after the
// question would last (a read-only folder or file, another user's store).
bool StoreKeepsWrites(const QString &key, const QString &storedValue)
{
    QSettings store(SettingsFilePath(ApplicationName()), QSettings::IniFormat);
    store.beginGroup(kSettingsSection);
    store.setValue(key, storedValue);
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace

QString EncodeSetting(const QString &text)
{
    return Shift(text, kShift);
}

QString DecodeSetting(const QString &text)
{
    return Shift(text, -kShift);
}

QString ApplicationName()
{
    const QString path = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(path).completeBaseName();
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

QString SettingsFilePath(const QString &application)
{
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configDir + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString GetSetting(const QString &application, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    QSettings store(SettingsFilePath(application), QSettings::IniFormat);
    if (store.status() != QSettings::NoError)
        return defaultValue;
    store.beginGroup(section);
    const QVariant value = store.value(key);
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return defaultValue;
    return value.toString();
}

void SaveSetting(const QString &application, const QString &section, const QString &key, const QString &value)
{
    QSettings store(SettingsFilePath(application), QSettings::IniFormat);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    store.sync();
}

QString StoredDateFormat(const QLocale &locale)
{
    // A run of exactly two 'y' is a two-digit year and becomes four; longer
    // or shorter runs stay. Scanned by hand: this runs at every start, where
    // a regular expression would compile a pattern and page in the regex
    // engine (half a megabyte of resident memory) for this one replacement.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    widened.reserve(format.size() + 2);
    for (qsizetype i = 0; i < format.size();) {
        if (format.at(i) != QLatin1Char('y')) {
            widened.append(format.at(i++));
            continue;
        }
        qsizetype end = i;
        while (end < format.size() && format.at(end) == QLatin1Char('y'))
            ++end;
        const qsizetype run = end - i;
        widened.append(QString(run == 2 ? 4 : run, QLatin1Char('y')));
        i = end;
    }
    return widened;
}

QString DateToSettingText(QDate date)
{
    // The locale's short date would be read with whatever locale is in force
    // at the next start: "03/12/2026" written under en_GB reads as 12 March
    // under en_US. The ISO form means one day everywhere, and its digits and
    // dashes survive the scrambler.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QDate SettingTextToDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QDate iso = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid())
        return iso;
    // A store written by an earlier version holds the locale's short date.
    return locale.toDate(trimmed, StoredDateFormat(locale));
}

void CheckUpdateReminder()
{
    const QString key = EncodeSetting(kDurationKey);
    const QString storedValue = GetSetting(ApplicationName(), kSettingsSection, key);
    const QString stored = DecodeSetting(storedValue);
    if (stored.isEmpty()) {
        StoreToday();
        return;
    }

    const QDate last = SettingTextToDate(stored);
    if (!last.isValid()) {
        // A damaged entry, or one written under another locale's format:
        // start counting afresh instead of asking at every start.
        StoreToday();
        return;
    }

    // The 14 days count from the last question, so nothing is written here.
    const qint64 difference = Clock::Today().daysTo(last);
    if (difference >= -14 && difference <= 14)
        return;

    // A store that cannot keep the answer would bring the question back at
    // every start: without a way to remember it, the program does not ask.
    if (!StoreKeepsWrites(key, storedValue))
        return;

    const MsgBox::Answer answer =
        MsgBox::Show(Translations::Translate("modHelp", kUpdatePrompt), MsgBox::Icon::Information,
                     MsgBox::Buttons::YesNo, MsgBox::Answer::Yes);
    StoreToday();
    if (answer == MsgBox::Answer::Yes)
        OpenUpdatePage();
}

} // namespace modHelp
