// Memory over many readings: Next and Back, one reading after another, in
// one input window, as a user looking up a whole family would. Prints the
// resident memory after 10 readings and after 1,000, and fails when the
// second exceeds the first by more than the allowance (1 MiB unless given):
// each result window must leave nothing behind once closed, the images the
// style draws its controls from included.
//
//   bench_readings [readings=1000] [allowance KiB=1024]
#include "services/look.h"
#include "services/messagebox.h"
#include "windows/input/frmmain.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

long ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

QWidget *ResultWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmVestralNo") && top->isVisible())
            return top;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    // No settings of the user's are read or written, and the update
    // reminder's question is answered No.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    Look::InstallProgramStyle();
    MsgBox::SetHandler([](const MsgBox::Record &) { return MsgBox::Answer::No; });

    const int readings = argc > 1 ? atoi(argv[1]) : 1000;
    const long allowanceKiB = argc > 2 ? atol(argv[2]) : 1024;

    auto *input = new frmMain;
    input->show();
    input->findChild<QLineEdit *>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("JOHN"));
    input->findChild<QLineEdit *>(QStringLiteral("txtLastName"))->setText(QStringLiteral("SMITH"));
    auto *day = input->findChild<QComboBox *>(QStringLiteral("cboDate"));
    auto *next = input->findChild<QPushButton *>(QStringLiteral("cmdNext"));

    long afterTen = -1;
    for (int reading = 1; reading <= readings; ++reading) {
        day->setCurrentIndex(reading % day->count());
        next->click();
        QWidget *result = ResultWindow();
        if (!result) {
            std::fprintf(stderr, "reading %d: no result window\n", reading);
            return 1;
        }
        // Drawn as on a screen, so the style makes its images.
        result->grab();
        result->findChild<QPushButton *>(QStringLiteral("cmdback"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        input->grab();
        if (reading == 10)
            afterTen = ResidentKiB();
    }
    const long afterAll = ResidentKiB();
    std::printf("resident memory after 10 readings: %ld KiB\n", afterTen);
    std::printf("resident memory after %d readings: %ld KiB\n", readings, afterAll);
    std::printf("growth: %ld KiB (allowed: %ld KiB)\n", afterAll - afterTen, allowanceKiB);
    if (afterTen < 0 || afterAll < 0)
        return 1;
    return afterAll - afterTen <= allowanceKiB ? 0 : 1;
}
