// The language machinery: which catalogue a desktop's languages choose,
// installing it with Qt's own, and the result text in the installed language.
#include "core/numerology.h"
#include "services/resulttext.h"
#include "services/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

namespace {

// The languages with a compiled-in catalogue, in the exact order AvailableLanguages must give
// them. They also serve as the candidates for ChooseLanguage and as the rows of the install test.
// Catalogue names use an underscore (pt_BR), while the desktop lists in the rows use hyphens
// (pt-BR).
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("it"), QStringLiteral("pt_BR")};

// Marks every text of one context, so a test sees which texts were looked
// up there and which were not.
class MarkingCatalogue : public QTranslator
{
public:
    // Keeps only the pointer, so the context text must outlive the catalogue; the test passes a
    // string literal.
    explicit MarkingCatalogue(const char *context)
        : m_context(context)
    {
    }
    // Answers only for its own context. For "ResultText" and the source "Hello" it gives
    // "[xx]Hello". For any other context it returns an empty string, which Qt takes as no
    // translation, so those texts stay as written.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return {};
        return QStringLiteral("[xx]") + QString::fromUtf8(source);
    }
    // Reports content although no file was ever loaded, since every answer comes from translate
    // above.
    bool isEmpty() const override { return false; }

private:
    const char *m_context;
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void catalogueOfEveryLanguageIsCompiledIn();
    void chooseLanguage_data();
    void chooseLanguage();
    void installsTheProgramsAndQtsCatalogue_data();
    void installsTheProgramsAndQtsCatalogue();
    void unknownLanguageLeavesEnglish();
    void resultTextInEnglishIsTheCores_data();
    void resultTextInEnglishIsTheCores();
    void resultTextTranslatesEachPiece();
};

// Runs its check only when the macro is defined. There, Qt's own translations folder must lack the
// German qtbase catalogue, so any Qt text that turns up translated below came through the
// program's own installation, not from the system.
void TestTranslations::initTestCase()
{
#ifdef ORV_SYSTEM_TRANSLATIONS_OUT_OF_REACH
    // This run's compiled-in qt.conf leaves Qt no catalogue of its own.
    const QString systemFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QVERIFY2(!QFileInfo::exists(systemFolder + QStringLiteral("/qtbase_de.qm")), qPrintable(systemFolder));
#endif
}

// Goes back to English after every test and row, so no installed catalogue carries into the next
// one.
void TestTranslations::cleanup()
{
    Translations::InstallLanguage(QString());
}

void TestTranslations::catalogueOfEveryLanguageIsCompiledIn()
{
    // A QStringList comparison, so both order and spelling count, not just the set.
    QCOMPARE(Translations::AvailableLanguages(), kLanguages);
}

void TestTranslations::chooseLanguage_data()
{
    // desktop is the language list as the desktop reports it, most wanted first; chosen is the
    // catalogue name, or empty for English.
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German takes German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
    // The list Qt gives on a pt_PT desktop: no bare "pt" to fall back on.
    QTest::newRow("Portuguese of Portugal takes Brazilian") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("Italian") << QStringList{"it-IT"} << "it";
    // nl-NL has no catalogue and is passed over; it-IT has one and ends the search, so de-DE is
    // never looked at.
    QTest::newRow("first with a catalogue wins") << QStringList{"nl-NL", "it-IT", "de-DE"} << "it";
    // English counts as a match in its own right: with en-GB first the result is English even
    // though German comes next.
    QTest::newRow("English first stays English") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("no catalogue is English") << QStringList{"ja-JP", "ar-EG"} << "";
    // "C" matches no catalogue, and an empty list in the next row likewise yields English.
    QTest::newRow("C locale is English") << QStringList{"C"} << "";
    QTest::newRow("nothing is English") << QStringList{} << "";
}

void TestTranslations::chooseLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, chosen);
    QCOMPARE(Translations::ChooseLanguage(desktop, kLanguages), chosen);
}

void TestTranslations::installsTheProgramsAndQtsCatalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::installsTheProgramsAndQtsCatalogue()
{
    QFETCH(QString, language);
    // InstallLanguage reports success, and InstalledLanguage gives back the same code.
    QVERIFY(Translations::InstallLanguage(language));
    QCOMPARE(Translations::InstalledLanguage(), language);
    // The message boxes' buttons come from Qt's catalogue ("No" is "No" in
    // Spanish and Italian too, "Yes" is not).
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"));

    // Another language replaces it; English removes it.
    QVERIFY(Translations::InstallLanguage(QString()));
    // Installing English (the empty code) removes both the program's catalogue and Qt's, so the
    // button text is plain again.
    QCOMPARE(Translations::InstalledLanguage(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

void TestTranslations::unknownLanguageLeavesEnglish()
{
    // German is installed first, so that the next line shows what a failed install does to one
    // that worked.
    QVERIFY(Translations::InstallLanguage(QStringLiteral("de")));
    QVERIFY(!Translations::InstallLanguage(QStringLiteral("xx")));
    // A refused language leaves English, not the German that was installed before it.
    QCOMPARE(Translations::InstalledLanguage(), QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

void TestTranslations::resultTextInEnglishIsTheCores_data()
{
    QTest::addColumn<int>("number");
    // The numbers 1 to 9, 11 and 22 each get a row; 0 is added as its own row.
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22})
        QTest::newRow(qPrintable(QString::number(number))) << number;
    QTest::newRow("0, without a reading") << 0;
}

void TestTranslations::resultTextInEnglishIsTheCores()
{
    QFETCH(int, number);
    // With no catalogue installed, the Qt text must equal the core's text character for character,
    // both whole and split into pieces.
    QCOMPARE(ResultText::Build(number), QString::fromStdString(core::BuildResultText(number)));
    QStringList corePieces;
    for (const std::string &piece : core::ResultTextPieces(number))
        corePieces.append(QString::fromStdString(piece));
    QCOMPARE(ResultText::Pieces(number), corePieces);
}

void TestTranslations::resultTextTranslatesEachPiece()
{
    MarkingCatalogue catalogue("ResultText");
    QCoreApplication::installTranslator(&catalogue);
    // The pieces are built while the marking catalogue is installed, and it is removed right
    // after, so only this call sees the marks.
    const QStringList pieces = ResultText::Pieces(8);
    QCoreApplication::removeTranslator(&catalogue);

    const QString crLf = QStringLiteral("\r\n");
    const QString reading = QString::fromStdString(core::GetReading(8));
    // Four pieces for 8: the heading, the introduction, the reading and a closing pair of line
    // breaks. Each of the first three is looked up in the ResultText context and so starts with
    // the marker. The line breaks are added after the lookup, outside the marked text.
    QCOMPARE(pieces.size(), 4);
    QCOMPARE(pieces.at(0), QStringLiteral("[xx]Your Vestral Number is: 8") + crLf + crLf);
    // The introduction comes from the core as data and size, so it is converted with its length
    // given.
    QCOMPARE(pieces.at(1), QStringLiteral("[xx]") + QString::fromUtf8(core::Introduction().data(),
                                                                       qsizetype(core::Introduction().size()))
                               + crLf + crLf);
    QCOMPARE(pieces.at(2), QStringLiteral("[xx]") + reading + crLf + crLf);
    // The last piece is line breaks only, with no marker: nothing in it goes through the
    // catalogue.
    QCOMPARE(pieces.at(3), crLf + crLf);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
