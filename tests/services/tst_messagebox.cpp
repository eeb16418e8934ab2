// The real message box behind MsgBox::Show: what it puts on screen and what
// it returns. The box is modal, so a timer looks at it and presses a button.
#include "services/messagebox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// What the poller read off the box while it was still up; realBox compares these fields only after
// Show returns, because the box is gone by then.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    // Both stay 0 if the label is not found, and then the upper height check in realBox fails,
    // since 0 < 0 is false.
    int labelHeight = 0;
    int lineSpacing = 0;
};

// Maps a button back to its standard role so the test can compare plain names; any role other than
// Ok, Yes or No comes back as "other", which no expected list contains.
QString ButtonName(QMessageBox *box, QAbstractButton *button)
{
    switch (box->standardButton(button)) {
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    default:
        return QStringLiteral("other");
    }
}

// Waits for the modal box, notes what it shows, then presses `press`
// ("Escape" for the Escape key).
void AnswerNextBox(Seen *seen, QString press)
{
    // Created before Show is called, the timer fires every 10 ms from inside the modal box's own
    // event loop; it has no parent and deletes itself once it has acted.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, press] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Ticks that come before the box is visible, or while some other modal widget is active,
        // just wait for the next tick.
        if (!box || !box->isVisible())
            return;
        // Stopped before anything is pressed, so no later tick can act on the same box again while
        // it closes.
        poll->stop();
        poll->deleteLater();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen->buttons.append(ButtonName(box, button));
        // Sorted so the test does not depend on the order box->buttons() returns; the expected
        // lists are alphabetical, e.g. No before Yes.
        seen->buttons.sort();
        if (box->defaultButton())
            seen->defaultButton = ButtonName(box, box->defaultButton());
        // The label is looked up by the object name QMessageBox gives its text label; without it
        // both measurements stay 0.
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen->labelHeight = label->height();
            seen->lineSpacing = label->fontMetrics().lineSpacing();
        }
        // Escape is sent as a real key event so the box's own escape handling picks the answer;
        // the data expects that to come back as No.
        if (press == QStringLiteral("Escape")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Every button whose name matches is clicked; if none matches, the box stays open.
        for (QAbstractButton *button : box->buttons()) {
            if (ButtonName(box, button) == press)
                button->click();
        }
    });
    poll->start(10);
}

} // namespace

class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void realBox_data();
    void realBox();
};

// Each row gives Show its text, icon, buttons and default answer, names what the timer presses,
// and lists what should be on screen and what Show should return.
void tst_MessageBox::realBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<MsgBox::Icon>("icon");
    QTest::addColumn<MsgBox::Buttons>("buttons");
    QTest::addColumn<MsgBox::Answer>("defaultAnswer");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QStringList>("shownButtons");
    QTest::addColumn<MsgBox::Answer>("answer");

    // The prompt holds a bare carriage return while the shown form has a line feed in its place,
    // so these rows check that Show turns CR into a line break; the CR LF row checks the pair
    // becomes one line feed.
    const QString prompt =
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
    const QString shownPrompt =
        QStringLiteral("There maybe an update to this software available\nDo you want to check for an update?");
    const QStringList yesNo{QStringLiteral("No"), QStringLiteral("Yes")};
    const QStringList ok{QStringLiteral("Ok")};
    using A = MsgBox::Answer;

    QTest::newRow("reminder, Yes") << prompt << MsgBox::Icon::Information << MsgBox::Buttons::YesNo << A::Yes
                                   << QStringLiteral("Yes") << shownPrompt << yesNo << A::Yes;
    QTest::newRow("reminder, No") << prompt << MsgBox::Icon::Information << MsgBox::Buttons::YesNo << A::Yes
                                  << QStringLiteral("No") << shownPrompt << yesNo << A::No;
    QTest::newRow("reminder, Escape counts as No")
        << prompt << MsgBox::Icon::Information << MsgBox::Buttons::YesNo << A::Yes << QStringLiteral("Escape")
        << shownPrompt << yesNo << A::No;
    QTest::newRow("notice with CR LF") << QStringLiteral("first\r\nsecond") << MsgBox::Icon::Critical
                                       << MsgBox::Buttons::Ok << A::Ok << QStringLiteral("Ok")
                                       << QStringLiteral("first\nsecond") << ok << A::Ok;
    QTest::newRow("one-line notice") << QStringLiteral("Application is already running")
                                     << MsgBox::Icon::Information << MsgBox::Buttons::Ok << A::Ok
                                     << QStringLiteral("Ok") << QStringLiteral("Application is already running") << ok
                                     << A::Ok;
}

void tst_MessageBox::realBox()
{
    QFETCH(QString, text);
    QFETCH(MsgBox::Icon, icon);
    QFETCH(MsgBox::Buttons, buttons);
    QFETCH(MsgBox::Answer, defaultAnswer);
    QFETCH(QString, press);
    QFETCH(QString, shownText);
    QFETCH(QStringList, shownButtons);
    QFETCH(MsgBox::Answer, answer);

    Seen seen;
    AnswerNextBox(&seen, press);
    // Show blocks in the modal loop until the timer presses a button, so seen is filled in by the
    // time it returns.
    const MsgBox::Answer chosen = MsgBox::Show(text, icon, buttons, defaultAnswer);

    QCOMPARE(chosen, answer);
    QCOMPARE(seen.title, QStringLiteral("Orv Vestral Number"));
    QCOMPARE(seen.text, shownText);
    // Any icon other than Critical is expected to show as Information.
    QCOMPARE(seen.icon, icon == MsgBox::Icon::Critical ? QMessageBox::Critical : QMessageBox::Information);
    QCOMPARE(seen.buttons, shownButtons);
    // The expected default does not follow defaultAnswer: a Yes/No box must default to Yes, an Ok
    // box to Ok.
    QCOMPARE(seen.defaultButton, buttons == MsgBox::Buttons::YesNo ? QStringLiteral("Yes") : QStringLiteral("Ok"));
    // As many lines on screen as the text has.
    const int lines = int(shownText.count(u'\n')) + 1;
    // For "first\nsecond", lines is 2, so with a line spacing of 15 px the label must be at least
    // 30 px and, by the next check, under 45 px.
    QVERIFY2(seen.labelHeight >= lines * seen.lineSpacing,
             qPrintable(QStringLiteral("label %1 px for %2 lines of %3 px")
                            .arg(seen.labelHeight)
                            .arg(lines)
                            .arg(seen.lineSpacing)));
    // The upper bound catches a label a whole line taller than the text needs, such as text that
    // wrapped onto another line.
    QVERIFY(seen.labelHeight < (lines + 1) * seen.lineSpacing);
}

QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
