#include "app/commandline.h"

#include "core/numerology.h"
#include "services/appinfo.h"
#include "services/birthdate.h"
#include "services/resulttext.h"
#include "services/text.h"
#include "services/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>

namespace {

// Exit statuses of a terminal run.
constexpr int kAnswered = 0;
constexpr int kNoDisplay = 1;
constexpr int kUnwritten = 1;
constexpr int kRefused = 2;

class CommandLineTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineTexts)
};

// Bytes exactly as UTF-8, whatever the locale; line ends are already the
// platform's. False when the stream did not take them all (a full disk, a
// closed pipe), with errno telling why.
bool Write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
        == static_cast<size_t>(bytes.size());
    return std::fflush(stream) == 0 && written;
}

// One line on standard error, named after the program, and the run's exit
// status; a line break that came with an argument is shown as a blank.
int Complain(const QString &message, int status)
{
    QString line = message;
    for (QChar &c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    Write(stderr, AppInfo::kExecutableName + QStringLiteral(": ") + line + QLatin1Char('\n'));
    return status;
}

// The answer on standard output. An answer that could not be written is
// lost, so the run says so and does not end as if it had been given.
int Answer(const QString &text)
{
    if (Write(stdout, text))
        return kAnswered;
    const int failure = errno;
    //: %1 is the reason the system gives, such as a full disk
    return Complain(CommandLineTexts::tr("cannot write to standard output: %1").arg(qt_error_string(failure)),
                    kUnwritten);
}

int Refuse(const QString &message)
{
    return Complain(message, kRefused);
}

// A request the parser or the checks below cannot make sense of: the
// problem and the usage on one line.
int RefuseUsage(const QString &problem)
{
    //: %1 is the problem, %2 the program's name
    return Refuse(CommandLineTexts::tr("%1 (usage: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)")
                      .arg(problem, AppInfo::kExecutableName));
}

struct BirthDateArgument
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// YYYY-MM-DD with a month of 1 to 12 and a day of 1 to 31: the entries the
// window's lists offer. Whether the month has the day is the window's rule,
// checked afterwards.
bool ParseDate(const QString &text, BirthDateArgument &date)
{
    // Anchored to the very end of the text: "$" alone would also match
    // before a final line break.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{4})-([0-9]{2})-([0-9]{2})")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    date.year = match.captured(1).toInt();
    date.month = match.captured(2).toInt();
    date.day = match.captured(3).toInt();
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

int PrintReading(const QString &typedName, const QString &dateText, bool numberOnly)
{
    // The name as typing it into the window leaves it: a to z in capitals.
    const QString firstName = Text::UpperCaseTypedText(typedName);
    if (firstName.isEmpty())
        return Refuse(QCoreApplication::translate("frmMain", "Please Enter Your First Name"));

    BirthDateArgument date;
    if (!ParseDate(dateText, date))
        return RefuseUsage(CommandLineTexts::tr("the date '%1' is not a date of the form YYYY-MM-DD").arg(dateText));
    if (date.year < BirthDate::kFirstYear || date.year > BirthDate::kLastYear)
        return RefuseUsage(CommandLineTexts::tr("the year %1 lies outside %2 to %3")
                               .arg(date.year)
                               .arg(BirthDate::kFirstYear)
                               .arg(BirthDate::kLastYear));
    const QString refusal = BirthDate::DateRefusal(date.year, date.month - 1, date.day - 1);
    if (!refusal.isEmpty())
        return Refuse(refusal);

    // As Next computes it: the trimmed name and the day list's text.
    const int number = core::GetVestralNumber(Text::TrimBlanks(firstName).toUtf8().toStdString(),
                                              QByteArray::number(date.day).toStdString());
    return Answer(numberOnly ? QString::number(number) + QLatin1Char('\n') : CommandLine::ReadingText(number));
}

} // namespace

namespace CommandLine {

bool HasDisplay()
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return false;
}

bool AnswersInTerminal(int argc)
{
    return argc > 1 || !HasDisplay();
}

QString ReadingText(int number)
{
    // The text the result window shows, in the user's language.
    QString text = ResultText::Build(number);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

int Run(const QStringList &arguments)
{
    Translations::InstallSystemLanguage();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        CommandLineTexts::tr("Finds the Vestral Number of a first name and a birth day.\n"
                  "Without options it opens the program's window."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        CommandLineTexts::tr("Shows this help and exits."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           CommandLineTexts::tr("Shows the version and exits."));
    const QCommandLineOption readingOption(
        QStringLiteral("reading"),
        CommandLineTexts::tr("Prints the Vestral Number and its reading for FIRSTNAME and DATE instead of "
                             "opening the window."));
    const QCommandLineOption numberOption(QStringLiteral("number"),
                                          CommandLineTexts::tr("With --reading, prints only the number."));
    parser.addOptions({helpOption, versionOption, readingOption, numberOption});
    parser.addPositionalArgument(QStringLiteral("FIRSTNAME"), CommandLineTexts::tr("The first name, as typed into the window."),
                                 QStringLiteral("[FIRSTNAME"));
    parser.addPositionalArgument(QStringLiteral("DATE"),
                                 CommandLineTexts::tr("The birth date as YYYY-MM-DD, in the years %1 to %2.")
                                     .arg(BirthDate::kFirstYear)
                                     .arg(BirthDate::kLastYear),
                                 QStringLiteral("DATE]"));

    if (!parser.parse(arguments))
        return RefuseUsage(parser.errorText());
    if (parser.isSet(helpOption))
        return Answer(parser.helpText());
    if (parser.isSet(versionOption))
        return Answer(AppInfo::kExecutableName + QLatin1Char(' ') + QStringLiteral(ORV_VERSION) + QLatin1Char('\n'));

    const QStringList values = parser.positionalArguments();
    if (parser.isSet(readingOption)) {
        if (values.size() < 2)
            return RefuseUsage(CommandLineTexts::tr("--reading needs a first name and a date"));
        if (values.size() > 2)
            return RefuseUsage(CommandLineTexts::tr("unexpected argument '%1'").arg(values.at(2)));
        return PrintReading(values.at(0), values.at(1), parser.isSet(numberOption));
    }
    if (parser.isSet(numberOption))
        return RefuseUsage(CommandLineTexts::tr("--number goes with --reading"));
    if (!values.isEmpty())
        return RefuseUsage(CommandLineTexts::tr("unexpected argument '%1'").arg(values.at(0)));

    // No request at all: the window was wanted, but nothing can show it.
    return Complain(CommandLineTexts::tr("a graphical session is needed to show the window "
                                         "(DISPLAY or WAYLAND_DISPLAY is not set)"),
                    kNoDisplay);
}

} // namespace CommandLine
