// The settings store, its scrambler and the update reminder.
//
// Every stored entry is read back from the file itself after the writer is
// gone: a second QSettings on the same file inside this process could see a
// value that never reached the disk.
#include "services/clock.h"
#include "services/links.h"
#include "services/settings.h"
#include "support/testsupport.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// The day every test starts on; init fixes the clock to it and cleanup lifts the override.
const QDate kToday(2026, 12, 12);
const QString kPrompt =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
// The page the reminder must open when the answer is Yes.
const QString kUpdatePage =
    QStringLiteral("http://www.orvforum.example/orv-free-vestral-number/download-orv-free-vestral-number.html");

// "Duration" with 85 added to every code, worked out by hand.
const QString kScrambledDuration = QStringLiteral("\u0099\u00CA\u00C7\u00B6\u00C9\u00BE\u00C4\u00C3");

// Catches the download page as it is handed to the desktop and notes what
// the store held at that moment.
class StoreAtOpen : public QObject
{
    Q_OBJECT
public:
    // Each address as it was encoded when handed over.
    QStringList addresses;
    // The decoded stored day at the moment each address was opened, which shows whether the day
    // was saved before the page opened.
    QStringList storedAtOpen;

public slots:
    // Called by name through QDesktopServices::setUrlHandler, so it must stay a slot; it reads the
    // store while the reminder is still running.
    void open(const QUrl &url)
    {
        addresses.append(QString::fromLatin1(url.toEncoded()));
        storedAtOpen.append(modHelp::DecodeSetting(modHelp::GetSetting(
            modHelp::ApplicationName(), QStringLiteral("Settings"), kScrambledDuration)));
    }
};

} // namespace

// Each test starts with empty user folders, the clock fixed to kToday and the en_US locale, so the
// store file starts out absent.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void encodeSetting_data();
    void encodeSetting();
    void decodeSetting_data();
    void decodeSetting();
    void scramblerRoundTripsCodesUpTo170();

    void storeHoldsOnlyTheScrambledEntry();
    void renamedProgramReadsAsFirstRun();

    void reminder_data();
    void reminder();
    void yesOpensDownloadPageAfterStoring();
    void secondCheckOnTheSameDayAsksNothing();

    void storedDateReadsBackAsTheSameDay_data();
    void storedDateReadsBackAsTheSameDay();
    void storedDateCrossesLocales_data();
    void storedDateCrossesLocales();
    void localeChangedBetweenRunsCountsAsFirstRun();

private:
    QString storeFile() const;
    QByteArray storeBytes() const;
    // The decoded "Duration" value as a fresh QSettings reads it from disk.
    QString storedDuration() const;
    void writeRawDuration(const QString &scrambledValue);

    // Recreated in init and dropped in cleanup, so no store file carries over from one test to the
    // next.
    std::unique_ptr<IsolatedUserFolders> m_folders;
};

void tst_Settings::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    Clock::SetToday(kToday);
    // Several tests change the default locale and date reading depends on it, so it is reset both
    // before and after each test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_Settings::cleanup()
{
    Clock::SetToday(std::nullopt);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_folders.reset();
}

QString tst_Settings::storeFile() const
{
    // The store is named after this test's executable.
    return m_folders->configHome() + QStringLiteral("/tst_settings/tst_settings.conf");
}

QByteArray tst_Settings::storeBytes() const
{
    QFile file(storeFile());
    // A missing file reads as empty bytes, which serves both as "nothing written" and as a
    // baseline to compare against.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString tst_Settings::storedDuration() const
{
    // Section and scrambled key match what the store writes, as storeHoldsOnlyTheScrambledEntry
    // checks in the raw file.
    QSettings fresh(storeFile(), QSettings::IniFormat);
    fresh.beginGroup(QStringLiteral("Settings"));
    return modHelp::DecodeSetting(fresh.value(kScrambledDuration).toString());
}

void tst_Settings::writeRawDuration(const QString &scrambledValue)
{
    // Puts the value under the scrambled key exactly as given; passing unscrambled text here is
    // how the damaged rows are set up.
    modHelp::SaveSetting(modHelp::ApplicationName(), QStringLiteral("Settings"), kScrambledDuration,
                         scrambledValue);
}

// Rows pin the encoding: each code from 0 to 170 gains 85, anything higher, including characters
// beyond 8 bits, is dropped, and the rest keep their order; "a" (97) becomes 182, and in "1€2"
// only the euro sign is dropped.
void tst_Settings::encodeSetting_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text") << QString() << QString();
    QTest::newRow("key name") << QStringLiteral("Duration") << kScrambledDuration;
    QTest::newRow("code 0 becomes 85") << QString(QChar(0)) << QString(QChar(85));
    QTest::newRow("code 170 becomes 255") << QString(QChar(170)) << QString(QChar(255));
    QTest::newRow("code 171 dropped") << QString(QChar(171)) << QString();
    QTest::newRow("code 255 dropped, rest kept in order")
        << (QStringLiteral("a") + QChar(255) + QStringLiteral("bc")) << QStringLiteral("\u00B6\u00B7\u00B8");
    QTest::newRow("character beyond 8 bits dropped")
        << QStringLiteral("1\u20AC2") << QStringLiteral("\u0086\u0087");
}

void tst_Settings::encodeSetting()
{
    QFETCH(QString, plain);
    QFETCH(QString, expected);
    const QString scrambled = modHelp::EncodeSetting(plain);
    QCOMPARE(scrambled, expected);
    // Characters are only dropped, never added, so the output is never longer than the input.
    QVERIFY(scrambled.size() <= plain.size());
}

// Decoding is the reverse: codes from 85 to 255 lose 85 and anything below 85 is dropped, so "A",
// "B" and "/" in the mixed row vanish while the scrambled letters become "abc".
void tst_Settings::decodeSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty text") << QString() << QString();
    QTest::newRow("scrambled key name") << kScrambledDuration << QStringLiteral("Duration");
    QTest::newRow("code 85 becomes 0") << QString(QChar(85)) << QString(QChar(0));
    QTest::newRow("code 84 dropped") << QString(QChar(84)) << QString();
    QTest::newRow("plain text below 85 dropped, rest kept in order")
        << QStringLiteral("A\u00B6B\u00B7/\u00B8") << QStringLiteral("abc");
    QTest::newRow("code 255 becomes 170") << QString(QChar(255)) << QString(QChar(170));
}

void tst_Settings::decodeSetting()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const QString plain = modHelp::DecodeSetting(stored);
    QCOMPARE(plain, expected);
    QVERIFY(plain.size() <= stored.size());
}

// 0 to 170 is exactly the range encoding keeps, since 170 + 85 = 255; each code alone and all 171
// together must come back unchanged.
void tst_Settings::scramblerRoundTripsCodesUpTo170()
{
    QString all;
    for (int code = 0; code <= 170; ++code) {
        const QString one{QChar(char16_t(code))};
        QCOMPARE(modHelp::DecodeSetting(modHelp::EncodeSetting(one)), one);
        all.append(one);
    }
    // Both directions keep the order of the characters.
    QCOMPARE(modHelp::DecodeSetting(modHelp::EncodeSetting(all)), all);
    // Reversed, the text runs from code 170 down to 0, so any dependence on order would show.
    std::reverse(all.begin(), all.end());
    QCOMPARE(modHelp::DecodeSetting(modHelp::EncodeSetting(all)), all);
}

void tst_Settings::storeHoldsOnlyTheScrambledEntry()
{
    // The application name follows the test executable, which is why the store sits under
    // tst_settings.
    QCOMPARE(modHelp::ApplicationName(), QStringLiteral("tst_settings"));
    QVERIFY(!QFile::exists(storeFile()));

    // With no store file this counts as a first run and writes today's day.
    modHelp::CheckUpdateReminder();

    const QByteArray bytes = storeBytes();
    QVERIFY2(!bytes.isEmpty(), qPrintable(storeFile()));
    // Neither the key nor the day may be readable in the file; the key is checked in any case and
    // the day in its ISO form.
    QVERIFY2(!bytes.toLower().contains("duration"), bytes.constData());
    QVERIFY2(!bytes.contains("2026-12-12"), bytes.constData());

    // One section, one line: the scrambled key, the scrambled date.
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    // A section header and a single key line, so no other entry was written.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).trimmed(), QByteArray("[Settings]"));
    const qsizetype equals = lines.at(1).indexOf('=');
    QVERIFY(equals > 0);
    // The INI writer percent-encodes the key's non-ASCII characters, so it is decoded back before
    // comparing; the value is read as UTF-8.
    const QString key = QString::fromLatin1(QByteArray::fromPercentEncoding(lines.at(1).left(equals)));
    const QString value = QString::fromUtf8(lines.at(1).mid(equals + 1).trimmed());
    QCOMPARE(key, kScrambledDuration);
    QCOMPARE(modHelp::DecodeSetting(value), QStringLiteral("2026-12-12"));

    // A separate read through a fresh QSettings must agree with the raw bytes.
    QCOMPARE(storedDuration(), QStringLiteral("2026-12-12"));
}

void tst_Settings::renamedProgramReadsAsFirstRun()
{
    modHelp::CheckUpdateReminder();
    QVERIFY(QFile::exists(storeFile()));

    const QString section = QStringLiteral("Settings");
    QCOMPARE(modHelp::DecodeSetting(modHelp::GetSetting(QStringLiteral("tst_settings"), section, kScrambledDuration)),
             QStringLiteral("2026-12-12"));
    // Entries are kept per application name: an unknown name finds nothing and gets an empty
    // string or the default passed in.
    QCOMPARE(modHelp::GetSetting(QStringLiteral("orv-renamed"), section, kScrambledDuration), QString());
    QCOMPARE(modHelp::GetSetting(QStringLiteral("orv-renamed"), section, kScrambledDuration,
                                 QStringLiteral("default")),
             QStringLiteral("default"));
    // Reading under the other name must not create a store for it.
    QVERIFY(!QFile::exists(m_folders->configHome() + QStringLiteral("/orv-renamed/orv-renamed.conf")));
}

void tst_Settings::reminder_data()
{
    // storedValue absent means no store at all; answer absent means no box may appear; written
    // means today must be stored afterwards; opened lists the pages expected.
    QTest::addColumn<std::optional<QString>>("storedValue"); // as it stands in the store
    QTest::addColumn<std::optional<MsgBox::Answer>>("answer"); // a question, answered so
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("opened");

    const auto scrambledDay = [](int daysFromToday) {
        // These rows store the day as month/day/year, others in ISO form, so the reminder must
        // read both.
        return std::optional<QString>(modHelp::EncodeSetting(kToday.addDays(daysFromToday).toString("M/d/yyyy")));
    };
    const std::optional<MsgBox::Answer> noQuestion;
    const QStringList nothing;

    QTest::newRow("no entry") << std::optional<QString>() << noQuestion << true << nothing;
    // Up to 14 days away in either direction is not due and leaves the file untouched.
    QTest::newRow("14 days back") << scrambledDay(-14) << noQuestion << false << nothing;
    QTest::newRow("14 days ahead") << scrambledDay(14) << noQuestion << false << nothing;
    QTest::newRow("today") << scrambledDay(0) << noQuestion << false << nothing;
    // From 15 days away the question is asked once and today is stored whatever the answer; only
    // Yes opens the page.
    QTest::newRow("15 days back, Yes") << scrambledDay(-15) << std::optional(MsgBox::Answer::Yes) << true
                                       << QStringList{kUpdatePage};
    QTest::newRow("15 days back, No") << scrambledDay(-15) << std::optional(MsgBox::Answer::No) << true << nothing;
    QTest::newRow("15 days ahead, Yes") << scrambledDay(15) << std::optional(MsgBox::Answer::Yes) << true
                                        << QStringList{kUpdatePage};
    QTest::newRow("15 days ahead, No") << scrambledDay(15) << std::optional(MsgBox::Answer::No) << true << nothing;
    QTest::newRow("two years back, No") << scrambledDay(-730) << std::optional(MsgBox::Answer::No) << true << nothing;
    QTest::newRow("ISO form, 14 days back")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("2026-11-28"))) << noQuestion << false << nothing;
    QTest::newRow("ISO form, 15 days back, No")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("2026-11-27"))) << std::optional(MsgBox::Answer::No)
        << true << nothing;
    // Blanks around the stored day are ignored when it is read.
    QTest::newRow("15 days back with blanks around")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("  11/27/2026 ")))
        << std::optional(MsgBox::Answer::No) << true << nothing;
    // A value that does not read as a date counts as a first run: today is stored and nothing is
    // asked.
    QTest::newRow("damaged: garbage")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("not a date"))) << noQuestion << true << nothing;
    // Stored unscrambled, this decodes to nothing, because digits and "/" are all below 85 and are
    // dropped.
    QTest::newRow("damaged: empty after decoding")
        << std::optional(QStringLiteral("11/27/2026")) << noQuestion << true << nothing;
    // A day that does not exist does not parse and is treated like garbage.
    QTest::newRow("damaged: impossible day")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("2/30/2026"))) << noQuestion << true << nothing;
    // A day-first dotted form does not read under en_US and is treated as damaged.
    QTest::newRow("another locale's format")
        << std::optional(modHelp::EncodeSetting(QStringLiteral("27.11.2026"))) << noQuestion << true << nothing;
}

void tst_Settings::reminder()
{
    QFETCH(std::optional<QString>, storedValue);
    QFETCH(std::optional<MsgBox::Answer>, answer);
    QFETCH(bool, written);
    QFETCH(QStringList, opened);

    if (storedValue)
        writeRawDuration(*storedValue);
    // Taken before the check so rows that must write nothing can compare the whole file byte for
    // byte.
    const QByteArray before = storeBytes();

    MessageBoxScript boxes;
    if (answer)
        boxes.Expect(*answer);
    UrlRecorder pages;

    modHelp::CheckUpdateReminder();

    QCOMPARE(boxes.pending(), 0);
    if (answer) {
        QCOMPARE(boxes.records().size(), 1);
        const MsgBox::Record &box = boxes.records().first();
        // The recorded text still holds its carriage return; turning it into a line break is the
        // box's job, checked in the message box test.
        QCOMPARE(box.text, kPrompt);
        QCOMPARE(box.title, QStringLiteral("Orv Vestral Number"));
        QCOMPARE(box.icon, MsgBox::Icon::Information);
        QCOMPARE(box.buttons, MsgBox::Buttons::YesNo);
        QCOMPARE(box.defaultAnswer, MsgBox::Answer::Yes);
    } else {
        QVERIFY(boxes.records().isEmpty());
    }

    QCOMPARE(pages.addresses(), opened);

    if (written) {
        QCOMPARE(storedDuration(), QStringLiteral("2026-12-12"));
    } else {
        // Nothing written means the file is byte-identical, or still absent when there was no
        // entry.
        QCOMPARE(storeBytes(), before);
    }
}

void tst_Settings::yesOpensDownloadPageAfterStoring()
{
    // 41 days back, so the check is due and Yes leads to the page.
    writeRawDuration(modHelp::EncodeSetting(QStringLiteral("11/1/2026")));
    MessageBoxScript boxes;
    boxes.Expect(MsgBox::Answer::Yes);
    StoreAtOpen probe;
    // The probe takes the place of the desktop handler for http addresses, so no browser opens and
    // the store is read at that very moment; the handler is removed right after the check.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &probe, "open");

    modHelp::CheckUpdateReminder();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(probe.addresses, QStringList{kUpdatePage});
    // One stored value equal to today proves the day was saved before the page was opened.
    QCOMPARE(probe.storedAtOpen, QStringList{QStringLiteral("2026-12-12")});
}

void tst_Settings::secondCheckOnTheSameDayAsksNothing()
{
    // The first check finds an old day, asks, and stores today; the second finds today and must do
    // nothing.
    writeRawDuration(modHelp::EncodeSetting(QStringLiteral("10/1/2026")));
    MessageBoxScript boxes;
    boxes.Expect(MsgBox::Answer::No);
    UrlRecorder pages;

    modHelp::CheckUpdateReminder();
    QCOMPARE(boxes.records().size(), 1);
    const QByteArray afterFirst = storeBytes();

    // A box now would find no queued answer and abort the test.
    modHelp::CheckUpdateReminder();
    QCOMPARE(boxes.records().size(), 1);
    // The second check writes nothing and opens no page.
    QCOMPARE(storeBytes(), afterFirst);
    QVERIFY(pages.addresses().isEmpty());
}

void tst_Settings::storedDateReadsBackAsTheSameDay_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("storedText");

    // Every locale writes the one ISO form, even those whose short date has
    // a two-digit year (en_US "M/d/yy", de_DE "dd.MM.yy") or digits of their
    // own that the scrambler cannot keep (Persian, Arabic).
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("2026-12-12");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("2026-12-12");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("2026-12-12");
    QTest::newRow("ko_KR, year first") << QLocale(QLocale::Korean, QLocale::SouthKorea)
                                       << QStringLiteral("2026-12-12");
    QTest::newRow("fa_IR, Persian digits") << QLocale(QLocale::Persian, QLocale::Iran)
                                           << QStringLiteral("2026-12-12");
    QTest::newRow("ar_EG, Arabic digits and marks") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                                    << QStringLiteral("2026-12-12");
}

void tst_Settings::storedDateReadsBackAsTheSameDay()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, storedText);
    QLocale::setDefault(locale);

    // The first run stores today in ISO form, whatever the locale.
    modHelp::CheckUpdateReminder();
    QCOMPARE(storedDuration(), storedText);
    const QByteArray firstRun = storeBytes();

    // Read back as the same day, 14 days on is not due and writes nothing...
    Clock::SetToday(kToday.addDays(14));
    modHelp::CheckUpdateReminder();
    QCOMPARE(storeBytes(), firstRun);

    // ...and the 15th day is.
    MessageBoxScript boxes;
    boxes.Expect(MsgBox::Answer::No);
    Clock::SetToday(kToday.addDays(15));
    modHelp::CheckUpdateReminder();
    QCOMPARE(boxes.records().size(), 1);
    QCOMPARE(boxes.records().first().text, kPrompt);
    // After the due check, the stored day read under the same locale is the new today.
    QCOMPARE(modHelp::SettingTextToDate(storedDuration(), locale), kToday.addDays(15));
}

void tst_Settings::storedDateCrossesLocales_data()
{
    QTest::addColumn<QLocale>("writer");
    QTest::addColumn<QLocale>("reader");
    // daysAgo is how long before today the first run stored its day; asked is whether the later
    // run must show the question.
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<bool>("asked");

    const QLocale enGB(QLocale::English, QLocale::UnitedKingdom);
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    const QLocale frFR(QLocale::French, QLocale::France);
    const QLocale deDE(QLocale::German, QLocale::Germany);

    // Day and month swap places between these short dates: 3 December
    // would read as 12 March, 12 November as 11 December.
    QTest::newRow("en_GB to en_US, 9 days") << enGB << enUS << 9 << false;
    QTest::newRow("en_GB to en_US, 30 days") << enGB << enUS << 30 << true;
    QTest::newRow("fr_FR to en_US, 9 days") << frFR << enUS << 9 << false;
    QTest::newRow("fr_FR to en_US, 30 days") << frFR << enUS << 30 << true;
    QTest::newRow("en_US to en_GB, 9 days") << enUS << enGB << 9 << false;
    QTest::newRow("en_US to en_GB, 30 days") << enUS << enGB << 30 << true;
    // Between locales whose short dates cannot be confused, the boundary is the usual one: 14 days
    // quiet, 15 due.
    QTest::newRow("en_US to de_DE, 14 days") << enUS << deDE << 14 << false;
    QTest::newRow("en_US to de_DE, 15 days") << enUS << deDE << 15 << true;
    QTest::newRow("de_DE to C, 15 days") << deDE << QLocale::c() << 15 << true;
    QTest::newRow("C to en_US, 14 days") << QLocale::c() << enUS << 14 << false;
}

void tst_Settings::storedDateCrossesLocales()
{
    QFETCH(QLocale, writer);
    QFETCH(QLocale, reader);
    QFETCH(int, daysAgo);
    QFETCH(bool, asked);

    // The first run stores its day under the writer's locale...
    QLocale::setDefault(writer);
    // The first run has no store, so it stores the day daysAgo before today.
    Clock::SetToday(kToday.addDays(-daysAgo));
    modHelp::CheckUpdateReminder();
    QVERIFY(!storedDuration().isEmpty());

    // ...and a later run reads it under the reader's. A box that is not
    // expected finds no queued answer and fails the test.
    QLocale::setDefault(reader);
    Clock::SetToday(kToday);
    MessageBoxScript boxes;
    if (asked)
        boxes.Expect(MsgBox::Answer::No);
    modHelp::CheckUpdateReminder();
    QCOMPARE(boxes.records().size(), asked ? 1 : 0);
    // After a question the stored day is today; without one it is untouched and still reads
    // daysAgo back.
    QCOMPARE(modHelp::SettingTextToDate(storedDuration(), reader), asked ? kToday : kToday.addDays(-daysAgo));
}

void tst_Settings::localeChangedBetweenRunsCountsAsFirstRun()
{
    // An earlier version stored the en_US short date.
    writeRawDuration(modHelp::EncodeSetting(QStringLiteral("12/12/2026")));

    // A month later under another locale: "12/12/2026" is no German date,
    // so the day is stored afresh and nothing is asked (a box would abort).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Clock::SetToday(QDate(2027, 1, 20));
    MessageBoxScript boxes;
    modHelp::CheckUpdateReminder();
    // No answer was queued, so an empty record list shows that nothing was asked.
    QVERIFY(boxes.records().isEmpty());
    // The stored day is replaced by the new today in ISO form.
    QCOMPARE(storedDuration(), QStringLiteral("2027-01-20"));
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
