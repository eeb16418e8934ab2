// Every designed window drawn on a light, a dark and a high-contrast desktop:
// each visible text must stand out from what is really drawn behind it, and
// look the same on every desktop, since the design fixes its colours.
//
// A text's pixels are found by drawing its window twice, once with the text
// taken away: the pixels that change are the text's, the second drawing
// holds what lies behind them.
#include "app/frmexitscreen.h"
#include "designedwindows.h"
#include "services/clock.h"
#include "services/lifecycle.h"
#include "services/look.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette p(QColor(220, 220, 220), QColor(53, 53, 53), QColor(90, 90, 90), QColor(35, 35, 35),
               QColor(60, 60, 60), QColor(230, 230, 230), Qt::white, QColor(30, 30, 30), QColor(45, 45, 45));
    p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

QPalette HighContrastPalette()
{
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::yellow, Qt::black, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// A visible text of a window, with a way to take it away and put it back.
struct ShownText {
    QString name;
    QWidget *widget;
    std::function<void(bool shown)> show;
    // Where the text lies in the widget; the whole widget when empty.
    QRect strip = {};
};

QList<ShownText> TextsOf(QWidget *window)
{
    QList<ShownText> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->visibleRegion().isEmpty())
            continue;
        const QString name = w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
            const QString text = label->text();
            texts.append({name, w, [label, text](bool shown) { label->setText(shown ? text : QString()); }});
        } else if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty()) {
            const QString text = button->text();
            texts.append({name, w, [button, text](bool shown) { button->setText(shown ? text : QString()); }});
        } else if (auto *frame = qobject_cast<QGroupBox *>(w); frame && !frame->title().isEmpty()) {
            // Without its caption a frame draws its border line where the
            // caption was: the caption is drawn in its own background
            // instead, and only the caption's strip is looked at.
            const QPalette own = frame->palette();
            QPalette hidden = own;
            hidden.setColor(QPalette::WindowText, own.color(QPalette::Window));
            const QRect strip(0, 0, frame->width(), QFontMetrics(frame->font()).height() + 2);
            texts.append({name, w,
                          [frame, own, hidden](bool shown) { frame->setPalette(shown ? own : hidden); }, strip});
        } else if (auto *box = qobject_cast<QLineEdit *>(w); box && !box->text().isEmpty()) {
            const QString text = box->text();
            texts.append({name, w, [box, text](bool shown) { box->setText(shown ? text : QString()); }});
        } else if (auto *list = qobject_cast<QComboBox *>(w); list && !list->currentText().isEmpty()) {
            const int index = list->currentIndex();
            const QString text = list->currentText();
            texts.append({name, w, [list, index, text](bool shown) {
                              list->setItemText(index, shown ? text : QString());
                          }});
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(w); edit && !edit->toPlainText().isEmpty()) {
            const QString text = edit->toPlainText();
            texts.append({name, w, [edit, text](bool shown) { edit->setPlainText(shown ? text : QString()); }});
        }
    }
    return texts;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsStandOut_data();
    void textsStandOut();

private:
    // The part of the window the design draws: the input window's menu bar
    // follows the desktop.
    static QWidget *DesignedArea(QWidget *window);

    std::unique_ptr<IsolatedUserFolders> m_folders;
    std::unique_ptr<MessageBoxScript> m_boxes;
    std::unique_ptr<UrlRecorder> m_urls;
    QPalette m_desktop;
};

void TestContrast::initTestCase()
{
    Look::InstallProgramStyle();
    m_desktop = QApplication::palette();
    // A steady text cursor: both drawings show it.
    QApplication::setCursorFlashTime(0);
}

void TestContrast::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_boxes = std::make_unique<MessageBoxScript>();
    m_urls = std::make_unique<UrlRecorder>();
    Clock::SetToday(QDate(2026, 12, 12));
    ExitScreenHook::Install(&ShowExitScreen, &HideExitScreen);
}

void TestContrast::cleanup()
{
    ExitScreenHook::Install({}, {});
    DestroyAllWindows();
    QApplication::setPalette(m_desktop);
    m_urls.reset();
    m_boxes.reset();
    m_folders.reset();
    Clock::SetToday(std::nullopt);
}

QWidget *TestContrast::DesignedArea(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

void TestContrast::textsStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("appeal");
    QTest::newRow("input window") << "input" << 0;
    QTest::newRow("result window") << "result" << 0;
    QTest::newRow("about box") << "about" << 0;
    for (int appeal = 0; appeal < 4; ++appeal)
        QTest::addRow("exit screen, appeal %d", appeal) << "exit" << appeal;
}

void TestContrast::textsStandOut()
{
    QFETCH(QString, window);
    QFETCH(int, appeal);

    // The design's white text on light blue measures 2.5:1; the design
    // fixes that pair, so it is held to its own contrast, not to 4.5:1.
    const double designedPair = Contrast(qRgb(255, 255, 255), Look::kLightBlue.rgb());

    const QList<std::pair<QString, QPalette>> desktops = {
        {QStringLiteral("light"), m_desktop},
        {QStringLiteral("dark"), DarkPalette()},
        {QStringLiteral("high contrast"), HighContrastPalette()},
    };
    QMap<QString, QImage> onLight;
    for (const auto &[desktop, palette] : desktops) {
        QApplication::setPalette(palette);
        QWidget *top = OpenDesignedWindow(window, appeal);
        QWidget *area = DesignedArea(top);
        const QList<ShownText> texts = TextsOf(area);
        QVERIFY(texts.size() >= 3);
        QList<std::pair<QString, QImage>> drawn;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const ShownText &text = texts.at(i);
            const QRect inWidget = text.strip.isEmpty() ? text.widget->rect() : text.strip;
            const QRect where(text.widget->mapTo(area, inWidget.topLeft()), inWidget.size());
            const QImage with = area->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
            text.show(false);
            const QImage without = area->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
            text.show(true);
            QCOMPARE(with.size(), without.size());

            double best = 1.0;
            QRgb ink = 0;
            QRgb behind = 0;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    const QRgb a = with.pixel(x, y);
                    const QRgb b = without.pixel(x, y);
                    if (a != b && Contrast(a, b) > best) {
                        best = Contrast(a, b);
                        ink = a;
                        behind = b;
                    }
                }
            }
            const QString what = QStringLiteral("%1 on the %2 desktop: %3 on %4, %5:1")
                                     .arg(text.name, desktop, QColor(ink).name(), QColor(behind).name())
                                     .arg(best, 0, 'f', 2);
            const QColor back(behind);
            const bool lightBluePair = ink == qRgb(255, 255, 255) && qAbs(back.red() - Look::kLightBlue.red()) <= 4
                && qAbs(back.green() - Look::kLightBlue.green()) <= 4
                && qAbs(back.blue() - Look::kLightBlue.blue()) <= 4;
            const double needed = lightBluePair ? designedPair - 0.01 : 4.5;
            QVERIFY2(best >= needed, qPrintable(what));

            drawn.append({text.name + QLatin1Char('/') + QString::number(i), with});
        }
        // Every text readable first, then the same as on the light desktop.
        for (const auto &[key, with] : drawn) {
            if (desktop == QLatin1String("light"))
                onLight.insert(key, with);
            else
                QVERIFY2(with == onLight.value(key),
                         qPrintable(key.section(QLatin1Char('/'), 0, 0) + QStringLiteral(" looks different on the ")
                                    + desktop + " desktop"));
        }
        // Not only the texts: the whole window is the design's.
        const QImage whole = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (desktop == QLatin1String("light"))
            onLight.insert(QString(), whole);
        else
            QVERIFY2(whole == onLight.value(QString()),
                     qPrintable(QStringLiteral("the window looks different on the ") + desktop + " desktop"));
        DestroyAllWindows();
    }
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
