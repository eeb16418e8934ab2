// The one place through which the program shows a message box.
//
// Every message carries the application title as its caption. By default a
// real modal QMessageBox is shown; a test installs a handler that answers
// instead, so no test ever blocks on a modal dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace MsgBox {

enum class Icon { Information, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Record {
    QString title;
    QString text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
    // The window the box belongs to, if any: the window system keeps the
    // box with it and blocks it while the box is open.
    const QWidget *owner = nullptr;
};

// Shows a modal message box with the application title and returns the
// button chosen. Closing a Yes/No box without choosing counts as No. Once
// EndProgram has begun nothing is shown: Ok, or No for a question.
Answer Show(const QString &text, Icon icon, Buttons buttons = Buttons::Ok,
            Answer defaultAnswer = Answer::Ok, QWidget *parent = nullptr);

using Handler = std::function<Answer(const Record &)>;

// Replaces the real dialog; an empty handler restores it.
void SetHandler(Handler handler);

} // namespace MsgBox
