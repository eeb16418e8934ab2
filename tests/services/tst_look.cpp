// The program icon as windows hand it to the window system: its pixels are
// decoded from the PNG files when the program is built, and must stay the
// pictures those files hold.
#include "services/look.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void windowIconHoldsTheSmallSizes();
    void windowIconMatchesItsPngFile_data();
    void windowIconMatchesItsPngFile();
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

QTEST_MAIN(TestLook)
#include "tst_look.moc"
