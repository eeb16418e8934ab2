// The program icon as windows hand it to the window system: its pixels are
// decoded from the PNG files when the program is built, and must stay the
// pictures those files hold. And the link labels' click guard, driven by
// mouse gestures across two windows.
#include "services/look.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <map>
#include <memory>

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void windowIconHoldsTheSmallSizes();
    void windowIconMatchesItsPngFile_data();
    void windowIconMatchesItsPngFile();
    void linkClicksByGesture_data();
    void linkClicksByGesture();
};

void TestLook::windowIconHoldsTheSmallSizes()
{
    QCOMPARE(Look::ProgramIcon().availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

void TestLook::windowIconMatchesItsPngFile_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48})
        QTest::addRow("%d pixels", size) << size;
}

void TestLook::windowIconMatchesItsPngFile()
{
    QFETCH(int, size);
    const QImage fromFile(QStringLiteral(":/orv/icons/%1.png").arg(size));
    QCOMPARE(fromFile.size(), QSize(size, size));

    const QImage embedded = Look::ProgramIcon().pixmap(QSize(size, size)).toImage();
    QCOMPARE(embedded.size(), QSize(size, size));
    // Compared as a pixmap made from the file would hold it, pixel by pixel:
    // the file's gamma tag, which no window system reads from an icon, is
    // not carried over.
    const QImage expected = QPixmap::fromImage(fromFile).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage actual = embedded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, the file has %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestLook::linkClicksByGesture_data()
{
    // Two windows of the program at different places on the screen, each
    // with one link: "A" at (100, 100), its link over (120, 120)-(319, 159);
    // "B" at (150, 130), lying over A's link as the about box may lie over a
    // banner. A step names a window and a point on the screen:
    //   press, dclick (the press Qt sends as a double click), release;
    //   enter (the mouse comes into the window), move (without a button);
    //   hide, show, destroy a window; wait past the double-click time.
    // positions says how the windows report where the mouse is: "screen"
    // (one origin for all windows, as on X11) or "window" (each window's own
    // origin, as on Wayland). pages lists the links that reported a click.
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pages");

    const QStringList click{"press A 170 140", "release A 170 140"};
    const QStringList doubleClick{"press A 170 140", "release A 170 140", "dclick A 171 141", "release A 171 141"};

    QTest::newRow("one click") << "screen" << click << QStringList{"A"};
    QTest::newRow("double click opens one page") << "screen" << doubleClick << QStringList{"A"};
    QTest::newRow("double click, window positions") << "window" << doubleClick << QStringList{"A"};
    QTest::newRow("triple click opens one page")
        << "screen" << (doubleClick + QStringList{"press A 171 140", "release A 171 140"}) << QStringList{"A"};
    QTest::newRow("two clicks past the double-click time")
        << "screen" << (click + QStringList{"wait"} + click) << QStringList{"A", "A"};
    QTest::newRow("two quick clicks far apart")
        << "screen" << QStringList{"press A 130 130", "release A 130 130", "press A 300 150", "release A 300 150"}
        << QStringList{"A", "A"};

    const QStringList closedFirst{"press B 170 140", "release B 170 140", "hide B"};
    QTest::newRow("double click begun in a window hidden since, screen positions")
        << "screen" << (closedFirst + click) << QStringList{};
    QTest::newRow("double click begun in a window hidden since, window positions")
        << "window" << (closedFirst + click) << QStringList{};
    QTest::newRow("triple click begun in a window hidden since, window positions")
        << "window" << (closedFirst + doubleClick) << QStringList{};
    QTest::newRow("double click begun in a window destroyed since, window positions")
        << "window" << QStringList{"press B 170 140", "release B 170 140", "destroy B", "press A 170 140",
                                   "release A 170 140"}
        << QStringList{};
    QTest::newRow("double click begun in a window hidden since, entering at the spot, window positions")
        << "window" << (closedFirst + QStringList{"enter A 170 140"} + click) << QStringList{};
    const QStringList movedAway{"enter A 170 140", "move A 300 150", "press A 300 150", "release A 300 150"};
    QTest::newRow("quick click elsewhere after a window closed, screen positions")
        << "screen" << (closedFirst + movedAway) << QStringList{"A"};
    QTest::newRow("quick click elsewhere after a window closed, window positions")
        << "window" << (closedFirst + movedAway) << QStringList{"A"};
    QTest::newRow("click in a window hidden since, then past the double-click time")
        << "window" << (closedFirst + QStringList{"wait"} + click) << QStringList{"A"};
    QTest::newRow("click in another window still shown, far from the link")
        << "screen" << QStringList{"press B 400 300", "release B 400 300", "press A 125 125", "release A 125 125"}
        << QStringList{"A"};

    QTest::newRow("press, window hidden and shown, release")
        << "screen" << QStringList{"press A 170 140", "hide A", "show A", "release A 170 140"} << QStringList{};
    QTest::newRow("press, window hidden and shown, release, then a click")
        << "screen" << (QStringList{"press A 170 140", "hide A", "show A", "release A 170 140", "wait"} + click)
        << QStringList{"A"};
}

// Each step is one event as the window system hands it to the program.
void TestLook::linkClicksByGesture()
{
    QFETCH(QString, positions);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pages);

    std::map<QString, std::unique_ptr<QWidget>> windows;
    QStringList opened;
    const auto makeWindow = [&](const QString &name, const QRect &geometry) {
        auto window = std::make_unique<QWidget>();
        window->setGeometry(geometry);
        auto *link = new Look::LinkLabel(QStringLiteral("link ") + name, window.get());
        link->setGeometry(20, 20, 200, 40);
        connect(link, &Look::LinkLabel::clicked, window.get(), [&opened, name] { opened.append(name); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        windows[name] = std::move(window);
    };
    makeWindow(QStringLiteral("A"), QRect(100, 100, 400, 300));
    makeWindow(QStringLiteral("B"), QRect(150, 130, 300, 200));
    QCOMPARE(windows.at(QStringLiteral("A"))->mapToGlobal(QPoint(0, 0)), QPoint(100, 100));
    const auto pastDoubleClick = [] { QTest::qWait(QApplication::doubleClickInterval() + 50); };
    pastDoubleClick(); // the links were just shown

    for (const QString &step : steps) {
        const QStringList word = step.split(u' ');
        if (word.first() == QLatin1String("wait")) {
            pastDoubleClick();
            continue;
        }
        QWidget *window = windows.at(word.at(1)).get();
        if (word.first() == QLatin1String("hide")) {
            window->hide();
        } else if (word.first() == QLatin1String("show")) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        } else if (word.first() == QLatin1String("destroy")) {
            windows.at(word.at(1)).reset();
        } else if (word.first() == QLatin1String("enter") || word.first() == QLatin1String("move")) {
            // The window system tells the window itself.
            const QPoint onScreen(word.at(2).toInt(), word.at(3).toInt());
            const QPoint inWindow = window->mapFromGlobal(onScreen);
            const QPointF reported = positions == QLatin1String("window") ? QPointF(inWindow) : QPointF(onScreen);
            if (word.first() == QLatin1String("enter")) {
                QEnterEvent event(inWindow, inWindow, reported);
                QApplication::sendEvent(window->windowHandle(), &event);
            } else {
                QMouseEvent event(QEvent::MouseMove, inWindow, inWindow, reported, Qt::NoButton, Qt::NoButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(window->windowHandle(), &event);
            }
        } else {
            const QPoint onScreen(word.at(2).toInt(), word.at(3).toInt());
            const QPoint inWindow = window->mapFromGlobal(onScreen);
            QWidget *receiver = window->childAt(inWindow) ? window->childAt(inWindow) : window;
            const QPointF reported = positions == QLatin1String("window") ? QPointF(inWindow) : QPointF(onScreen);
            const bool release = word.first() == QLatin1String("release");
            const QEvent::Type type = release ? QEvent::MouseButtonRelease
                : word.first() == QLatin1String("dclick") ? QEvent::MouseButtonDblClick
                                                           : QEvent::MouseButtonPress;
            QMouseEvent event(type, receiver->mapFrom(window, inWindow), inWindow, reported, Qt::LeftButton,
                              release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(receiver, &event);
        }
    }
    QCOMPARE(opened, pages);
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
