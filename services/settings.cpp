#include "services/settings.h"

#include "services/clock.h"
#include "services/links.h"
#include "services/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

QString DateToSettingText(QDate date, const QLocale &locale)
{
    return locale.toString(date, StoredDateFormat(locale));
}

QDate SettingTextToDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    return locale.toDate(trimmed, StoredDateFormat(locale));
}

void CheckUpdateReminder()
{
    const QString stored =
        DecodeSetting(GetSetting(ApplicationName(), kSettingsSection, EncodeSetting(kDurationKey)));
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

    const MsgBox::Answer answer =
        MsgBox::Show(kUpdatePrompt, MsgBox::Icon::Information, MsgBox::Buttons::YesNo, MsgBox::Answer::Yes);
    StoreToday();
    if (answer == MsgBox::Answer::Yes)
        OpenUpdatePage();
}

} // namespace modHelp
