// Every catalogue is complete: brought up to date with the code by lupdate
// (on a copy), no entry may be unfinished, vanished or obsolete, and every
// translation keeps the English text's %1 and access key.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A message as read from the catalogue: its context, English source, translation, and the
// translation's type attribute, which is empty for a finished entry.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// Reads the file in document order: each context name is carried into the messages that follow it
// until the next name. An entry is appended on its translation element, so a message without one
// is dropped. A file that does not open gives an empty list, which the caller rejects, and the
// language is only written when a TS element is found.
QList<Entry> ReadCatalogue(const QString &path, QString *language)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            // The type attribute is read before readElementText, which moves the reader past the
            // element.
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.append(entry);
        }
    }
    return entries;
}

int CountPlaceholders(const QString &text)
{
    // Only one digit after % is matched, so "%1 of %2" counts 2. Only counts are compared, so a
    // translation that swaps the order passes.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    return int(text.count(placeholder));
}

bool HasAccessKey(const QString &text)
{
    // Escaped "&&" is removed first: "Save && Exit" has no access key and "&Save" has one.
    return QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryFinished_data();
    void everyEntryFinished();
};

void TestCatalogues::everyEntryFinished_data()
{
    QTest::addColumn<QString>("catalogue");
    // The build passes the catalogue paths joined by "|"; each row is named by its file's base
    // name, which the test reads again for the language.
    for (const QString &path : QStringLiteral(ORV_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(QFileInfo(path).completeBaseName())) << path;
}

void TestCatalogues::everyEntryFinished()
{
    QFETCH(QString, catalogue);

    // Texts added to the code since the catalogue was written come in as
    // unfinished, texts gone from the code as vanished.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, copy));
    // lupdate rewrites its target, so the copy must be writable even when the original is
    // read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const QDir root(QStringLiteral(ORV_SOURCE_DIR));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Lines referring to code locations are left out with "-locations none", and "-ts" makes the
    // copy the only file updated.
    lupdate.start(QStringLiteral(ORV_LUPDATE),
                  {root.filePath(QStringLiteral("core")), root.filePath(QStringLiteral("services")),
                   root.filePath(QStringLiteral("windows")), root.filePath(QStringLiteral("app")),
                   QStringLiteral("-I"), root.path(), QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent"),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(60000));
    // Merged channels put lupdate's messages into the failure text.
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString language;
    const QList<Entry> entries = ReadCatalogue(copy, &language);
    QVERIFY(!entries.isEmpty());
    // The catalogue's language is the one its name says ("de" may be written "de_DE").
    const QLocale named(QFileInfo(catalogue).completeBaseName().section(QLatin1Char('_'), 1));
    QCOMPARE(QLocale(language).language(), named.language());
    // A bare "de" gets a default territory from QLocale, so QLocale(named.name()) lets "de" and
    // "de_DE" compare equal.
    QCOMPARE(QLocale(language).territory(), QLocale(named.name()).territory());

    QStringList faults;
    for (const Entry &entry : entries) {
        const QString where = entry.context + QStringLiteral(": \"") + entry.source.left(50) + QStringLiteral("\" ");
        // The checks run in order and only the first fault of an entry is reported. A type set by
        // lupdate, such as unfinished or vanished, is quoted as it stands.
        if (!entry.type.isEmpty())
            faults.append(where + entry.type);
        else if (entry.translation.isEmpty())
            faults.append(where + QStringLiteral("empty"));
        else if (CountPlaceholders(entry.translation) != CountPlaceholders(entry.source))
            faults.append(where + QStringLiteral("placeholders differ"));
        else if (HasAccessKey(entry.source) != HasAccessKey(entry.translation))
            faults.append(where + QStringLiteral("access key missing or added"));
    }
    // The count comes first, and then one line per fault, so a failing run lists every incomplete
    // entry at once.
    QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" faults:\n")
                                          + faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
