// The program's language: the catalogues compiled into the program, the
// choice among them from the desktop's languages, and the translators that
// every window's texts go through.
//
// English is the source language and needs no catalogue. Catalogues live in
// the resources under :/i18n, the program's own as orv-vestral-number_xx.qm
// beside Qt's qtbase_xx.qm, so an installed program needs no extra files.
#pragma once

#include <QString>
#include <QStringList>

namespace Translations {

// The languages with a catalogue of the program ("de", "pt_BR", ...), sorted.
QStringList AvailableLanguages();

// The first of the given languages (as QLocale::uiLanguages() writes them,
// "de-DE", "pt-BR", "en") that the program speaks; an empty text for English
// or when none has a catalogue. English stops the search: it is spoken
// without one. A region the program lacks falls back to the language alone,
// and a language alone to its one regional catalogue (pt gives pt_BR).
QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &available = AvailableLanguages());

// Installs the program's and Qt's catalogues for language, replacing any
// installed before; an empty language removes them (English). Returns false,
// leaving English, when the program has no catalogue for it.
bool InstallLanguage(const QString &language);

// The language of the installed catalogue, empty for English.
QString InstalledLanguage();

// Chooses from QLocale::system().uiLanguages() and installs it; returns the
// language chosen, empty for English. Every window keeps its designed
// left-to-right layout whatever the language. Call it after the application
// object is made and before the first text is shown; a command-line run with
// only a QCoreApplication may call it too.
QString InstallSystemLanguage();

// A text kept in a constant and marked with QT_TRANSLATE_NOOP(context, ...),
// translated where it is shown.
QString Translate(const char *context, const QString &source);

} // namespace Translations
