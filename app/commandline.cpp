#include "app/commandline.h"

#include "core/numerology.h"
#include "services/appinfo.h"
#include "services/birthdate.h"
#include "services/resulttext.h"
#include "services/text.h"
#include "services/translations.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <utility>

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

// Where bugs are reported and the program's home; the metainfo and the
// manual page name the same addresses.
const QString kBugAddress = QStringLiteral("http://www.orvforum.example/orv-vestral-number/issues");
const QString kHomeAddress = QStringLiteral("http://www.orvforum.example");

// The options Qt's application objects take from the command line, as Qt 6
// takes them (QCoreApplication, QGuiApplication, QApplication and the xcb
// platform).
enum class QtValue {
    None,         // a switch: -reverse
    Next,         // the next argument, taken even when there is none: -platform NAME
    NextIfThere,  // the next argument, and the option alone is left when there is none: -session ID
    NextOrEquals, // as NextIfThere, or after '=' in the same argument: -style NAME, -style=NAME
};

struct QtOption
{
    const char *name;
    QtValue value;
    bool x11; // taken by the xcb platform only
};

constexpr QtOption kQtOptions[] = {
    {"platform", QtValue::Next, false},
    {"platformpluginpath", QtValue::Next, false},
    {"platformtheme", QtValue::Next, false},
    {"plugin", QtValue::Next, false},
    {"qwindowgeometry", QtValue::Next, false},
    {"qwindowtitle", QtValue::Next, false},
    {"qwindowicon", QtValue::Next, false},
    {"reverse", QtValue::None, false},
    {"testability", QtValue::None, false},
    {"widgetcount", QtValue::None, false},
    {"session", QtValue::NextIfThere, false},
    {"style", QtValue::NextOrEquals, false},
    {"stylesheet", QtValue::NextOrEquals, false},
    {"qmljsdebugger", QtValue::NextOrEquals, false},
    {"geometry", QtValue::Next, true},
    {"title", QtValue::Next, true},
    {"icon", QtValue::Next, true},
    {"display", QtValue::NextIfThere, true},
    {"name", QtValue::NextIfThere, true},
    {"visual", QtValue::NextIfThere, true},
    {"dograb", QtValue::None, true},
    {"nograb", QtValue::None, true},
};

// The platform the arguments name with -platform (the last one counts, as
// in Qt), else QT_QPA_PLATFORM; empty when neither names one.
QString NamedPlatform(const QStringList &arguments)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            platform = arguments.at(i + 1);
    }
    return platform;
}

// The program's own request: its arguments without its path and Qt's
// options; a lone "--" asks for nothing.
QStringList Request(const QStringList &arguments)
{
    QStringList request = CommandLine::ProgramArguments(arguments).mid(1);
    if (request == QStringList{QStringLiteral("--")})
        request.clear();
    return request;
}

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

// The argument as typed that made the parser fail: an option it does not
// know, dashes kept, or an option of the program given a value with '='.
// Empty when none can be found.
QString OffendingOption(const QStringList &arguments, const QStringList &unknownNames)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        QString name = option;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        if (unknownNames.isEmpty() ? argument.contains(QLatin1Char('=')) : name == unknownNames.first())
            return unknownNames.isEmpty() ? argument : option;
    }
    return {};
}

// A request the parser or the checks below cannot make sense of: the
// problem and the usage on one line.
int RefuseUsage(const QString &problem)
{
    //: %1 is the problem, %2 the program's name
    return Refuse(CommandLineTexts::tr("%1 (usage: %2 [--number] --reading FIRSTNAME YYYY-MM-DD)")
                      .arg(problem, AppInfo::kExecutableName));
}

// One option of the help: the names, then the description from the 32nd
// column, wrapped at 79; names too long for the column get a line of their
// own.
QString HelpEntry(const QString &names, const QString &description)
{
    constexpr qsizetype kColumn = 32;
    constexpr qsizetype kWidth = 79;
    QString entry = QStringLiteral("  ") + names;
    QString line;
    if (entry.size() + 2 > kColumn) {
        entry += QLatin1Char('\n');
        line = QString(kColumn, QLatin1Char(' '));
    } else {
        line = entry.leftJustified(kColumn, QLatin1Char(' '));
        entry.clear();
    }
    bool first = true;
    for (const QString &word : description.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!first && line.size() + 1 + word.size() > kWidth) {
            entry += line + QLatin1Char('\n');
            line = QString(kColumn, QLatin1Char(' '));
            first = true;
        }
        if (!first)
            line += QLatin1Char(' ');
        line += word;
        first = false;
    }
    return entry + line + QLatin1Char('\n');
}

QString HelpText()
{
    const QString name = AppInfo::kExecutableName;
    QString text;
    //: First line of --help; %1 is the program's name. OPTION stays as it is.
    text += CommandLineTexts::tr("Usage: %1 [OPTION]...").arg(name) + QLatin1Char('\n');
    //: Second line of --help, aligned under the first; %1 is the program's name. The option names and
    //: FIRSTNAME YYYY-MM-DD stay as they are.
    text += CommandLineTexts::tr("  or:  %1 [--number] --reading FIRSTNAME YYYY-MM-DD").arg(name) + QLatin1Char('\n');
    text += CommandLineTexts::tr("Finds the Vestral Number of a first name and a birth day.\n"
                                 "Without options it opens the program's window.")
        + QStringLiteral("\n\n");
    text += HelpEntry(QStringLiteral("-h, --help"), CommandLineTexts::tr("Shows this help and exits."));
    text += HelpEntry(QStringLiteral("-v, --version"), CommandLineTexts::tr("Shows the version and exits."));
    //: Description of --reading in --help, up to about 150 characters; wrapped at the terminal's 80 columns
    text += HelpEntry(QStringLiteral("    --reading FIRSTNAME YYYY-MM-DD"),
                      CommandLineTexts::tr("Prints the Vestral Number and its reading instead of opening the "
                                           "window."));
    text += HelpEntry(QStringLiteral("    --number"), CommandLineTexts::tr("With --reading, prints only the number."));
    text += HelpEntry(QStringLiteral("FIRSTNAME"), CommandLineTexts::tr("The first name, as typed into the window."));
    text += HelpEntry(QStringLiteral("YYYY-MM-DD"),
                      CommandLineTexts::tr("The birth date as YYYY-MM-DD, in the years %1 to %2.")
                          .arg(BirthDate::kFirstYear)
                          .arg(BirthDate::kLastYear));
    text += QLatin1Char('\n');
    //: In --help, a paragraph of up to 4 lines of 80 columns; the option names stay as they are
    text += CommandLineTexts::tr("The window also takes Qt's standard options, such as -style NAME,\n"
                                 "-platform NAME, -reverse and -session ID.")
        + QStringLiteral("\n\n");
    //: Closing lines of --help; %1 is a web address
    text += CommandLineTexts::tr("Report bugs to: <%1>").arg(kBugAddress) + QLatin1Char('\n');
    //: Closing line of --help; %1 is the program's web address
    text += CommandLineTexts::tr("Orv Vestral Number home page: <%1>").arg(kHomeAddress) + QLatin1Char('\n');
    return text;
}

QString VersionText()
{
    QString text = AppInfo::kExecutableName + QLatin1Char(' ') + QStringLiteral(ORV_VERSION) + QLatin1Char('\n');
    // The holder's name as the licence gives it, in every language.
    text += QStringLiteral("Copyright (C) 2026 The Orv Vestral Number developers.\n");
    //: --version, the licence line; the address stays as it is
    text += CommandLineTexts::tr("Licence: MIT <https://opensource.org/licenses/MIT>.") + QLatin1Char('\n');
    //: --version, the line after the licence
    text += CommandLineTexts::tr("This is free software: you are free to change and redistribute it.")
        + QLatin1Char('\n');
    //: --version, the last line
    text += CommandLineTexts::tr("There is NO WARRANTY, to the extent permitted by law.") + QLatin1Char('\n');
    return text;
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

// What the window start holds while the application object is made.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

struct WindowStartState
{
    QtMessageHandler qtHandler = nullptr;
    QList<HeldMessage> held;
    QString session; // the variables and options that name the session, for the one line
};

WindowStartState &WindowStartNow()
{
    static WindowStartState state;
    return state;
}

// A text of the program's catalogue in the desktop's language, looked up
// without installing anything: the application object is still being made.
QString TranslatedAtStart(const char *context, const char *source)
{
    const QString language = Translations::ChooseLanguage(QLocale::system().uiLanguages());
    QTranslator catalogue;
    if (!language.isEmpty()
        && catalogue.load(QStringLiteral("orv-vestral-number_") + language, QStringLiteral(":/i18n"))) {
        const QString translated = catalogue.translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    WindowStartState &state = WindowStartNow();
    if (type != QtFatalMsg) {
        state.held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                           QByteArray(context.category), text});
        return;
    }
    // Qt found no platform it could start with: one line instead of its
    // report and an abort. Nothing else is left to clean up yet.
    static const char *const kCannotOpen =
        //: The one line when the window cannot start; %1 names the variables or options that name the session,
        //: such as "DISPLAY=:0". Lower case, no final full stop, as the other messages of the command line
        QT_TRANSLATE_NOOP("CommandLineTexts", "cannot show the window: the graphical session (%1) cannot be opened");
    Complain(TranslatedAtStart("CommandLineTexts", kCannotOpen).arg(state.session), kNoDisplay);
    std::fflush(stderr);
    ::_exit(kNoDisplay);
}

} // namespace

namespace CommandLine {

QStringList ProgramArguments(const QStringList &arguments)
{
    const QString platform = NamedPlatform(arguments);
    const bool x11 = platform.isEmpty() || platform.startsWith(QLatin1String("xcb"));
    QStringList program = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2) : argument.mid(1);
        if (!argument.startsWith(QLatin1Char('-')) || name.isEmpty()) {
            program.append(argument);
            continue;
        }
        const QString attached = name.section(QLatin1Char('='), 0, 0);
        bool taken = false;
        for (const QtOption &option : kQtOptions) {
            if (option.x11 && !x11)
                continue;
            const bool hasNext = i + 1 < arguments.size();
            if (name == QLatin1String(option.name)) {
                switch (option.value) {
                case QtValue::None:
                    taken = true;
                    break;
                case QtValue::Next:
                    taken = true;
                    ++i;
                    break;
                case QtValue::NextIfThere:
                case QtValue::NextOrEquals:
                    taken = hasNext;
                    if (hasNext)
                        ++i;
                    break;
                }
            } else if (option.value == QtValue::NextOrEquals && name.contains(QLatin1Char('='))
                       && attached == QLatin1String(option.name)) {
                taken = true;
            }
            if (taken)
                break;
        }
        if (!taken)
            program.append(argument);
    }
    return program;
}

bool HasDisplay(const QStringList &arguments)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    }
    return !NamedPlatform(arguments).isEmpty();
}

bool AnswersInTerminal(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return !Request(arguments).isEmpty() || !HasDisplay(arguments);
}

WindowStart::WindowStart(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QStringList session;
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name))
            session.append(QString::fromLatin1(name) + QLatin1Char('=') + qEnvironmentVariable(name));
    }
    const QString platform = NamedPlatform(arguments);
    if (!platform.isEmpty() && platform != qEnvironmentVariable("QT_QPA_PLATFORM"))
        session.append(QStringLiteral("-platform ") + platform);
    WindowStartState &state = WindowStartNow();
    state.session = session.join(QStringLiteral(", "));
    state.held.clear();
    state.qtHandler = qInstallMessageHandler(&HoldMessage);
}

WindowStart::~WindowStart()
{
    WindowStartState &state = WindowStartNow();
    qInstallMessageHandler(state.qtHandler);
    const QList<HeldMessage> held = std::exchange(state.held, {});
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        if (state.qtHandler)
            state.qtHandler(message.type, context, message.text);
    }
}

QString ReadingText(int number)
{
    // The text the result window shows, in the user's language, kept as a
    // file keeps it.
    return ResultText::Kept(ResultText::Build(number));
}

int Run(const QStringList &arguments)
{
    Translations::InstallSystemLanguage();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption readingOption(QStringLiteral("reading"));
    const QCommandLineOption numberOption(QStringLiteral("number"));
    parser.addOptions({helpOption, versionOption, readingOption, numberOption});

    // Qt's own options belong to the window; a terminal run passes over them.
    const QStringList program = ProgramArguments(arguments);
    if (!parser.parse(program)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString offending = OffendingOption(program, unknown);
        if (offending.isEmpty())
            return RefuseUsage(parser.errorText());
        if (unknown.isEmpty()) {
            //: %1 is an option of the program's as typed with a value after '=', such as --reading=JOHN
            return RefuseUsage(CommandLineTexts::tr("unexpected value in '%1'").arg(offending));
        }
        //: %1 is the option as typed, dashes included
        return RefuseUsage(CommandLineTexts::tr("unknown option '%1'").arg(offending));
    }
    if (parser.isSet(helpOption))
        return Answer(HelpText());
    if (parser.isSet(versionOption))
        return Answer(VersionText());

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

    // No request at all: the window was wanted, but no variable names a
    // graphical session to show it in (main() only comes here then).
    return Complain(CommandLineTexts::tr("a graphical session is needed to show the window "
                                         "(DISPLAY or WAYLAND_DISPLAY is not set)"),
                    kNoDisplay);
}

} // namespace CommandLine
