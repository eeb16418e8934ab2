/*
 * Overflows walks every descendant that is visible within the window and sends it to one check by
 * type, and a group box is also checked as a frame. Each check first compares the measured text
 * with the room inside its control. Only text that fits there goes on to CheckTextRect, which
 * tests the needed rectangle against the area left visible by the ancestors and against visible
 * siblings. So a text too large for its own control gives one fault, not several. Describe formats
 * every fault, and all faults are appended to the caller's list.
 */
#include "fitcheck.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace FitCheck {

namespace {

// The part of the window where a control can show anything: its own
// rectangle cut by every ancestor up to the window, in window coordinates.
QRect VisibleArea(const QWidget *control, const QWidget *window)
{
    // Worked example: a control 100 wide at x=10 inside a parent 80 wide at x=0 starts as x
    // 10..109; cutting it by the parent leaves x 10..79, a visible width of 70.
    QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    for (const QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget())
        area &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    // The loop stops below the window, so the window's own rectangle, which starts at (0,0) in
    // window coordinates, is applied here.
    return area & window->rect();
}

// The text as drawn with access keys: "&&" stays one "&", a lone "&" is not drawn.
QString WithoutAccessKeys(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Trace of "Save && &Exit": the first "&" skips to the second, which is kept, and the lone
        // "&" before E is skipped, giving "Save & Exit". A "&" at the very end is kept because no
        // character follows it.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

QString Describe(const QWidget *window, const QWidget *control, const QString &text, const QString &how)
{
    // A control without an object name is named by its class, for example QLabel, so every fault
    // still points at something.
    const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                          : control->objectName();
    // Only the first 60 characters of the text are quoted, so long texts keep each fault to one
    // line.
    return QStringLiteral("%1/%2 \"%3\": %4").arg(window->objectName(), name, text.left(60), how);
}

// Labels that lie on top of each other by design (the two offers of the
// bottom banner, one raised in front of the other).
bool StackedByDesign(const QWidget *a, const QWidget *b)
{
    const QStringList stacked = {QStringLiteral("lblCobrand"), QStringLiteral("lblFullBrand")};
    // Both names must be in the list, so the exemption is symmetric and never covers a banner
    // label against any other control.
    return stacked.contains(a->objectName()) && stacked.contains(b->objectName());
}

void CheckTextRect(const QWidget *window, const QWidget *control, const QString &text, const QRect &needed,
                   QStringList &faults)
{
    // The needed rectangle is in the control's own coordinates; its corner is mapped into window
    // coordinates to compare with VisibleArea.
    const QRect inWindow(control->mapTo(window, needed.topLeft()), needed.size());
    const QRect visible = VisibleArea(control, window);
    if (!visible.contains(inWindow)) {
        faults.append(Describe(window, control, text,
                               QStringLiteral("needs %1x%2 at (%3,%4), visible area is %5x%6 at (%7,%8)")
                                   .arg(inWindow.width())
                                   .arg(inWindow.height())
                                   .arg(inWindow.x())
                                   .arg(inWindow.y())
                                   .arg(visible.width())
                                   .arg(visible.height())
                                   .arg(visible.x())
                                   .arg(visible.y())));
        // Text that is already cut off is not also tested against siblings.
        return;
    }
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return;
    // Sibling geometry is in parent coordinates, so the needed rectangle is mapped into the parent
    // too.
    const QRect inParent(control->mapToParent(needed.topLeft()), needed.size());
    for (const QObject *object : parent->children()) {
        const auto *sibling = qobject_cast<const QWidget *>(object);
        // Hidden siblings and separate windows take no space beside the control; every remaining
        // sibling that overlaps gives its own fault.
        if (!sibling || sibling == control || sibling->isHidden() || sibling->isWindow()
            || StackedByDesign(control, sibling))
            continue;
        if (sibling->geometry().intersects(inParent))
            faults.append(Describe(window, control, text, QStringLiteral("runs into %1").arg(sibling->objectName())));
    }
}

void CheckLabel(const QWidget *window, const QLabel *label, QStringList &faults)
{
    if (label->text().isEmpty())
        return;
    const QRect contents = label->contentsRect();
    int flags = int(label->alignment());
    flags |= label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    // Measuring inside the contents rectangle with the label's own alignment and wrap flags gives
    // where the text actually lands; with word wrap the width stays inside the label, so an
    // overflow shows up as extra height.
    const QRect needed = QFontMetrics(label->font()).boundingRect(contents, flags, label->text());
    if (!contents.contains(needed)) {
        faults.append(Describe(window, label, label->text(),
                               QStringLiteral("needs %1x%2, the label holds %3x%4")
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(contents.width())
                                   .arg(contents.height())));
        return;
    }
    CheckTextRect(window, label, label->text(), needed, faults);
}

void CheckButton(const QWidget *window, const QPushButton *button, QStringList &faults)
{
    // Initialising from the button gives the style its size, state and font, so the contents
    // rectangle is the one it would paint into.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = WithoutAccessKeys(button->text());
    const QFontMetrics metrics(button->font());
    // The width is the advance of the text as drawn, for example "&Save" measured as "Save"; the
    // height is one line of the button's font.
    const QSize needed(metrics.horizontalAdvance(shown), metrics.height());
    if (needed.width() > contents.width() || needed.height() > contents.height()) {
        faults.append(Describe(window, button, shown,
                               QStringLiteral("needs %1x%2, the button holds %3x%4")
                                   .arg(needed.width())
                                   .arg(needed.height())
                                   .arg(contents.width())
                                   .arg(contents.height())));
        return;
    }
    // The whole button, not just its text, is tested against ancestors and siblings.
    CheckTextRect(window, button, shown, QRect(QPoint(0, 0), button->size()), faults);
}

void CheckFrame(const QWidget *window, const QGroupBox *frame, QStringList &faults)
{
    if (frame->title().isEmpty())
        return;
    // The caption starts a few pixels in from the left edge and is padded
    // on both sides, so that the border does not touch it.
    constexpr int kCaptionPadding = 14;
    const QString shown = WithoutAccessKeys(frame->title());
    const QFontMetrics metrics(frame->font());
    // Worked example: a caption 86 pixels wide needs 100, so a frame 99 wide reports it.
    const int needed = metrics.horizontalAdvance(shown) + kCaptionPadding;
    if (needed > frame->width()) {
        faults.append(Describe(window, frame, shown,
                               QStringLiteral("caption needs %1, the frame is %2 wide")
                                   .arg(needed)
                                   .arg(frame->width())));
        return;
    }
    // The caption band at the frame's top-left corner is what must stay visible and clear of
    // siblings.
    CheckTextRect(window, frame, shown, QRect(0, 0, needed, metrics.height()), faults);
}

void CheckLineEdit(const QWidget *window, const QLineEdit *edit, QStringList &faults)
{
    if (edit->text().isEmpty())
        return;
    // QLineEdit draws inside its frame and keeps a small margin of its own.
    constexpr int kInnerMargin = 2;
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins margins = edit->textMargins();
    // Worked example: a contents width of 120 with a frame width of 1 and no text margins leaves
    // 120 - 2 - 4 = 114, so text 115 wide is reported. Edits are not passed on to CheckTextRect.
    const int room = edit->contentsRect().width() - 2 * frame - 2 * kInnerMargin - margins.left() - margins.right();
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    if (needed > room)
        faults.append(Describe(window, edit, edit->text(),
                               QStringLiteral("needs %1, the box shows %2").arg(needed).arg(room)));
}

void CheckMenuBar(const QWidget *window, const QMenuBar *bar, QStringList &faults)
{
    // Titles that do not fit move behind the overflow button.
    for (const QToolButton *overflow : bar->findChildren<QToolButton *>()) {
        if (overflow->isVisibleTo(bar))
            faults.append(
                Describe(window, bar, QString(), QStringLiteral("titles do not fit, the overflow button shows")));
    }
    for (QAction *action : bar->actions()) {
        // Hidden actions and separators have no title to measure.
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect title = bar->actionGeometry(action);
        const QString shown = WithoutAccessKeys(action->text());
        const int needed = QFontMetrics(bar->font()).horizontalAdvance(shown);
        // An empty geometry or one outside the bar means the bar gives the title no place of its
        // own.
        if (title.isEmpty() || !bar->rect().contains(title) || needed > title.width())
            faults.append(Describe(window, bar, shown,
                                   QStringLiteral("title at (%1,%2) %3 wide, the bar is %4 wide")
                                       .arg(title.x())
                                       .arg(title.y())
                                       .arg(title.width())
                                       .arg(bar->width())));
    }
}

} // namespace

QStringList Overflows(const QWidget *window)
{
    QStringList faults;
    // findChildren searches recursively, and isVisibleTo skips controls hidden themselves or by
    // any ancestor below the window.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            CheckLabel(window, label, faults);
        else if (const auto *button = qobject_cast<const QPushButton *>(control))
            CheckButton(window, button, faults);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            CheckLineEdit(window, edit, faults);
        else if (const auto *bar = qobject_cast<const QMenuBar *>(control))
            CheckMenuBar(window, bar, faults);
        // A group box is tested outside the chain above, so its caption is checked whatever the
        // other branches matched.
        if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            CheckFrame(window, frame, faults);
    }
    return faults;
}

} // namespace FitCheck
