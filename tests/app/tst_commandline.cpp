// The program answering in a terminal: each row runs the real program as a
// process without any display variable and compares its exit status and
// both output streams. Every run gets empty user folders, which must stay
// empty: a terminal answer stores nothing and takes no lock.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

const QString kIntroduction = QStringLiteral(
    "The Vestral Number reveals your particular way of thinking. This number describes your logical ability and "
    "the lays a map of the way your mind works.");

// The whole reading of a number as printed: header, introduction and reading
// separated by blank lines, one line end after the reading, LF only.
QString ReadingPattern(int number, const QString &readingStart)
{
    // Builds a whole-stream regular expression: the header line, a blank line, the escaped
    // introduction, a blank line, then the escaped opening of the reading, followed by any run of
    // characters other than a line feed and exactly one final line feed. Only the reading's first
    // words are given, so the rest of that line is free, but a second line would fail the anchored
    // match in VerifyAnswer. For number 8 the pattern starts with "Your Vestral Number is: 8" and
    // two line feeds.
    return QStringLiteral("Your Vestral Number is: %1\n\n").arg(number)
        + QRegularExpression::escape(kIntroduction) + QStringLiteral("\n\n")
        + QRegularExpression::escape(readingStart) + QStringLiteral("[^\n]*\n");
}

// Returns a regular expression, not plain text: the problem is inserted as given, so callers must
// escape any part that came from an argument themselves, as the malformed-date lambda does.
QString UsageError(const QString &problem)
{
    // The reminder's parentheses and brackets are escaped so they match literally, and the single
    // final line feed means the error stream must be exactly one line.
    return QStringLiteral("orv-vestral-number: ") + problem
        + QStringLiteral(" \\(usage: orv-vestral-number \\[--number\\] --reading FIRSTNAME YYYY-MM-DD\\)\n");
}

// Only what the program needs, with the user folders in a temporary home;
// sanitizer settings pass through so that a fault ends the run.
QProcessEnvironment CleanEnvironment(const QTemporaryDir &home)
{
    // Starts from an empty environment rather than a copy of the test's own, so no display,
    // platform or language variable reaches the program unless a test inserts it afterwards.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // HOME and both XDG folders point into the temporary directory, which answers() inspects
    // afterwards for stored settings and locks; the config and runtime subfolders exist only if
    // the caller creates them.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    // Only the three sanitizer variables are copied from the running test; every other variable of
    // the test's own stays out.
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("UBSAN_OPTIONS"),
                                QStringLiteral("LSAN_OPTIONS")}) {
        if (own.contains(name))
            environment.insert(name, own.value(name));
    }
    return environment;
}

// Waits for a terminal answer and holds it to its exit status and to the
// whole-stream patterns of its standard output and error.
void VerifyAnswer(QProcess &program, int status, const QString &out, const QString &err)
{
    // Waits up to 20 seconds; on a timeout the failure shows the process's error text. A failed
    // check returns from this helper only, so a caller that goes on must test
    // QTest::currentTestFailed.
    QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));

    const QByteArray stdOut = program.readAllStandardOutput();
    const QByteArray stdErr = program.readAllStandardError();
    // Both streams go into one text that is appended to each failure message, so a mismatch on one
    // stream still shows what the other said.
    const QString shown = QStringLiteral("\nstdout: ") + QString::fromUtf8(stdOut) + QStringLiteral("\nstderr: ")
        + QString::fromUtf8(stdErr);

    // A crash or a kill gives CrashExit, and its exit code would mean nothing, so the normal exit
    // is checked before the status.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(QStringLiteral("status %1").arg(program.exitCode()) + shown));
    // Checked on its own because a pattern part such as [^\n]* would otherwise accept a carriage
    // return before the line feed.
    QVERIFY2(!stdOut.contains('\r') && !stdErr.contains('\r'), "CR in the output");
    // anchoredPattern makes each pattern match the whole stream from first to last character, so
    // an empty pattern, which most rows give for one stream, demands that the stream be empty.
    const QRegularExpression outPattern(QRegularExpression::anchoredPattern(out));
    const QRegularExpression errPattern(QRegularExpression::anchoredPattern(err));
    // An invalid pattern never matches and would look like wrong output; checking validity first
    // points the failure at the row's pattern instead.
    QVERIFY(outPattern.isValid());
    QVERIFY(errPattern.isValid());
    QVERIFY2(outPattern.match(QString::fromUtf8(stdOut)).hasMatch(), qPrintable(QStringLiteral("stdout") + shown));
    QVERIFY2(errPattern.match(QString::fromUtf8(stdErr)).hasMatch(), qPrintable(QStringLiteral("stderr") + shown));
}

} // namespace

// Runs the built program as a separate process per row, so each check covers parsing, output, exit
// status and files left behind as a user would meet them. The Xvfb display started in initTestCase
// is shared by every row that names it and stopped in cleanupTestCase.
class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void windowOrTerminal_data();
    void windowOrTerminal();
    void answersWithoutTouchingTheDisplay();
    void reportsAnAnswerItCannotWrite_data();
    void reportsAnAnswerItCannotWrite();
    void answersInTheDesktopLanguage_data();
    void answersInTheDesktopLanguage();
    void startedWithClosedDescriptors_data();
    void startedWithClosedDescriptors();

private:
    // A virtual X display of this test's own, for the rows that open the
    // window on a reachable display.
    QProcess m_xvfb;
    // The display name, a colon followed by the number Xvfb reported; empty when Xvfb did not
    // start or reported nothing, and the rows that need it are then skipped.
    QString m_display;
};

void tst_CommandLine::initTestCase()
{
    // Xvfb picks a free display and writes its number on its output.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("800x600x24"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // If Xvfb is missing or does not start within 10 seconds, m_display stays empty and only the
    // rows that use the virtual display are skipped, not the whole test.
    if (!m_xvfb.waitForStarted(10000))
        return;
    // Polls up to 100 times with waits of 100 ms, about ten seconds in all, and stops as soon as a
    // non-empty number has been read.
    for (int i = 0; i < 100 && m_display.isEmpty(); ++i) {
        m_xvfb.waitForReadyRead(100);
        // trimmed() drops the line end written after the number, so it can be put straight after
        // the colon.
        const QByteArray number = m_xvfb.readAllStandardOutput().trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }
}

void tst_CommandLine::cleanupTestCase()
{
    // Only a running Xvfb is stopped; terminate asks it to end and the wait gives it up to five
    // seconds.
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }
}

void tst_CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Status 0 is expected for answers, 2 for refused input and usage errors, and 1 when the
    // window cannot be shown.
    QTest::addColumn<int>("status");
    // Whole-stream patterns: each must match the stream from start to end.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // The usage forms name the program without its path; the options, then
    // where bugs go and the home page close it.
    const QString help = QStringLiteral(
        "Usage: orv-vestral-number \\[OPTION\\]\\.\\.\\.\n"
        "  or:  orv-vestral-number \\[--number\\] --reading FIRSTNAME YYYY-MM-DD\n(.|\n)*"
        "\n  -h, --help +Shows this help and exits\\.\n"
        "  -v, --version +Shows the version and exits\\.\n"
        "      --reading FIRSTNAME YYYY-MM-DD\n +Prints the Vestral Number (.|\n)*"
        "      --number +With --reading, prints only the number\\.\n(.|\n)*"
        "-style NAME,(.|\n)*-platform NAME, -reverse and -session ID\\.\n\n"
        "Report bugs to: <http://www\\.orvforum\\.example/orv-vestral-number/issues>\n"
        "Orv Vestral Number home page: <http://www\\.orvforum\\.example>\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QString();
    // --help placed after a complete reading still gives only the help, so help is acted on before
    // any reading is produced.
    QTest::newRow("help wins over a reading") << QStringList{"--reading", "JOHN", "2000-01-15", "--help"} << 0 << help
                                              << QString();
    // The version text is matched whole, line by line; dots and parentheses are escaped so no
    // other character can pass in their place.
    const QString version = QStringLiteral("orv-vestral-number 1\\.95\n"
                                           "Copyright \\(C\\) 2026 The Orv Vestral Number developers\\.\n"
                                           "Licence: MIT <https://opensource\\.org/licenses/MIT>\\.\n"
                                           "This is free software: you are free to change and redistribute it\\.\n"
                                           "There is NO WARRANTY, to the extent permitted by law\\.\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();

    // JOHN is 20; day 15 gives 6; 26 reduces to 8.
    const QString eight = ReadingPattern(8, QStringLiteral("You have a quick mind always look for big picture."));
    QTest::newRow("reading") << QStringList{"--reading", "JOHN", "2000-01-15"} << 0 << eight << QString();
    // Lower-case letters in the name give the same number and reading as capitals.
    QTest::newRow("lower case typed as capitals") << QStringList{"--reading", "john", "2000-01-15"} << 0 << eight
                                                  << QString();
    // The option may follow its values; the name and the date are collected wherever they stand
    // among the arguments.
    QTest::newRow("options after the values") << QStringList{"JOHN", "2000-01-15", "--reading"} << 0 << eight
                                              << QString();
    // 20 and day 29 (2) make 22, which survives.
    QTest::newRow("29 February 2000, a leap year")
        << QStringList{"--reading", "JOHN", "2000-02-29"} << 0
        << ReadingPattern(22, QStringLiteral("You combine the methodology of the Number Four")) << QString();

    // With --number only the number and a line feed are printed, with no header or introduction.
    QTest::newRow("--number") << QStringList{"--reading", "JOHN", "2000-01-15", "--number"} << 0
                              << QStringLiteral("8\n") << QString();
    // MARIE is 28; day 1 makes 29, which reduces to 2, not 11.
    QTest::newRow("--number, 29 reduces to 2") << QStringList{"--number", "--reading", "MARIE", "1900-01-01"} << 0
                                               << QStringLiteral("2\n") << QString();
    // Blanks around the name are trimmed as Next trims them: 20 + 4 = 24.
    QTest::newRow("--number, blanks trimmed, last day offered")
        << QStringList{"--number", "--reading", "  JOHN  ", "2050-12-31"} << 0 << QStringLiteral("6\n") << QString();
    // z and o become capitals (8 + 6); the accented letter counts nothing;
    // day 5 makes 19, reduced to 1.
    QTest::newRow("non-ASCII name") << QStringList{"--number", "--reading", "zoë", "2000-01-05"} << 0
                                    << QStringLiteral("1\n") << QString();
    // The same letters with a capital first letter give the same number, now as a whole reading,
    // checked after decoding the output as UTF-8.
    QTest::newRow("non-ASCII name, whole reading")
        << QStringList{"--reading", "Zoë", "2000-01-05"} << 0
        << ReadingPattern(1, QStringLiteral("You do not copy ideas but are an innovative thinker.")) << QString();

    // The two refusals differ only in the space before the exclamation mark: the first is expected
    // for days February lacks, the second for day 31 of a thirty-day month, and the rows pin which
    // text each case gets.
    const QString february = QStringLiteral("orv-vestral-number: Please Enter Correct Date Or Month!\n");
    const QString thirtyDays = QStringLiteral("orv-vestral-number: Please Enter Correct Date Or Month !\n");
    // A century year not divisible by 400 is no leap year, and the year after it is none either;
    // both refuse the leap day with status 2 and nothing on standard output.
    QTest::newRow("29 February 1900 refused") << QStringList{"--reading", "JOHN", "1900-02-29"} << 2 << QString()
                                              << february;
    QTest::newRow("29 February 1901 refused") << QStringList{"--reading", "JOHN", "1901-02-29"} << 2 << QString()
                                              << february;
    QTest::newRow("30 February 2000 refused") << QStringList{"--number", "--reading", "JOHN", "2000-02-30"} << 2
                                              << QString() << february;
    QTest::newRow("31 April refused") << QStringList{"--reading", "JOHN", "2000-04-31"} << 2 << QString()
                                      << thirtyDays;
    QTest::newRow("31 November refused") << QStringList{"--reading", "JOHN", "2000-11-31"} << 2 << QString()
                                         << thirtyDays;
    // An empty name gets its own message rather than the usage reminder.
    QTest::newRow("empty first name") << QStringList{"--reading", "", "2000-01-15"} << 2 << QString()
                                      << QStringLiteral("orv-vestral-number: Please Enter Your First Name\n");

    // The date is escaped because it is placed inside a regular expression, where a dot or bracket
    // typed by the user would otherwise change the pattern.
    const auto malformed = [](const char *date) {
        return UsageError(QStringLiteral("the date '%1' is not a date of the form YYYY-MM-DD")
                              .arg(QRegularExpression::escape(QString::fromUtf8(date))));
    };
    // Each is refused with the same message: wrong separators, no zero padding, no separators, a
    // month or day of zero or out of range, empty text, trailing text, and full-width digits,
    // which Unicode counts as digits but the form does not. addRow puts each date into its row's
    // name.
    for (const char *date : {"2000/01/15", "2000-1-15", "20000115", "2000-13-01", "2000-00-10", "2000-01-32",
                             "2000-01-00", "", "2000-01-15x", "２０００-01-15"})
        QTest::addRow("malformed date '%s'", date) << QStringList{"--reading", "JOHN", date} << 2 << QString()
                                                   << malformed(date);
    // The line feed inside the argument shows as a space in the message, so the error stays on one
    // line as UsageError's single final line feed requires.
    QTest::newRow("date with a line break, still one line")
        << QStringList{"--reading", "JOHN", "2000-01-15\nrm"} << 2 << QString()
        << UsageError(QStringLiteral("the date '2000-01-15 rm' is not a date of the form YYYY-MM-DD"));
    // "$" alone would let a final line break through.
    QTest::newRow("date with a trailing line feed")
        << QStringList{"--reading", "JOHN", "2000-01-15\n"} << 2 << QString()
        << UsageError(QStringLiteral("the date '2000-01-15 ' is not a date of the form YYYY-MM-DD"));
    // A well-formed date outside the accepted years gets its own message naming the year and the
    // range.
    QTest::newRow("year before the list") << QStringList{"--reading", "JOHN", "1899-12-31"} << 2 << QString()
                                          << UsageError(QStringLiteral("the year 1899 lies outside 1900 to 2050"));
    QTest::newRow("year after the list") << QStringList{"--reading", "JOHN", "2051-01-01"} << 2 << QString()
                                         << UsageError(QStringLiteral("the year 2051 lies outside 1900 to 2050"));

    // One message serves whether both values or only the date are missing.
    const QString missing = UsageError(QStringLiteral("--reading needs a first name and a date"));
    QTest::newRow("--reading alone") << QStringList{"--reading"} << 2 << QString() << missing;
    QTest::newRow("--reading without a date") << QStringList{"--reading", "JOHN"} << 2 << QString() << missing;
    // A value beyond the name and date is named in the error as typed.
    QTest::newRow("one value too many") << QStringList{"--reading", "JOHN", "2000-01-15", "extra"} << 2 << QString()
                                        << UsageError(QStringLiteral("unexpected argument 'extra'"));
    QTest::newRow("values without --reading") << QStringList{"JOHN", "2000-01-15"} << 2 << QString()
                                              << UsageError(QStringLiteral("unexpected argument 'JOHN'"));
    // --number alone is refused, since it only changes how a reading is printed.
    QTest::newRow("--number without --reading") << QStringList{"--number"} << 2 << QString()
                                                << UsageError(QStringLiteral("--number goes with --reading"));
    // Unknown options are named as typed, dashes and all.
    QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << 2 << QString()
                                         << UsageError(QStringLiteral("unknown option '--frobnicate'"));
    // For an unknown option written with "=value", only the part before "=" is named.
    QTest::newRow("unknown long option with a value") << QStringList{"--frobnicate=3"} << 2 << QString()
                                                      << UsageError(QStringLiteral("unknown option '--frobnicate'"));
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << QString()
                                          << UsageError(QStringLiteral("unknown option '-x'"));
    QTest::newRow("unknown option after a reading")
        << QStringList{"--reading", "JOHN", "2000-01-15", "-bogus"} << 2 << QString()
        << UsageError(QStringLiteral("unknown option '-bogus'"));
    // --reading takes no value after "="; the name must be a separate argument.
    QTest::newRow("a value given to --reading with '='") << QStringList{"--reading=JOHN", "2000-01-15"} << 2
                                                          << QString()
                                                          << UsageError(QStringLiteral("unexpected value in "
                                                                                       "'--reading=JOHN'"));
    // Qt's -platform takes its value as the next argument, so the "=" spelling is not recognized
    // as Qt's and is reported as unknown.
    QTest::newRow("Qt's option spelled with '=' where Qt takes none") << QStringList{"--platform=xcb"} << 2
                                                                       << QString()
                                                                       << UsageError(QStringLiteral("unknown option "
                                                                                                    "'--platform'"));
    // After "--" every argument counts as a value, so --help is not acted on and is reported as an
    // unexpected argument.
    QTest::newRow("after --, an option is a value") << QStringList{"--", "--help"} << 2 << QString()
                                                    << UsageError(QStringLiteral("unexpected argument '--help'"));

    // Qt's own options belong to the window: a terminal answer passes over
    // them, values included.
    QTest::newRow("Qt's options around a reading")
        << QStringList{"-style", "fusion", "--number", "-reverse", "--reading", "-session", "ID", "JOHN",
                       "-qmljsdebugger=port:1", "2000-01-15", "-stylesheet=x.qss", "--widgetcount"}
        << 0 << QStringLiteral("8\n") << QString();
    // X11's options and their values are passed over in the same way, and --version still answers.
    QTest::newRow("X11's options around --version")
        << QStringList{"-display", ":0", "-geometry", "10x10", "-title", "T", "--version", "-name", "n"} << 0
        << version << QString();
    // A final -session has no ID, so it is not taken as Qt's option and is reported as unknown;
    // the usage error wins over the --help before it.
    QTest::newRow("-session without its ID is no option of Qt's") << QStringList{"--help", "-session"} << 2
                                                                   << QString()
                                                                   << UsageError(QStringLiteral("unknown option "
                                                                                                "'-session'"));

    // The window without a display: one polite line, no plugin dump.
    const QString noDisplay = QStringLiteral("orv-vestral-number: a graphical session is needed to show the "
                                             "window \\(DISPLAY or WAYLAND_DISPLAY is not set\\)\n");
    // With no arguments, a lone "--", or Qt's options only, the window is wanted, and without a
    // display variable the run ends with status 1 and the one line.
    QTest::newRow("window without a display") << QStringList() << 1 << QString() << noDisplay;
    QTest::newRow("window without a display, a lone --") << QStringList{"--"} << 1 << QString() << noDisplay;
    QTest::newRow("window without a display, Qt's options only")
        << QStringList{"-reverse", "-session", "ID", "-style=fusion"} << 1 << QString() << noDisplay;
    // A platform named on the command line is a session to try: one that
    // cannot start gets one line, not Qt's report and an abort.
    QTest::newRow("window on a platform that cannot start")
        << QStringList{"-platform", "xcb"} << 1 << QString()
        << QStringLiteral("orv-vestral-number: cannot show the window: the graphical session \\(-platform xcb\\) "
                          "cannot be opened\n");
}

void tst_CommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Each row gets a fresh home, removed when the QTemporaryDir goes out of scope at the end of
    // the row.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Both folders are made beforehand so that the checks below can tell anything the program
    // created inside them apart from the folders themselves.
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));

    // No display variable at all, so that the program cannot reach a window
    // even by accident.
    QProcess program;
    program.setProcessEnvironment(CleanEnvironment(home));
    // ORV_PROGRAM is a compile-time definition naming the program under test.
    program.setProgram(QStringLiteral(ORV_PROGRAM));
    program.setArguments(arguments);
    program.start();
    VerifyAnswer(program, status, out, err);
    // Stops after a failed stream check so that the folder checks do not add failures about a run
    // that already went wrong.
    if (QTest::currentTestFailed())
        return;

    // Hidden entries are listed too, so a dot-file left in the home folder is caught; exactly the
    // two folders made above must remain.
    const QStringList left = QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, (QStringList{"config", "runtime"}));
    QVERIFY2(QDir(home.filePath(QStringLiteral("config"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             "something was stored");
    QVERIFY2(QDir(home.filePath(QStringLiteral("runtime"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             "a lock was taken");
}

// A display that cannot be reached: a request on the command line must be
// answered without ever connecting to it, where a window start would fail.
void tst_CommandLine::answersWithoutTouchingTheDisplay()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = CleanEnvironment(home);
    // The display number is not expected to be served, and QT_QPA_PLATFORM forces the X11 plugin,
    // so any attempt to open the platform would fail and write to standard error; an empty error
    // stream shows the answer never got that far.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(ORV_PROGRAM));
    program.setArguments({QStringLiteral("--number"), QStringLiteral("--reading"), QStringLiteral("JOHN"),
                          QStringLiteral("2000-02-29")});
    program.start();
    QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    // Same name and leap day as the leap-year reading row above, so the bare number 22 is
    // expected.
    QCOMPARE(program.readAllStandardOutput(), QByteArray("22\n"));
    QCOMPARE(program.exitCode(), 0);
}

// Standard output on a full disk: the answer is lost, so the run must not
// end as if it had been given.
void tst_CommandLine::reportsAnAnswerItCannotWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The four requests that write to standard output: full reading, bare number, help and
    // version.
    QTest::newRow("reading") << QStringList{"--reading", "JOHN", "2000-01-15"};
    QTest::newRow("number") << QStringList{"--number", "--reading", "JOHN", "2000-01-15"};
    QTest::newRow("help") << QStringList{"--help"};
    QTest::newRow("version") << QStringList{"--version"};
}

void tst_CommandLine::reportsAnAnswerItCannotWrite()
{
    QFETCH(QStringList, arguments);
    // /dev/full can be opened but every write to it fails with "No space left on device"; systems
    // without it skip the row.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no /dev/full");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    program.setProcessEnvironment(CleanEnvironment(home));
    // Only standard output is redirected; standard error stays a pipe that the test reads.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(ORV_PROGRAM), arguments);
    QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Status 1 and the system's own reason in the message show that the failed write was noticed,
    // though the answer itself was produced.
    QCOMPARE(program.exitCode(), 1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(err, QStringLiteral("orv-vestral-number: cannot write to standard output: No space left on device\n"));
}

// Window or terminal, decided from the environment and from the arguments
// left once Qt's options are taken: a window start takes the single-copy
// lock and keeps running; a window that cannot be shown, or a terminal
// answer, ends with its one line.
void tst_CommandLine::windowOrTerminal_data()
{
    // Each entry is split at its first "=" into name and value; a value of exactly "xvfb" is
    // replaced by m_display.
    QTest::addColumn<QStringList>("variables"); // NAME=value; "DISPLAY=xvfb" is this test's display
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("err"); // whole-stream pattern when no window opens

    const QString noSession = QStringLiteral("orv-vestral-number: a graphical session is needed to show the "
                                             "window \\(DISPLAY or WAYLAND_DISPLAY is not set\\)\n");
    const auto cannotOpen = [](const char *session) {
        return QStringLiteral("orv-vestral-number: cannot show the window: the graphical session \\(%1\\) cannot be "
                              "opened\n")
            .arg(QRegularExpression::escape(QString::fromUtf8(session)));
    };

    QTest::newRow("DISPLAY only") << QStringList{"DISPLAY=xvfb"} << QStringList() << true << QString();
    // The offscreen platform needs no display server, so this window start can take the lock even
    // without Xvfb.
    QTest::newRow("QT_QPA_PLATFORM only") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << true
                                          << QString();
    // No compositor answers to this name: the window is tried and cannot open.
    QTest::newRow("WAYLAND_DISPLAY only") << QStringList{"WAYLAND_DISPLAY=orv-no-such-compositor"} << QStringList()
                                          << false << cannotOpen("WAYLAND_DISPLAY=orv-no-such-compositor");
    QTest::newRow("none") << QStringList() << QStringList() << false << noSession;
    // A DISPLAY naming an unserved display makes the window start fail with the line naming the
    // variable and its value, not with the no-session line.
    QTest::newRow("a stale DISPLAY") << QStringList{"DISPLAY=:9999"} << QStringList() << false
                                     << cannotOpen("DISPLAY=:9999");
    QTest::newRow("a stale DISPLAY and a lone --") << QStringList{"DISPLAY=:9999"} << QStringList{"--"} << false
                                                   << cannotOpen("DISPLAY=:9999");
    QTest::newRow("a stale DISPLAY and Qt's debugger option")
        << QStringList{"DISPLAY=:9999"} << QStringList{"-qmljsdebugger=port:3768"} << false
        << cannotOpen("DISPLAY=:9999");
    // The line is in the desktop's language, though no catalogue is
    // installed yet while the window's application object is being made.
    QTest::newRow("a stale DISPLAY, in German")
        << QStringList{"DISPLAY=:9999", "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8", "LANGUAGE=de"} << QStringList()
        << false
        << QStringLiteral("orv-vestral-number: das Fenster kann nicht angezeigt werden: die grafische Sitzung "
                          "\\(DISPLAY=:9999\\) lässt sich nicht öffnen\n");
    // An unknown platform name fails in the same way, naming QT_QPA_PLATFORM and its value.
    QTest::newRow("an unknown platform") << QStringList{"QT_QPA_PLATFORM=orv-no-such-platform"} << QStringList()
                                         << false << cannotOpen("QT_QPA_PLATFORM=orv-no-such-platform");

    // Qt's standard options reach the window; only the program's own
    // options select the terminal.
    QTest::newRow("-session, as a session manager restores the program")
        << QStringList{"DISPLAY=xvfb"} << QStringList{"-session", "1234abcd_5678"} << true << QString();
    QTest::newRow("-style and -reverse") << QStringList{"DISPLAY=xvfb"}
                                         << QStringList{"-style", "fusion", "-reverse"} << true << QString();
    // -platform on the command line counts as a session even when no display variable is set.
    QTest::newRow("-platform with no display variable") << QStringList() << QStringList{"-platform", "offscreen"}
                                                        << true << QString();
    QTest::newRow("a lone --") << QStringList{"DISPLAY=xvfb"} << QStringList{"--"} << true << QString();
    QTest::newRow("-qmljsdebugger") << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                    << QStringList{"-qmljsdebugger=port:3768"} << true << QString();
    // -display on the command line is expected to win over the stale DISPLAY variable: the row
    // wants the window on the virtual display.
    QTest::newRow("X11's -display and -title") << QStringList{"DISPLAY=:9999"}
                                               << QStringList{"-display", "xvfb", "-title", "T"} << true
                                               << QString();
    // The program's own options select the terminal even with a reachable display; the empty err
    // marks the row for the bare-number check below.
    QTest::newRow("an option of the program's with a display")
        << QStringList{"DISPLAY=xvfb"} << QStringList{"-reverse", "--number", "--reading", "JOHN", "2000-01-15"}
        << false << QString();
}

void tst_CommandLine::windowOrTerminal()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);
    QFETCH(QString, err);
    // Rows that mention xvfb in their variables or arguments need the virtual display and are
    // skipped when initTestCase found none.
    if ((variables + arguments).join(u' ').contains(QStringLiteral("xvfb")) && m_display.isEmpty())
        QSKIP("Xvfb could not be started");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QDir(home.path()).mkpath(QStringLiteral("config"));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only permissions, the mode expected of a runtime folder, so the window start can use
    // it for its lock.
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = CleanEnvironment(home);
    for (const QString &variable : variables) {
        // section(u'=', 1) takes everything after the first "=", so a value that itself contains
        // "=" stays whole.
        const QString value = variable.section(u'=', 1);
        environment.insert(variable.section(u'=', 0, 0), value == QLatin1String("xvfb") ? m_display : value);
    }
    // Only an argument that is exactly "xvfb" is replaced, as in -display xvfb; a longer argument
    // containing it is left alone.
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^xvfb$")), m_display);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORV_PROGRAM), arguments);
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // The lock file in the runtime folder is how a window start is recognized, since the window
    // itself cannot be inspected from here.
    const QString lock = home.filePath(QStringLiteral("runtime/orv-vestral-number.lock"));
    if (window) {
        // The window start takes the lock and keeps running.
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(lock) || program.state() == QProcess::NotRunning,
                                  "no lock taken", 20000);
        // The state is read before the kill, because afterwards the process is stopped in every
        // case; a process that had already ended means the window start failed.
        const bool running = program.state() == QProcess::Running;
        program.kill();
        program.waitForFinished(10000);
        QVERIFY2(running, qPrintable(QStringLiteral("the window start ended, status %1: ").arg(program.exitCode())
                                     + QString::fromUtf8(program.readAllStandardError())));
        QVERIFY(QFileInfo::exists(lock));
        QVERIFY(!program.readAllStandardError().contains("graphical session"));
        return;
    }
    // A process still running after 20 seconds is taken as an open window, which this row did not
    // expect.
    QVERIFY2(program.waitForFinished(20000), "still running: a window was opened");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(!QFileInfo::exists(lock), "a lock was taken");
    // An empty err marks a terminal answer: nothing on standard error, status 0 and the bare
    // number.
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), QByteArray("8\n"));
        return;
    }
    // Every other row must end with status 1, the one expected line on standard error and nothing
    // on standard output.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
             qPrintable(QStringLiteral("stderr: ") + stdErr));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

// The answer speaks the language of the desktop the program is started from,
// as the result window does; the rows above pin the English of C.UTF-8.
void tst_CommandLine::answersInTheDesktopLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("German reading")
        << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de") << QStringList{"--reading", "JOHN", "2000-01-15"} << 0
        << QStringLiteral("Ihre Vestral-Zahl lautet: 8\n\n"
                          "Die Vestral-Zahl enthüllt Ihre ganz eigene Art zu denken\\.[^\n]*\n\n"
                          "Sie haben einen schnellen Verstand und suchen stets das große Ganze\\.[^\n]*\n")
        << QString();
    QTest::newRow("German refusal")
        << QStringLiteral("de_DE.UTF-8") << QStringLiteral("de") << QStringList{"--reading", "JOHN", "2000-02-30"} << 2
        << QString()
        << QStringLiteral("orv-vestral-number: Bitte wählen Sie einen gültigen Tag oder Monat aus!\n");
}

void tst_CommandLine::answersInTheDesktopLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = CleanEnvironment(home);
    // LC_ALL overrides LANG and LANGUAGE lists the languages for messages; all three are set so
    // that whichever the program reads gives the same language.
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORV_PROGRAM), arguments);
    VerifyAnswer(program, status, out, err);
}

// Started with some of the standard descriptors closed (as a careless
// launcher or "2>&-" does): whatever the program opens first must not take
// their numbers. With standard output closed the answer cannot be given, and
// the run says so with the true reason.
void tst_CommandLine::startedWithClosedDescriptors_data()
{
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // With standard output closed, the message gives the system's reason for writing to a
    // descriptor that is not open.
    const QByteArray unwritten = "orv-vestral-number: cannot write to standard output: Bad file descriptor\n";
    QTest::newRow("standard input closed") << QList<int>{0} << 0 << QByteArray("8\n") << QByteArray();
    QTest::newRow("standard output closed") << QList<int>{1} << 1 << QByteArray() << unwritten;
    // With standard error closed, the answer still goes out and the run ends with 0, since there
    // is nothing to report.
    QTest::newRow("standard error closed") << QList<int>{2} << 0 << QByteArray("8\n") << QByteArray();
    QTest::newRow("standard input and output closed") << QList<int>{0, 1} << 1 << QByteArray() << unwritten;
    // With all three closed nothing can be written or reported, and only status 1 tells of the
    // lost answer.
    QTest::newRow("all three closed") << QList<int>{0, 1, 2} << 1 << QByteArray() << QByteArray();
}

void tst_CommandLine::startedWithClosedDescriptors()
{
    QFETCH(QList<int>, closed);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    program.setProcessEnvironment(CleanEnvironment(home));
    // Runs in the child after its streams are set up, just before the
    // program starts.
    program.setChildProcessModifier([closed] {
        for (const int descriptor : closed)
            ::close(descriptor);
    });
    program.start(QStringLiteral(ORV_PROGRAM), {"--number", "--reading", "JOHN", "2000-01-15"});
    QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), err);
    QCOMPARE(program.readAllStandardOutput(), out);
    QCOMPARE(program.exitCode(), status);
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, so the test itself needs no display; only the child
// programs and Xvfb deal with one.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
