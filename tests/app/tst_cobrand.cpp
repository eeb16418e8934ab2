// The random choice of the input window's bottom banner text.
#include "app/cobrand.h"
#include "services/clock.h"
#include "services/random.h"
#include "support/testsupport.h"
#include "windows/input/frmmain.h"

#include <QTest>
#include <cmath>
#include <map>
#include <memory>

class TestCoBrand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void draw_data();
    void draw();
    void drawsFollowTheirShares();
    void randomizeBringsTheDrawnTextToTheFront();

private:
    // The label that a click on the middle of the bottom banner reaches.
    static QWidget *FrontLabel(const frmMain &window);

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
};

void TestCoBrand::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    Clock::SetToday(QDate(2026, 12, 12));
}

void TestCoBrand::cleanup()
{
    DestroyAllWindows();
    m_boxes.reset();
    m_folders.reset();
    Clock::SetToday(std::nullopt);
}

void TestCoBrand::draw_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");

    const float twelfth = 1.0f / 12.0f;
    QTest::newRow("0 gives 1") << 0.0f << 1;
    QTest::newRow("1/16 gives 1") << 0.0625f << 1;
    // r * 6 rounds to 0.5 in single precision: 1.5 goes to the even 2.
    QTest::newRow("nearest float to 1/12: x = 1.5, to 2") << twelfth << 2;
    // In double precision x would be 1.49999997 and round to 1; in single
    // precision it is 1.5 and rounds to the even 2.
    QTest::newRow("one step below 1/12: single precision gives 2")
        << std::nextafter(twelfth, 0.0f) << 2;
    QTest::newRow("one eighth: x = 1.75") << 0.125f << 2;
    QTest::newRow("a quarter: x = 2.5, to the even 2") << 0.25f << 2;
    QTest::newRow("x just below 3.5") << 0.41666f << 3;
    QTest::newRow("a half: x = 4") << 0.5f << 4;
    QTest::newRow("x just above 4.5") << 0.58334f << 5;
    QTest::newRow("three quarters: x = 5.5, to the even 6") << 0.75f << 6;
    QTest::newRow("x just below 6.5") << 0.91666f << 6;
    QTest::newRow("15/16: x = 6.625") << 0.9375f << 7;
    QTest::newRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 7;
}

void TestCoBrand::draw()
{
    QFETCH(float, r);
    QFETCH(int, expected);
    QCOMPARE(int(CoBrandDraw(r)), expected);
}

void TestCoBrand::drawsFollowTheirShares()
{
    // 1 and 7 take half a step of r each (1/12), 2 to 6 a whole step (1/6).
    Rnd::Seed(20261212u);
    constexpr int kDraws = 120000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[CoBrandDraw(Rnd::Next())];

    QCOMPARE(int(counts.size()), 7);
    for (const auto &[value, count] : counts) {
        QVERIFY2(value >= 1 && value <= 7, qPrintable(QString::number(value)));
        const double share = (value == 1 || value == 7) ? 1.0 / 12.0 : 1.0 / 6.0;
        const double expected = share * kDraws;
        // Over four standard deviations of a binomial count.
        const double tolerance = 4.0 * std::sqrt(kDraws * share * (1.0 - share));
        QVERIFY2(std::abs(count - expected) < tolerance,
                 qPrintable(QStringLiteral("%1 drawn %2 times, expected about %3").arg(value).arg(count).arg(expected)));
    }
}

QWidget *TestCoBrand::FrontLabel(const frmMain &window)
{
    QWidget *frame = window.banners().fraFullBrand;
    return frame->childAt(window.banners().lblCobrand->geometry().center());
}

void TestCoBrand::randomizeBringsTheDrawnTextToTheFront()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *coBrand = window.banners().lblCobrand;
    QWidget *fullBrand = window.banners().lblFullBrand;
    QCOMPARE(FrontLabel(window), coBrand);

    // Seeds are tried until every draw has been seen from both starting
    // positions, so each branch is checked against both labels.
    std::map<int, int> seen;
    for (quint32 seed = 1; seed < 5000 && seen.size() < 7; ++seed) {
        for (QWidget *startInFront : {coBrand, fullBrand}) {
            startInFront->raise();
            Rnd::Seed(seed);
            CoBrand_Randomize(&window);
            const int drawn = intCoBrandRandomNumber;
            ++seen[drawn];
            QWidget *expected = nullptr;
            if (drawn == 1 || drawn == 3 || drawn == 5)
                expected = coBrand;
            else if (drawn == 2 || drawn == 4 || drawn == 6)
                expected = fullBrand;
            else
                expected = startInFront; // 7 changes nothing
            QVERIFY2(FrontLabel(window) == expected,
                     qPrintable(QStringLiteral("draw %1 from seed %2").arg(drawn).arg(seed)));
        }
    }
    QCOMPARE(int(seen.size()), 7);
}

QTEST_MAIN(TestCoBrand)
#include "tst_cobrand.moc"
