// The result text in the user's language: the core composes it in English,
// and this translates each piece, keeping the core's layout of CR LF pairs.
// With no catalogue installed the text is the core's, byte for byte.
#pragma once

#include <QString>
#include <QStringList>

namespace ResultText {

// The header line, the introduction, the reading and the closing, each with
// its CR LF pairs, as they are inserted one after another into the result
// window.
QStringList Pieces(int number);

// The pieces joined: the complete result text as the result window shows it.
QString Build(int number);

// A result text as it is kept outside the window (a file, the clipboard, a
// terminal): line feeds for CR LF pairs, and the blank lines that close it
// in the window reduced to the one line end after its last line.
QString Kept(const QString &text);

} // namespace ResultText
