// Every message box goes through services/messagebox.cpp, every web page
// through services/links.cpp, and the save and print dialogs and the print
// preview through their services: a raw QMessageBox, QDesktopServices,
// QFileDialog, QPrintDialog or QPrintPreviewDialog anywhere else in the
// program's sources would escape the tests' seams.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The source text with comments and string literals blanked out, so only
// code is searched.
QString CodeOnly(const QString &source)
{
    QString code;
    code.reserve(source.size());
    // One pass over the text: the opening of a comment or literal becomes one space, its content
    // is dropped, and a comment or literal left open at the end drops the rest of the text.
    enum { Code, LineComment, BlockComment, String, Char } state = Code;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar ch = source.at(i);
        const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (ch == u'/' && next == u'/') {
                state = LineComment;
                ++i;
            } else if (ch == u'/' && next == u'*') {
                state = BlockComment;
                ++i;
            } else if (ch == u'"') {
                state = String;
            } else if (ch == u'\'') {
                state = Char;
            } else {
                // Code is copied as is; continue skips the space appended below, which only marks
                // where a comment or literal began.
                code.append(ch);
                continue;
            }
            code.append(u' ');
            break;
        case LineComment:
            // The newline that ends a line comment is kept, so the code that follows stays on its
            // own line.
            if (ch == u'\n') {
                state = Code;
                code.append(ch);
            }
            break;
        case BlockComment:
            if (ch == u'*' && next == u'/') {
                state = Code;
                ++i;
            }
            break;
        case String:
        case Char:
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal; the "string literal only" row depends on this.
            if (ch == u'\\')
                ++i;
            else if (ch == (state == String ? u'"' : u'\''))
                state = Code;
            break;
        }
    }
    return code;
}

// The raw uses found in one file's text, as "QMessageBox" or
// "QDesktopServices" once per occurrence.
QStringList RawUses(const QString &source)
{
    // Word boundaries on both sides keep longer names such as MyQMessageBoxLike or QMessageBoxes
    // from matching, as the "longer name" row checks; being static, the pattern is built once.
    static const QRegularExpression use(
        QStringLiteral("\\b(QMessageBox|QDesktopServices|QFileDialog|QPrintDialog|QPrintPreviewDialog)\\b"));
    QStringList found;
    // Matches come in source order, one per occurrence, so a file that uses a class twice reports
    // it twice.
    auto it = use.globalMatch(CodeOnly(source));
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

} // namespace

class tst_Seams : public QObject
{
    Q_OBJECT

private slots:
    void detector_data();
    void detector();
    void noRawBoxOrPageOutsideTheSeams();
};

// Each row pairs a snippet of source with the names RawUses must report, in order; the comment and
// literal rows expect an empty list.
void tst_Seams::detector_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("uses");

    const QStringList box{QStringLiteral("QMessageBox")};
    const QStringList page{QStringLiteral("QDesktopServices")};
    QTest::newRow("static call") << QStringLiteral("void f() { QMessageBox::information(nullptr, t, s); }") << box;
    QTest::newRow("object on the stack") << QStringLiteral("QMessageBox box;\nbox.exec();") << box;
    QTest::newRow("include") << QStringLiteral("#include <QMessageBox>\n") << box;
    QTest::newRow("open a page") << QStringLiteral("QDesktopServices::openUrl(QUrl(a));") << page;
    QTest::newRow("both, after a comment")
        << QStringLiteral("// note\nQDesktopServices::openUrl(u); /* x */ QMessageBox::about(p, t, s);")
        << (page + box);
    QTest::newRow("line comment only") << QStringLiteral("// not a QMessageBox call\nint x;") << QStringList();
    QTest::newRow("block comment only") << QStringLiteral("/* QDesktopServices\n QMessageBox */ int x;")
                                        << QStringList();
    // As C++ text this is auto s = "QMessageBox \" QDesktopServices"; if the escaped quote ended
    // the string, QDesktopServices would be reported.
    QTest::newRow("string literal only") << QStringLiteral("auto s = \"QMessageBox \\\" QDesktopServices\";")
                                         << QStringList();
    QTest::newRow("dialogs and the preview")
        << QStringLiteral("QFileDialog d; QPrintDialog p(&printer); QPrintPreviewDialog v(&printer);")
        << QStringList{"QFileDialog", "QPrintDialog", "QPrintPreviewDialog"};
    QTest::newRow("longer name") << QStringLiteral("class MyQMessageBoxLike; QMessageBoxes x;") << QStringList();
}

void tst_Seams::detector()
{
    QFETCH(QString, source);
    QFETCH(QStringList, uses);
    QCOMPARE(RawUses(source), uses);
}

void tst_Seams::noRawBoxOrPageOutsideTheSeams()
{
    // ORV_SOURCE_DIR must be defined at build time as the source root; relative paths cut the root
    // and one separator off each found path, so <root>/services/links.cpp gives
    // services/links.cpp.
    const QString root = QStringLiteral(ORV_SOURCE_DIR);
    const QStringList seams{QStringLiteral("services/messagebox.cpp"), QStringLiteral("services/links.cpp"),
                            QStringLiteral("services/savedialog.cpp"), QStringLiteral("services/printdialog.cpp"),
                            QStringLiteral("services/printpreview.cpp")};

    QStringList offenders;
    QStringList scanned;
    QStringList seamUses;
    // Only these four folders are walked, with their subfolders, and only .cpp and .h files are
    // read.
    for (const QString area : {QStringLiteral("core"), QStringLiteral("services"), QStringLiteral("windows"),
                               QStringLiteral("app")}) {
        QDirIterator it(root + u'/' + area, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            QFile file(path);
            // A file that cannot be opened fails the test with its path rather than being skipped.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QStringList uses = RawUses(QString::fromUtf8(file.readAll()));
            scanned.append(relative);
            // Seam files may use the raw classes; their uses are only gathered to prove that the
            // scan can see such uses at all.
            if (seams.contains(relative))
                seamUses += uses;
            else if (!uses.isEmpty())
                offenders.append(relative + QStringLiteral(": ") + uses.join(QStringLiteral(", ")));
        }
    }

    // The walk reached the seams themselves and saw their own raw uses.
    for (const QString &seam : seams)
        QVERIFY2(scanned.contains(seam), qPrintable(seam));
    // If the walk or the detector found nothing, the offenders check below would pass on an empty
    // list; these checks rule that out.
    QVERIFY(seamUses.contains(QStringLiteral("QMessageBox")));
    QVERIFY(seamUses.contains(QStringLiteral("QDesktopServices")));
    QVERIFY(seamUses.contains(QStringLiteral("QPrintPreviewDialog")));

    // The failure message gives each offending file with the names it used, one file per line.
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u'\n')));
}

QTEST_MAIN(tst_Seams)
#include "tst_seams.moc"
