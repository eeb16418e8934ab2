#include "services/messagebox.h"

#include "services/appinfo.h"
#include "services/lifecycle.h"

#include <QMessageBox>

namespace MsgBox {

namespace {

Handler &CurrentHandler()
{
    static Handler handler;
    return handler;
}

Answer ShowReal(const Record &record, QWidget *parent)
{
    // A lone carriage return separates two lines of a message; the toolkit
    // breaks lines only at line feeds.
    QString shown = record.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(record.icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information,
                    record.title, shown, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (record.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(record.defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    const int chosen = box.exec();
    if (record.buttons == Buttons::Ok)
        return Answer::Ok;
    return chosen == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

Answer Show(const QString &text, Icon icon, Buttons buttons, Answer defaultAnswer, QWidget *parent)
{
    // Once the program is ending nothing more is shown; a question left
    // unasked counts as No, like a box closed without a choice.
    if (modHelp::ProgramEnding())
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    const Record record{AppInfo::kAppTitle, text, icon, buttons, defaultAnswer, parent};
    if (const Handler &handler = CurrentHandler())
        return handler(record);
    return ShowReal(record, parent);
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace MsgBox
