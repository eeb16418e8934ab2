#include "windows/result/frmvestralno.h"

#include "services/appinfo.h"
#include "services/lifecycle.h"
#include "services/look.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Runs one step of a routine whose steps go on whatever happens in one.
template <typename Step>
void IgnoringErrors(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

frmVestralNo::frmVestralNo(QWidget *returnTo)
    : QWidget(nullptr)
    , m_returnTo(returnTo)
{
    setObjectName(QStringLiteral("frmVestralNo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::kWindowCaption);
    Look::ApplyLightBlueLook(this);

    m_banners = Banners::Create(this, {QRect(60, 0, 6300, 615), QRect(120, 135, 6120, 585),
                                       QRect(60, 4200, 6300, 855)});

    txtDisplay = new QPlainTextEdit(this);
    txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    txtDisplay->setGeometry(Look::TwipsRect(60, 690, 6300, 2955));
    // Locked: the reader scrolls, places the caret and selects, but the text
    // never changes from the keyboard, a paste or a drop.
    txtDisplay->setReadOnly(true);
    txtDisplay->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtDisplay->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtDisplay->setTabChangesFocus(true);
    //: Spoken name of the result text box.
    txtDisplay->setAccessibleName(tr("Your Vestral Number"));
    txtDisplay->setAccessibleDescription(tr("Your Vestral Number and what it tells about your mind"));

    //: Button that returns to the input window; & marks the access key. About 10 characters.
    cmdback = new QPushButton(tr("&Back"), this);
    cmdback->setObjectName(QStringLiteral("cmdback"));
    cmdback->setGeometry(Look::TwipsRect(5250, 3780, 1095, 375));
    // Enter on the focused button goes back too, not only the space bar.
    cmdback->setAutoDefault(true);
    cmdback->setDefault(true);
    //: Spoken name of the Back button.
    cmdback->setAccessibleName(tr("Back"));
    m_backHint = tr("Return to the entry of names and birth date");
    cmdback->setAccessibleDescription(m_backHint);
    connect(cmdback, &QPushButton::clicked, this, &frmVestralNo::cmdback_Click);

    // The result window always shows the co-branding offer.
    m_banners.lblCobrand->raise();

    // Keeping the reading: on the text box's context menu and on keys that
    // work anywhere in the window.
    const auto command = [this](const QString &text, const QString &name, const QKeySequence &keys,
                                void (frmVestralNo::*handler)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mnuCopyReading = command(tr("Copy &Reading"), QStringLiteral("mnuCopyReading"),
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &frmVestralNo::mnuCopyReading_Click);
    mnuSaveReading = command(tr("&Save Reading As..."), QStringLiteral("mnuSaveReading"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), &frmVestralNo::mnuSaveReading_Click);
    mnuPrintReading = command(tr("&Print Reading..."), QStringLiteral("mnuPrintReading"),
                              QKeySequence(Qt::CTRL | Qt::Key_P), &frmVestralNo::mnuPrintReading_Click);
    //: Command of the reading's context menu, after Print Reading...; & marks the access key.
    mnuPreviewReading = command(tr("Print Pre&view..."), QStringLiteral("mnuPreviewReading"), QKeySequence(),
                                &frmVestralNo::mnuPreviewReading_Click);
    addActions({mnuCopyReading, mnuSaveReading, mnuPrintReading});
    m_keyHints = tr("Ctrl+Shift+C copies the reading, Ctrl+S saves it as text or PDF, "
                    "Ctrl+P prints it; the reading's context menu offers the same");
    setAccessibleDescription(m_keyHints);

    txtDisplay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtDisplay, &QPlainTextEdit::customContextMenuRequested, this,
            [this](const QPoint &pos) { ShowReadingMenu(txtDisplay->viewport()->mapToGlobal(pos)); });
    // The desktop turns the Menu key into a context menu request; Shift+F10,
    // its other usual key, opens the menu at the caret.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), txtDisplay, nullptr, nullptr,
                                  Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        ShowReadingMenu(txtDisplay->viewport()->mapToGlobal(txtDisplay->cursorRect().center()));
    });

    setTabOrder(cmdback, txtDisplay);
    cmdback->setFocus();

    Look::MakeFixedWindow(this, Look::TwipsSize(6420, 5130));
    Look::CentreOnScreen(this);
    modHelp::RegisterLoadedWindow(this);
}

frmVestralNo::~frmVestralNo() = default;

void frmVestralNo::InsertText(const QString &text)
{
    QString lines = text;
    lines.replace(kCrLf, QStringLiteral("\n"));
    txtDisplay->insertPlainText(lines);
    UpdateDescription();
}

void frmVestralNo::UpdateDescription()
{
    // A screen reader speaks the window's description as the window opens,
    // while the focus stays on cmdback: the result's first line, the number,
    // comes first, then the window's keys. Orca passes over the window when
    // the key that opened it is released after it appeared, and speaks only
    // the focused button: cmdback's description starts with the number too.
    const QString header = txtDisplay->document()->firstBlock().text().trimmed();
    const auto withHeader = [&header](const QString &text) {
        return header.isEmpty() ? text : header + QLatin1Char('\n') + text;
    };
    setAccessibleDescription(withHeader(m_keyHints));
    cmdback->setAccessibleDescription(withHeader(m_backHint));
}

void frmVestralNo::MoveCaretToStart()
{
    QTextCursor cursor = txtDisplay->textCursor();
    cursor.setPosition(0);
    txtDisplay->setTextCursor(cursor);
    txtDisplay->verticalScrollBar()->setValue(0);
}

QString frmVestralNo::Text() const
{
    QString text = txtDisplay->toPlainText();
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

void frmVestralNo::SetPerson(const Person &person)
{
    m_person = person;
}

QString frmVestralNo::ShownText() const
{
    // The plain text would turn no-break spaces into ordinary ones.
    QString text = txtDisplay->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

QString frmVestralNo::ReadingDocument() const
{
    return KeptReading::BuildDocument(m_person, ShownText(), QLocale());
}

QMenu *frmVestralNo::CreateReadingMenu()
{
    QMenu *menu = txtDisplay->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("mnuReading"));
    menu->addSeparator();
    menu->addActions({mnuCopyReading, mnuSaveReading, mnuPrintReading, mnuPreviewReading});
    return menu;
}

void frmVestralNo::ShowReadingMenu(const QPoint &globalPos)
{
    QMenu *menu = CreateReadingMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void frmVestralNo::mnuCopyReading_Click()
{
    KeptReading::CopyToClipboard(ReadingDocument());
}

void frmVestralNo::mnuSaveReading_Click()
{
    KeptReading::SaveAs(m_person, ShownText(), this);
}

void frmVestralNo::mnuPrintReading_Click()
{
    KeptReading::Print(m_person, ShownText(), this);
}

void frmVestralNo::mnuPreviewReading_Click()
{
    KeptReading::Preview(m_person, ShownText(), this);
}

void frmVestralNo::cmdback_Click()
{
    // The exit screen is shown and hidden again within this routine: keep it
    // off the screen meanwhile, so it does not flash up and away.
    const ExitScreenHook::HoldMapping hold;
    // Keep what this routine needs: closing starts the window's unloading.
    const QPointer<QWidget> inputWindow = m_returnTo;
    IgnoringErrors([this] { close(); });
    IgnoringErrors([&inputWindow] {
        if (inputWindow)
            inputWindow->show();
    });
    IgnoringErrors([] { ExitScreenHook::Hide(); });
}

void frmVestralNo::Form_Unload()
{
    IgnoringErrors([] { ExitScreenHook::Show(); });
}

void frmVestralNo::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmVestralNo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        cmdback->setFocus();
}
