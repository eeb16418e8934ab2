// The numerology core: the Vestral Number of a first name and a birth-day
// text, and the result text that shows it.
//
// Expected values are written out from the program's rules (letter table,
// fold step, 11 and 22 kept only as the unreduced total, the reading texts),
// never taken from the core's own tables.

#include "core/numerology.h"

#include <QByteArray>
#include <QTest>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), std::size_t(bytes.size()));
}

QByteArray Bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

QByteArray Repeat(char letter, int count)
{
    return QByteArray(count, letter);
}

// The rules written out a second time, on decimal text: a fold takes the
// first and the last character of the value's decimal text; the reduction
// sums every digit and folds twice; 11 and 22 survive only as the total.
qint64 RuleFold(qint64 value)
{
    const std::string digits = std::to_string(value);
    if (digits.size() < 2)
        return value;
    return (digits.front() - '0') + (digits.back() - '0');
}

qint64 RuleReduce(qint64 total)
{
    if (total == 11 || total == 22)
        return total;
    qint64 sum = 0;
    for (const char digit : std::to_string(total))
        sum += digit - '0';
    return RuleFold(RuleFold(sum));
}

// The letter table as the program's users know it: one group per value.
int RuleLetterValue(unsigned char c)
{
    static const char *const groups[] = {"AJS", "BKT", "CLU", "DMV", "ENW", "FOX", "GPY", "HQZ", "IR"};
    for (int value = 1; value <= 9; ++value) {
        for (const char *letter = groups[value - 1]; *letter; ++letter) {
            if (static_cast<unsigned char>(*letter) == c)
                return value;
        }
    }
    return 0;
}

const QByteArray kCrLf = "\r\n";

const QByteArray kHeaderPrefix = "Your Vestral Number is: ";

const QByteArray kIntroduction =
    "The Vestral Number reveals your particular way of thinking. This number describes your logical ability and "
    "the lays a map of the way your mind works.";

QByteArray ExpectedReading(int number)
{
    switch (number) {
    case 1:
        return "You do not copy ideas but are an innovative thinker. You do not listen to others ideas. You view "
               "things from a different point of view that doesn't match that of others. You think to the point "
               "and don't accommodate for a contingency plan. You do not like others pointing out your mistakes. "
               "You fight till the end and do not give up.";
    case 2:
        return "You are a very careful thinker, finding solutions to problems that best suit everyone. You prefer "
               "to interact with others, thinking and creating together before coming to a final decision. You "
               "may be a dreamer but have strong intuitive powers. Others may easily influence you.";
    case 3:
        return "You have a creative nature. You are supposed to be a deep thinker. You believe in your intuition "
               "than think logically. You are very emotional and take things to heart very easily. You come with "
               "the best solutions but your mind is generally full of ten different ideas at the same time.";
    case 4:
        return "Different ideas wander in your mind. But you are a methodical thinker. You stick with what works, "
               "the tried and true. You have an organized and orderly way of thinking and very practical. You are "
               "good at planning and organizing. But sometimes may be a bit too rigid.";
    case 5:
        return "You are a spontaneous and unconventional thinker. You are always full of new and innovative ideas "
               "and ready to take risks needed to implement your thoughts. You are able to adapt your way of "
               "thinking according to the situation, changing with the times and circumstances. You have a very "
               "quick and able mind.";
    case 6:
        return "You often lose concentration, focusing solely on details and what needs to be done. You do not "
               "look at the bigger picture. You are a sensitive and emotional thinker. You are practical but do "
               "not give much thought to the secondary parts and just concentrate on the primary parts of any "
               "problem.";
    case 7:
        return "You got a deep analytical way of thinking.  Vague answers never satisfy you; you want to "
               "understand and know the situation completely.  You are good at analyzing situations and finding "
               "the correct answers. You are a perfectionist. You have great grasping power and analytical "
               "approach that will take you towards success.";
    case 8:
        return "You have a quick mind always look for big picture. You avoid irrelevant details and leave those "
               "matters for others to tackle. You understand things quickly and easily, often becoming frustrated "
               "with those who cannot see what you see. You may be impatient an irrational at times but take care "
               "of yourself very well. You are a visionary and full of ideas.";
    case 9:
        return "You want this world to be a place where equality and peace go hand in hand. You are full of "
               "compassion and understanding. You are more spiritual than rational. Your intuition is very strong. "
               "You have clear idea of the big picture and understand how everything fits in.";
    case 11:
        return "You are creative, innovative and will shine in which field you wish get into. brightly. You can "
               "express yourself and share your thoughts with others, combining teamwork and excellent ideas. You "
               "may have no idea about your dynamic nature. You are spiritually inclined but may not realize it "
               "that easily.";
    case 22:
        return "You combine the methodology of the Number Four with the dreams of the Number Two. You are a "
               "dreamer and thinker. You can look at the big picture as well the details. You can not only dream "
               "big but also work hard to lay the foundation for your ideas. You are highly intuitive and may get "
               "premonitions.";
    default:
        return {};
    }
}

} // namespace

class TestNumerology : public QObject
{
    Q_OBJECT

private slots:
    void computation_data();
    void computation();
    void letterTable();
    void dayTexts_data();
    void dayTexts();
    void reduceNumber_data();
    void reduceNumber();
    void reduceNumberMatchesRulesUpTo32767();
    void wideSums_data();
    void wideSums();
    void readings_data();
    void readings();
    void readingQuirks();
    void resultText_data();
    void resultText();
    void resultTextPieces_data();
    void resultTextPieces();
};

// Worked examples first, then case, non-letters, non-ASCII text and the
// totals that show where 11 and 22 survive.
void TestNumerology::computation_data()
{
    QTest::addColumn<QByteArray>("firstName");
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<qint64>("nameNumber");
    QTest::addColumn<qint64>("dayNumber");
    QTest::addColumn<int>("result");

    QTest::newRow("JOHN 15 gives 8") << QByteArray("JOHN") << QByteArray("15") << qint64(20) << qint64(6) << 8;
    QTest::newRow("ANNA 29 gives 5") << QByteArray("ANNA") << QByteArray("29") << qint64(12) << qint64(2) << 5;
    QTest::newRow("MARY 7 gives 1") << QByteArray("MARY") << QByteArray("7") << qint64(21) << qint64(7) << 1;
    QTest::newRow("AB 8 keeps 11") << QByteArray("AB") << QByteArray("8") << qint64(3) << qint64(8) << 11;
    QTest::newRow("SARAH 2 keeps 22") << QByteArray("SARAH") << QByteArray("2") << qint64(20) << qint64(2) << 22;
    QTest::newRow("ED 10 gives 1") << QByteArray("ED") << QByteArray("10") << qint64(9) << qint64(1) << 1;
    QTest::newRow("MARIE-CLAIRE 28 gives 5")
        << QByteArray("MARIE-CLAIRE") << QByteArray("28") << qint64(58) << qint64(1) << 5;
    QTest::newRow("John 15 counts only the J") << QByteArray("John") << QByteArray("15") << qint64(1) << qint64(6) << 7;
    QTest::newRow("123 19 has no letters") << QByteArray("123") << QByteArray("19") << qint64(0) << qint64(1) << 1;

    QTest::newRow("john lower case is worth 0") << QByteArray("john") << QByteArray("15") << qint64(0) << qint64(6) << 6;
    QTest::newRow("MARIECLAIRE same as with hyphen")
        << QByteArray("MARIECLAIRE") << QByteArray("28") << qint64(58) << qint64(1) << 5;
    QTest::newRow("apostrophe, blank, digits, tab ignored")
        << QByteArray("O'NEIL 2\tX") << QByteArray("3") << qint64(6 + 5 + 5 + 9 + 3 + 6) << qint64(3) << 1;
    QTest::newRow("letters next to the table ignored")
        << QByteArray("@[`{AZ") << QByteArray("1") << qint64(1 + 8) << qint64(1) << 1;
    QTest::newRow("embedded NUL does not end the name")
        << QByteArray("A\0B", 3) << QByteArray("1") << qint64(3) << qint64(1) << 4;
    QTest::newRow("UTF-8 e acute is worth 0")
        << QByteArray("JOS\xc3\x89") << QByteArray("1") << qint64(1 + 6 + 1) << qint64(1) << 9;
    QTest::newRow("UTF-8 sharp s is worth 0")
        << QByteArray("STRA\xc3\x9f" "E") << QByteArray("1") << qint64(1 + 2 + 9 + 1 + 5) << qint64(1) << 1;
    QTest::newRow("emoji only is worth 0")
        << QByteArray("\xf0\x9f\x98\x80") << QByteArray("5") << qint64(0) << qint64(5) << 5;
    QTest::newRow("emoji between capitals")
        << QByteArray("A\xf0\x9f\x98\x80" "B") << QByteArray("8") << qint64(3) << qint64(8) << 11;
    QTest::newRow("empty name gives the day number alone")
        << QByteArray("") << QByteArray("31") << qint64(0) << qint64(4) << 4;

    QTest::newRow("total 11 kept") << QByteArray("I") << QByteArray("2") << qint64(9) << qint64(2) << 11;
    QTest::newRow("total 22 kept") << QByteArray("IIA") << QByteArray("3") << qint64(19) << qint64(3) << 22;
    QTest::newRow("total 29 gives 2 not 11") << QByteArray("IIR") << QByteArray("2") << qint64(27) << qint64(2) << 2;
    QTest::newRow("total 38 gives 2 not 11") << QByteArray("IIII") << QByteArray("2") << qint64(36) << qint64(2) << 2;
    QTest::newRow("total 47 gives 2 not 11") << QByteArray("IIIII") << QByteArray("2") << qint64(45) << qint64(2) << 2;
    QTest::newRow("name number 11 is not the total")
        << QByteArray("IB") << QByteArray("29") << qint64(11) << qint64(2) << 4;
}

void TestNumerology::computation()
{
    QFETCH(QByteArray, firstName);
    QFETCH(QByteArray, day);
    QFETCH(qint64, nameNumber);
    QFETCH(qint64, dayNumber);
    QFETCH(int, result);

    QCOMPARE(qint64(core::GetNameNumber(View(firstName))), nameNumber);
    QCOMPARE(qint64(core::GetBirthDayNumber(View(day))), dayNumber);
    QCOMPARE(qint64(core::ReduceNumber(nameNumber + dayNumber)), qint64(result));
    QCOMPARE(core::GetVestralNumber(View(firstName), View(day)), result);
}

// Every byte value against the letter table: only the 26 capitals count.
void TestNumerology::letterTable()
{
    for (int code = 0; code < 256; ++code) {
        const unsigned char c = static_cast<unsigned char>(code);
        const char ch = static_cast<char>(c);
        const int expected = RuleLetterValue(c);
        QVERIFY2(core::LetterValue(c) == expected, qPrintable(QStringLiteral("LetterValue of byte %1").arg(code)));
        QVERIFY2(core::GetNameNumber(std::string_view(&ch, 1)) == expected,
                 qPrintable(QStringLiteral("GetNameNumber of byte %1").arg(code)));
    }
    QCOMPARE(qint64(core::GetNameNumber("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), qint64(3 * 45 - 9));
    QCOMPARE(qint64(core::GetNameNumber("abcdefghijklmnopqrstuvwxyz")), qint64(0));
}

// The 31 texts the day list offers, then texts it never offers: any
// character but a decimal digit counts as 0.
void TestNumerology::dayTexts_data()
{
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<qint64>("dayNumber");

    // 1-9 give themselves; 10-18 give 1-9; 19 gives 1; 20-27 give 2-9;
    // 28 gives 1; 29 gives 2; 30 gives 3; 31 gives 4.
    const int dayNumbers[31] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7,
                                8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
    for (int day = 1; day <= 31; ++day) {
        const QByteArray text = QByteArray::number(day);
        QTest::newRow(("day " + text).constData()) << text << qint64(dayNumbers[day - 1]);
    }

    QTest::newRow("empty day text") << QByteArray("") << qint64(0);
    QTest::newRow("letters only") << QByteArray("xy") << qint64(0);
    QTest::newRow("letters between digits") << QByteArray("1a5") << qint64(6);
    QTest::newRow("leading zero") << QByteArray("07") << qint64(7);
    QTest::newRow("zeros only") << QByteArray("000") << qint64(0);
    QTest::newRow("sign and blank") << QByteArray("- 5") << qint64(5);
    QTest::newRow("tab kept but worth 0") << QByteArray("2\t9") << qint64(2);
    QTest::newRow("UTF-8 Arabic-Indic three") << QByteArray("\xd9\xa3") << qint64(0);
    QTest::newRow("fullwidth digit one") << QByteArray("\xef\xbc\x91") << qint64(0);
    QTest::newRow("three digits fold first and last") << QByteArray("999") << qint64(9);
    QTest::newRow("twenty nines") << Repeat('9', 20) << qint64(1);
    QTest::newRow("a million nines") << Repeat('9', 1000000) << qint64(9);
}

void TestNumerology::dayTexts()
{
    QFETCH(QByteArray, day);
    QFETCH(qint64, dayNumber);

    QCOMPARE(qint64(core::GetBirthDayNumber(View(day))), dayNumber);
    // An empty first name leaves the day number, reduced, as the result.
    QCOMPARE(core::GetVestralNumber("", View(day)), int(RuleReduce(dayNumber)));
}

void TestNumerology::reduceNumber_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("reduced");

    QTest::newRow("0 stays 0") << qint64(0) << qint64(0);
    QTest::newRow("1") << qint64(1) << qint64(1);
    QTest::newRow("9") << qint64(9) << qint64(9);
    QTest::newRow("10") << qint64(10) << qint64(1);
    QTest::newRow("11 kept") << qint64(11) << qint64(11);
    QTest::newRow("19 folds twice") << qint64(19) << qint64(1);
    QTest::newRow("22 kept") << qint64(22) << qint64(22);
    QTest::newRow("29 not 11") << qint64(29) << qint64(2);
    QTest::newRow("38 not 11") << qint64(38) << qint64(2);
    QTest::newRow("99") << qint64(99) << qint64(9);
    QTest::newRow("110 sums digits, not 11") << qint64(110) << qint64(2);
    QTest::newRow("220 sums digits, not 22") << qint64(220) << qint64(4);
    QTest::newRow("1001") << qint64(1001) << qint64(2);
    QTest::newRow("9992 sums to 29") << qint64(9992) << qint64(2);
    QTest::newRow("32766") << qint64(32766) << qint64(6);
    QTest::newRow("32767") << qint64(32767) << qint64(7);
    QTest::newRow("32768 past 16 bits") << qint64(32768) << qint64(8);
    QTest::newRow("65537 past 16 bits unsigned") << qint64(65537) << qint64(8);
    QTest::newRow("2147483648 past 32 bits") << qint64(2147483648LL) << qint64(2);
    QTest::newRow("largest 64-bit value") << std::numeric_limits<qint64>::max() << qint64(7);
}

void TestNumerology::reduceNumber()
{
    QFETCH(qint64, total);
    QFETCH(qint64, reduced);

    QCOMPARE(qint64(core::ReduceNumber(total)), reduced);
    QCOMPARE(RuleReduce(total), reduced);
}

// Every total the classic 16-bit arithmetic can hold gives one of the eleven
// numbers, and exactly the number the rules give.
void TestNumerology::reduceNumberMatchesRulesUpTo32767()
{
    for (qint64 total = 1; total <= 32767; ++total) {
        const qint64 reduced = core::ReduceNumber(total);
        const bool allowed = (reduced >= 1 && reduced <= 9) || reduced == 11 || reduced == 22;
        if (!allowed || reduced != RuleReduce(total)) {
            QFAIL(qPrintable(QStringLiteral("total %1 reduced to %2, the rules give %3")
                                 .arg(total)
                                 .arg(reduced)
                                 .arg(RuleReduce(total))));
        }
    }
}

// Names at and past the 16-bit limit, built from letters: the sums are
// 64-bit, so nothing overflows or wraps and the result is the reduction of
// the true total.
void TestNumerology::wideSums_data()
{
    QTest::addColumn<QByteArray>("firstName");
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<qint64>("nameNumber");
    QTest::addColumn<int>("result");

    const QByteArray i3640 = Repeat('I', 3640); // 32760
    QTest::newRow("name 32766, total 32767") << i3640 + "F" << QByteArray("1") << qint64(32766) << 7;
    QTest::newRow("name 32767, day text empty") << i3640 + "G" << QByteArray("") << qint64(32767) << 7;
    QTest::newRow("name 32767, total 32768") << i3640 + "G" << QByteArray("1") << qint64(32767) << 8;
    QTest::newRow("name 32768, total 32769") << i3640 + "H" << QByteArray("1") << qint64(32768) << 9;
    QTest::newRow("name 32767 among lower case")
        << "jk" + i3640 + "Gzz" << QByteArray("31") << qint64(32767) << 2;
    // Wrapped to 16 bits this total would be 1 and give 1.
    QTest::newRow("name 65536, total 65537 not wrapped")
        << Repeat('I', 7281) + "G" << QByteArray("1") << qint64(65536) << 8;
    QTest::newRow("100000 capitals Z") << Repeat('Z', 100000) << QByteArray("15") << qint64(800000) << 5;
    QTest::newRow("100000 letters, half lower case")
        << QByteArray("Ab").repeated(50000) << QByteArray("1") << qint64(50000) << 6;
}

void TestNumerology::wideSums()
{
    QFETCH(QByteArray, firstName);
    QFETCH(QByteArray, day);
    QFETCH(qint64, nameNumber);
    QFETCH(int, result);

    // The name number counted here letter by letter, independently of the core.
    qint64 counted = 0;
    for (const char ch : firstName)
        counted += RuleLetterValue(static_cast<unsigned char>(ch));
    QCOMPARE(counted, nameNumber);

    const qint64 total = nameNumber + core::GetBirthDayNumber(View(day));
    QCOMPARE(qint64(core::GetNameNumber(View(firstName))), nameNumber);
    QCOMPARE(RuleReduce(total), qint64(result));
    QCOMPARE(core::GetVestralNumber(View(firstName), View(day)), result);
}

void TestNumerology::readings_data()
{
    QTest::addColumn<int>("number");

    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22})
        QTest::newRow(qPrintable(QStringLiteral("reading %1").arg(number))) << number;
    for (const int number : {0, 10, 12, 21, 23, 33, 100, -1, -11})
        QTest::newRow(qPrintable(QStringLiteral("no reading for %1").arg(number))) << number;
}

void TestNumerology::readings()
{
    QFETCH(int, number);

    QCOMPARE(Bytes(core::GetReading(number)), ExpectedReading(number));
}

void TestNumerology::readingQuirks()
{
    const QByteArray seven = Bytes(core::GetReading(7));
    QCOMPARE(seven.count("  "), 2);
    QVERIFY(seven.contains("thinking.  Vague"));
    QVERIFY(seven.contains("completely.  You"));
    QVERIFY(Bytes(core::GetReading(11)).contains("wish get into. brightly. You"));
    // 11 and 22 have readings of their own, not those of 2 and 4.
    QVERIFY(core::GetReading(11) != core::GetReading(2));
    QVERIFY(core::GetReading(22) != core::GetReading(4));
}

void TestNumerology::resultText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray intro = kIntroduction + kCrLf + kCrLf;
    const QByteArray closing = kCrLf + kCrLf;

    QTest::newRow("8") << 8
                       << kHeaderPrefix + "8" + kCrLf + kCrLf + intro + ExpectedReading(8) + kCrLf + kCrLf + closing;
    QTest::newRow("11") << 11
                        << kHeaderPrefix + "11" + kCrLf + kCrLf + intro + ExpectedReading(11) + kCrLf + kCrLf
                               + closing;
    QTest::newRow("22") << 22
                        << kHeaderPrefix + "22" + kCrLf + kCrLf + intro + ExpectedReading(22) + kCrLf + kCrLf
                               + closing;
    // 10 has no reading: the closing line breaks follow the blank line.
    QTest::newRow("10 without reading") << 10 << kHeaderPrefix + "10" + kCrLf + kCrLf + intro + kCrLf + kCrLf + closing;

    // The same texts spelled out in full once, so a fault shared by the
    // pieces above cannot hide.
    QTest::newRow("10 spelled out")
        << 10
        << QByteArray("Your Vestral Number is: 10\r\n\r\nThe Vestral Number reveals your particular way of thinking. "
                      "This number describes your logical ability and the lays a map of the way your mind "
                      "works.\r\n\r\n\r\n\r\n\r\n\r\n");
}

void TestNumerology::resultText()
{
    QFETCH(int, number);
    QFETCH(QByteArray, expected);

    const QByteArray text = Bytes(core::BuildResultText(number));
    QCOMPARE(text, expected);
}

void TestNumerology::resultTextPieces_data()
{
    QTest::addColumn<int>("number");

    for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 0, 10})
        QTest::newRow(qPrintable(QStringLiteral("pieces of %1").arg(number))) << number;
}

// The four pieces are inserted one after another into the result window:
// header, introduction, reading, closing, each with its own line breaks.
void TestNumerology::resultTextPieces()
{
    QFETCH(int, number);

    const std::array<std::string, 4> pieces = core::ResultTextPieces(number);
    QCOMPARE(Bytes(pieces[0]), kHeaderPrefix + QByteArray::number(number) + kCrLf + kCrLf);
    QCOMPARE(Bytes(pieces[1]), kIntroduction + kCrLf + kCrLf);
    QCOMPARE(Bytes(pieces[2]), ExpectedReading(number) + kCrLf + kCrLf);
    QCOMPARE(Bytes(pieces[3]), kCrLf + kCrLf);
    QCOMPARE(Bytes(pieces[0] + pieces[1] + pieces[2] + pieces[3]), Bytes(core::BuildResultText(number)));
}

QTEST_APPLESS_MAIN(TestNumerology)
#include "tst_numerology.moc"
