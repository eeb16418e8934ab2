// One term per concept. Each language's phrase book (translations/*.qph,
// the glossary Qt Linguist shows beside an entry) names the term for every
// source term; wherever an English text of the catalogue, the desktop entry
// or the metainfo uses a source term, its translation must use the book's
// term. Besides: each language addresses the user in one form only, and a
// text that quotes around a placeholder quotes with the language's marks.
//
// Matching rules, the same for every term and language:
// - Access-key marks are dropped ("&&" stays one "&"), placeholders %1..%9
//   are alike, and runs of blanks count as one blank.
// - An English term is found as whole words, with or without a plural "s" or
//   "es". A term written with a capital (a menu or button name, the product)
//   is found only as written; a term in small letters in any case. Command-
//   line options (--reading) are code, not words, and never match.
// - Where terms overlap, the longest wins: "Make Money Online" is the menu
//   name, not the word "online".
// - A translated term is found in any case from the start of a word, and may
//   carry an ending of up to two letters (Geburtsdatums, Vornamen). Forms that
//   differ otherwise (a plural changing inside the term) are further phrases
//   of the same source in the book.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

struct Phrase {
    QString source;
    QString target;
};

// An English text and its translation, with where it comes from.
struct Pair {
    QString where;
    QString english;
    QString translation;
};

// A text in a failure message: line breaks written out, so that one fault
// stays one line.
QString Quoted(const QString &text, qsizetype length = -1)
{
    QString shown = length < 0 ? text : text.left(length);
    shown.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString SourceDir()
{
    return QStringLiteral(ORV_SOURCE_DIR);
}

QString PhraseBookPath(const QString &language)
{
    return SourceDir() + QStringLiteral("/translations/orv-vestral-number_") + language + QStringLiteral(".qph");
}

QStringList Languages()
{
    QStringList languages;
    for (const QString &path : QStringLiteral(ORV_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        languages.append(QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1));
    return languages;
}

// Reads an element's text, turning lupdate's <byte value="xd"/> back into
// the carriage return it stands for.
QString ReadText(QXmlStreamReader &xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toUShort(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QList<Phrase> ReadPhraseBook(const QString &path, QString *error)
{
    QList<Phrase> phrases;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return phrases;
    }
    QXmlStreamReader xml(&file);
    Phrase phrase;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("phrase"))
                phrase = Phrase{};
            else if (xml.name() == QLatin1String("source"))
                phrase.source = ReadText(xml);
            else if (xml.name() == QLatin1String("target"))
                phrase.target = ReadText(xml);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("phrase")) {
            phrases.append(phrase);
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return phrases;
}

QList<Pair> ReadCatalogue(const QString &path)
{
    QList<Pair> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pairs;
    QXmlStreamReader xml(&file);
    QString context;
    Pair pair;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            pair.english = ReadText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            pair.translation = ReadText(xml);
            pair.where = context;
            pairs.append(pair);
        }
    }
    return pairs;
}

// The desktop entry's localised keys, each beside its English value.
QList<Pair> ReadDesktopEntry(const QString &path, const QString &language)
{
    QList<Pair> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pairs;
    QHash<QString, QString> english;
    QMap<QString, QString> translated;
    static const QRegularExpression line(QStringLiteral("^([A-Za-z0-9-]+)(?:\\[([^\\]]+)\\])?=(.*)$"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        if (match.captured(2).isEmpty())
            english.insert(match.captured(1), match.captured(3));
        else if (match.captured(2) == language)
            translated.insert(match.captured(1), match.captured(3));
    }
    for (auto it = translated.cbegin(); it != translated.cend(); ++it)
        pairs.append(Pair{QStringLiteral("desktop entry ") + it.key(), english.value(it.key()), it.value()});
    return pairs;
}

// The metainfo's translated elements, each beside the English element of the
// same name before it (a <p xml:lang="de"> follows its English <p>).
QList<Pair> ReadMetainfo(const QString &path, const QString &language, QStringList *keywords)
{
    QList<Pair> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pairs;
    QXmlStreamReader xml(&file);
    QHash<QString, QString> lastEnglish;
    static const QStringList textElements = {QStringLiteral("name"), QStringLiteral("summary"), QStringLiteral("p"),
                                             QStringLiteral("li"), QStringLiteral("keyword")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || !textElements.contains(xml.name().toString()))
            continue;
        const QString element = xml.name().toString();
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (element == QLatin1String("keyword")) {
            if (lang == language)
                keywords->append(text);
            continue;
        }
        if (lang.isEmpty())
            lastEnglish.insert(element, text);
        else if (lang == language)
            pairs.append(Pair{QStringLiteral("metainfo <") + element + QLatin1Char('>'), lastEnglish.value(element),
                              text});
    }
    return pairs;
}

// The text as shown: access-key marks dropped, placeholders alike, blanks
// folded. The no-break space is kept: French quotes need it.
QString Shown(QString text)
{
    static const QRegularExpression accessKey(QStringLiteral("&(.)"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    text.replace(accessKey, QStringLiteral("\\1"));
    text.replace(placeholder, QStringLiteral("%1"));
    text.replace(blanks, QStringLiteral(" "));
    return text;
}

bool StartsWithCapital(const QString &term)
{
    return !term.isEmpty() && term.at(0).isUpper();
}

QRegularExpression EnglishTermPattern(const QString &term)
{
    QString pattern = QRegularExpression::escape(term);
    if (term.at(0).isLetter())
        pattern.prepend(QStringLiteral("(?<![\\p{L}-])"));
    if (term.at(term.size() - 1).isLetter())
        pattern.append(QStringLiteral("(?:e?s)?(?!\\p{L})"));
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!StartsWithCapital(term))
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

QRegularExpression TargetTermPattern(const QString &term)
{
    QString pattern = QRegularExpression::escape(term);
    if (term.at(0).isLetter())
        pattern.prepend(QStringLiteral("(?<!\\p{L})"));
    if (term.at(term.size() - 1).isLetter())
        pattern.append(QStringLiteral("\\p{L}{0,2}(?!\\p{L})"));
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption
                                           | QRegularExpression::CaseInsensitiveOption);
}

// The phrase book's source terms the English text uses, longest first, each
// once; a shorter term inside a longer one found is not counted.
QStringList TermsUsed(const QString &english, const QStringList &sources)
{
    static const QRegularExpression option(QStringLiteral("--[A-Za-z-]+"));
    QString text = Shown(english);
    text.replace(option, QStringLiteral(" "));

    QStringList bySize = sources;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QList<bool> taken(text.size(), false);
    QStringList used;
    for (const QString &source : bySize) {
        QRegularExpressionMatchIterator it = EnglishTermPattern(source).globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const auto begin = taken.begin() + match.capturedStart();
            const auto end = taken.begin() + match.capturedEnd();
            if (std::any_of(begin, end, [](bool t) { return t; }))
                continue;
            std::fill(begin, end, true);
            if (!used.contains(source))
                used.append(source);
        }
    }
    return used;
}

// One line per term the translation lacks: where, the English, the term
// expected and the translation.
QStringList TermFaults(const QString &language, const Pair &pair, const QMultiHash<QString, QString> &book)
{
    QStringList faults;
    if (pair.translation.isEmpty())
        return faults;
    const QString shown = Shown(pair.translation);
    for (const QString &source : TermsUsed(pair.english, book.uniqueKeys())) {
        const QStringList targets = book.values(source);
        const bool found = std::any_of(targets.cbegin(), targets.cend(), [&](const QString &target) {
            return TargetTermPattern(Shown(target)).match(shown).hasMatch();
        });
        if (!found) {
            QStringList quoted;
            for (const QString &target : targets)
                quoted.append(QLatin1Char('"') + target + QLatin1Char('"'));
            std::sort(quoted.begin(), quoted.end());
            faults.append(QStringLiteral("%1, %2, %3: the English says \"%4\", the phrase book's term is %5; "
                                         "translation: %6")
                              .arg(language, pair.where, Quoted(pair.english, 70), source,
                                   quoted.join(QStringLiteral(" or ")), Quoted(pair.translation)));
        }
    }
    return faults;
}

// A straight quote that is not an apostrophe: any ", and a ' that does not
// stand between two letters (l'année and dell'amico keep theirs).
bool HasStraightQuote(const QString &text)
{
    static const QRegularExpression quote(QStringLiteral("\"|(?<!\\p{L})'|'(?!\\p{L})"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return quote.match(text).hasMatch();
}

bool QuotesAroundPlaceholder(const QString &english)
{
    static const QRegularExpression quoted(QStringLiteral("[\"']%\\d[\"']"));
    return quoted.match(english).hasMatch();
}

// The forms of address of a language, each as the words that only that form
// uses. Capitalised polite forms (Sie, Lei) count only inside a sentence,
// where the capital cannot come from the sentence's start.
struct AddressForm {
    const char *name;
    const char *words;
    bool capitalisedInSentence;
};

QList<AddressForm> AddressForms(const QString &language)
{
    if (language == QLatin1String("de"))
        return {{"Sie", "Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres", true},
                {"du", "du|dich|dir|dein|deine|deinen|deinem|deiner|deines", false},
                {"ihr", "euch|euer|eure|euren|eurem|eurer|eures", false}};
    if (language == QLatin1String("fr"))
        return {{"vous", "vous|votre|vos", false}, {"tu", "tu|toi|te|t'|ton|ta|tes", false}};
    if (language == QLatin1String("es"))
        return {{"tú", "tú|tu|tus|te|ti|contigo|tuyo|tuya|tuyos|tuyas", false},
                {"usted", "usted|ustedes", false},
                {"vosotros", "vosotros|vosotras|os|vuestro|vuestra|vuestros|vuestras", false}};
    if (language == QLatin1String("pt"))
        return {{"você", "você|vocês", false},
                {"tu", "tu|teu|tua|teus|tuas|contigo", false},
                {"o senhor", "o senhor|a senhora|os senhores|as senhoras", false}};
    if (language == QLatin1String("it"))
        return {{"tu", "tu|ti|te|t'|tuo|tua|tuoi|tue", false},
                {"Lei", "Lei|La|Le|Suo|Sua|Suoi|Sue", true},
                {"voi", "voi|vostro|vostra|vostri|vostre", false}};
    return {};
}

QRegularExpression AddressPattern(const AddressForm &form)
{
    QString pattern = QStringLiteral("(?<!\\p{L})(?:%1)").arg(QString::fromUtf8(form.words));
    // A word ending in an apostrophe (t') is followed by a letter.
    pattern += QStringLiteral("(?:(?<=')|(?!\\p{L}))");
    if (form.capitalisedInSentence)
        return QRegularExpression(QStringLiteral("(?<![.!?:;]\\s)(?<![.!?:;]\\s\\s)(?<!^)") + pattern,
                                  QRegularExpression::UseUnicodePropertiesOption);
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption
                                           | QRegularExpression::CaseInsensitiveOption);
}

// With more than one form in use, one line per text in a form other than the
// most used one.
QStringList AddressFaults(const QString &language, const QList<Pair> &pairs)
{
    const QList<AddressForm> forms = AddressForms(language.section(QLatin1Char('_'), 0, 0));
    QList<QList<Pair>> users(forms.size());
    for (const Pair &pair : pairs) {
        const QString shown = Shown(pair.translation).replace(QChar(0x2019), QLatin1Char('\''));
        for (int i = 0; i < forms.size(); ++i) {
            if (AddressPattern(forms.at(i)).match(shown).hasMatch())
                users[i].append(pair);
        }
    }
    int main = 0;
    for (int i = 1; i < forms.size(); ++i) {
        if (users.at(i).size() > users.at(main).size())
            main = i;
    }
    QStringList faults;
    for (int i = 0; i < forms.size(); ++i) {
        if (i == main)
            continue;
        for (const Pair &pair : users.at(i))
            faults.append(QStringLiteral("%1, %2, %3: addresses the user with \"%4\" where the rest says \"%5\"; "
                                         "translation: %6")
                              .arg(language, pair.where, Quoted(pair.english, 70), QString::fromUtf8(forms.at(i).name),
                                   QString::fromUtf8(forms.at(main).name), Quoted(pair.translation)));
    }
    return faults;
}

QStringList QuoteFaults(const QString &language, const Pair &pair)
{
    if (pair.translation.isEmpty() || !QuotesAroundPlaceholder(pair.english) || !HasStraightQuote(pair.translation))
        return {};
    return {QStringLiteral("%1, %2, %3: straight quotes where the English quotes around a placeholder; "
                           "translation: %4")
                .arg(language, pair.where, Quoted(pair.english, 70), Quoted(pair.translation))};
}

QMultiHash<QString, QString> Book(const QList<Phrase> &phrases)
{
    QMultiHash<QString, QString> book;
    for (const Phrase &phrase : phrases)
        book.insert(phrase.source, phrase.target);
    return book;
}

// Every text of the language: the catalogue's, the desktop entry's and the
// metainfo's.
QList<Pair> AllPairs(const QString &language, QStringList *keywords)
{
    const QString desktop = SourceDir() + QStringLiteral("/desktop/example.orvforum.OrvVestralNumber");
    QList<Pair> pairs = ReadCatalogue(SourceDir() + QStringLiteral("/translations/orv-vestral-number_") + language
                                      + QStringLiteral(".ts"));
    pairs += ReadDesktopEntry(desktop + QStringLiteral(".desktop"), language);
    pairs += ReadMetainfo(desktop + QStringLiteral(".metainfo.xml"), language, keywords);
    return pairs;
}

QString Report(const QStringList &faults)
{
    return QString::number(faults.size()) + QStringLiteral(" faults:\n") + faults.join(QLatin1Char('\n'));
}

} // namespace

class TestPhraseBooks : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageHasAWholeBook_data();
    void everyLanguageHasAWholeBook();
    void termsAreTheBooks_data();
    void termsAreTheBooks();
    void oneFormOfAddress_data();
    void oneFormOfAddress();
    void noStraightQuoteAroundPlaceholders_data();
    void noStraightQuoteAroundPlaceholders();
    void checksFindPlantedFaults_data();
    void checksFindPlantedFaults();

private:
    static void addLanguages();
};

void TestPhraseBooks::addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestPhraseBooks::everyLanguageHasAWholeBook_data()
{
    addLanguages();
}

// Every book holds every source term of the others, and the desktop entry
// and the metainfo carry the language's texts and keywords.
void TestPhraseBooks::everyLanguageHasAWholeBook()
{
    QFETCH(QString, language);
    QString error;
    const QList<Phrase> phrases = ReadPhraseBook(PhraseBookPath(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QMultiHash<QString, QString> book = Book(phrases);
    QStringList faults;
    for (const QString &other : Languages()) {
        const QMultiHash<QString, QString> otherBook = Book(ReadPhraseBook(PhraseBookPath(other), &error));
        for (const QString &source : otherBook.uniqueKeys()) {
            if (!book.contains(source))
                faults.append(
                    QStringLiteral("%1: no term for \"%2\" (the %3 book has one)").arg(language, source, other));
        }
    }
    for (const Phrase &phrase : phrases) {
        if (phrase.target.trimmed().isEmpty())
            faults.append(QStringLiteral("%1: \"%2\" has an empty term").arg(language, phrase.source));
    }
    QStringList keywords;
    const QList<Pair> pairs = AllPairs(language, &keywords);
    const bool hasComment = std::any_of(pairs.cbegin(), pairs.cend(), [](const Pair &pair) {
        return pair.where == QLatin1String("desktop entry Comment");
    });
    const bool hasKeywords = std::any_of(pairs.cbegin(), pairs.cend(), [](const Pair &pair) {
        return pair.where == QLatin1String("desktop entry Keywords");
    });
    if (!hasComment || !hasKeywords)
        faults.append(language + QStringLiteral(": the desktop entry lacks the language's Comment or Keywords"));
    if (keywords.isEmpty())
        faults.append(language + QStringLiteral(": the metainfo has no <keyword> in the language"));
    QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
}

void TestPhraseBooks::termsAreTheBooks_data()
{
    addLanguages();
}

void TestPhraseBooks::termsAreTheBooks()
{
    QFETCH(QString, language);
    QString error;
    const QMultiHash<QString, QString> book = Book(ReadPhraseBook(PhraseBookPath(language), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!book.isEmpty());
    QStringList keywords;
    const QList<Pair> pairs = AllPairs(language, &keywords);
    QVERIFY(pairs.size() > 10);
    QStringList faults;
    for (const Pair &pair : pairs)
        faults += TermFaults(language, pair, book);
    QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
}

void TestPhraseBooks::oneFormOfAddress_data()
{
    addLanguages();
}

void TestPhraseBooks::oneFormOfAddress()
{
    QFETCH(QString, language);
    QVERIFY2(!AddressForms(language.section(QLatin1Char('_'), 0, 0)).isEmpty(),
             qPrintable(language + QStringLiteral(": the test knows no forms of address of this language")));
    QStringList keywords;
    const QStringList faults = AddressFaults(language, AllPairs(language, &keywords));
    QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
}

void TestPhraseBooks::noStraightQuoteAroundPlaceholders_data()
{
    addLanguages();
}

void TestPhraseBooks::noStraightQuoteAroundPlaceholders()
{
    QFETCH(QString, language);
    QStringList keywords;
    const QList<Pair> pairs = AllPairs(language, &keywords);
    const int quoting = int(std::count_if(pairs.cbegin(), pairs.cend(),
                                          [](const Pair &pair) { return QuotesAroundPlaceholder(pair.english); }));
    QVERIFY2(quoting > 0, "no English text quotes around a placeholder: the check would see nothing");
    QStringList faults;
    for (const Pair &pair : pairs)
        faults += QuoteFaults(language, pair);
    QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
}

// The checks on small texts against the real phrase books: each planted
// fault is reported, naming the term or form, and its mended text is not.
void TestPhraseBooks::checksFindPlantedFaults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("mended");

    QTest::newRow("term missing") << QStringLiteral("it") << QStringLiteral("Copy &Reading")
                                  << QStringList{QStringLiteral("Copia la &lettura")}
                                  << QStringLiteral("\"reading\", the phrase book's term is \"interpretazione\"")
                                  << QStringLiteral("Copia l'i&nterpretazione");
    QTest::newRow("term with an ending") << QStringLiteral("de") << QStringLiteral("Month of your birth date")
                                         << QStringList{QStringLiteral("Monat Ihres Geburtstags")}
                                         << QStringLiteral("\"Geburtsdatum\"")
                                         << QStringLiteral("Monat Ihres Geburtsdatums");
    QTest::newRow("longest term wins") << QStringLiteral("fr") << QStringLiteral("Make Money &Online")
                                       << QStringList{QStringLiteral("&Gagner de l'argent")}
                                       << QStringLiteral("\"Make Money Online\"")
                                       << QStringLiteral("&Gagner de l'argent en ligne");
    QTest::newRow("either form of a term") << QStringLiteral("es")
                                           << QStringLiteral("a first, a middle and a last name")
                                           << QStringList{QStringLiteral("un nombre, un segundo nombre y un nombre")}
                                           << QStringLiteral("\"apellido\" or \"apellidos\"")
                                           << QStringLiteral("un nombre, un segundo nombre y un apellido");
    QTest::newRow("quote marks of the language")
        << QStringLiteral("pt_BR") << QStringLiteral("unexpected argument '%1'")
        << QStringList{QStringLiteral("argumento inesperado «%1»")} << QStringLiteral("\"“%1”\"")
        << QStringLiteral("argumento inesperado “%1”");
    QTest::newRow("straight quotes") << QStringLiteral("it") << QStringLiteral("\"%1\" already exists.")
                                     << QStringList{QStringLiteral("\"%1\" esiste già.")}
                                     << QStringLiteral("straight quotes") << QStringLiteral("“%1” esiste già.");
    QTest::newRow("two forms of address, de")
        << QStringLiteral("de") << QStringLiteral("Please Enter Your Name")
        << QStringList{QStringLiteral("Bitte geben Sie Ihren Namen ein"),
                       QStringLiteral("Geben Sie Ihre Nachricht ein"), QStringLiteral("Bitte gib deinen Namen ein")}
        << QStringLiteral("addresses the user with \"du\" where the rest says \"Sie\"")
        << QStringLiteral("Bitte geben Sie Ihren Namen ein");
    QTest::newRow("two forms of address, es")
        << QStringLiteral("es") << QStringLiteral("Please Enter Your Name")
        << QStringList{QStringLiteral("Introduce tu nombre"), QStringLiteral("Escribe tu mensaje"),
                       QStringLiteral("Introduzca usted su nombre")}
        << QStringLiteral("with \"usted\" where the rest says \"tú\"") << QStringLiteral("Introduce tu nombre");
    QTest::newRow("two forms of address, it")
        << QStringLiteral("it") << QStringLiteral("Please Enter Your Name")
        << QStringList{QStringLiteral("Inserisci il tuo nome"), QStringLiteral("Scrivi il tuo messaggio"),
                       QStringLiteral("Inserisca il Suo nome")}
        << QStringLiteral("with \"Lei\" where the rest says \"tu\"") << QStringLiteral("Inserisci il tuo nome");
}

void TestPhraseBooks::checksFindPlantedFaults()
{
    QFETCH(QString, language);
    QFETCH(QString, english);
    QFETCH(QStringList, translations);
    QFETCH(QString, fault);
    QFETCH(QString, mended);

    QString error;
    const QMultiHash<QString, QString> book = Book(ReadPhraseBook(PhraseBookPath(language), &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QList<Pair> pairs;
    for (const QString &translation : translations)
        pairs.append(Pair{QStringLiteral("fixture"), english, translation});
    QStringList faults = AddressFaults(language, pairs);
    for (const Pair &pair : pairs)
        faults += TermFaults(language, pair, book) + QuoteFaults(language, pair);
    QVERIFY2(std::any_of(faults.cbegin(), faults.cend(), [&](const QString &f) { return f.contains(fault); }),
             qPrintable(Report(faults)));
    for (const QString &line : std::as_const(faults))
        QVERIFY2(line.startsWith(language + QStringLiteral(", fixture, ") + Quoted(english, 70) + QLatin1Char(':')),
                 qPrintable(line));

    // The fixture's faulty text is its last; the others are sound.
    pairs.last().translation = mended;
    faults = AddressFaults(language, pairs);
    for (const Pair &pair : pairs)
        faults += TermFaults(language, pair, book) + QuoteFaults(language, pair);
    QVERIFY2(faults.isEmpty(), qPrintable(Report(faults)));
}

QTEST_GUILESS_MAIN(TestPhraseBooks)
#include "tst_phrasebooks.moc"
