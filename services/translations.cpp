#include "services/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Translations {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kProgramCatalogue = QStringLiteral("orv-vestral-number_");
const QString kQtCatalogue = QStringLiteral("qtbase_");

// The translators belong to the application object and end with it.
struct Installed {
    QString language;
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

Installed &Current()
{
    static Installed installed;
    return installed;
}

void RemoveInstalled()
{
    Installed &installed = Current();
    for (QPointer<QTranslator> *translator : {&installed.program, &installed.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
        *translator = nullptr;
    }
    installed.language.clear();
}

// Qt's own catalogue: the one compiled into the program, else the one the
// system's Qt installation carries.
QTranslator *LoadQtCatalogue(const QString &language)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(kQtCatalogue + language, kCatalogueFolder)
        || translator->load(kQtCatalogue + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return translator;
    delete translator;
    return nullptr;
}

// A desktop language name with "_" between its parts ("pt-BR" gives
// "pt_BR"), and its language part in lower case ("pt").
QString CatalogueName(QString uiLanguage)
{
    return uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString LanguagePart(const QString &catalogueName)
{
    return catalogueName.section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

QStringList AvailableLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueFolder).entryList({kProgramCatalogue + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages.append(file.mid(kProgramCatalogue.size()).chopped(3));
    return languages;
}

QString ChooseLanguage(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &uiLanguage : uiLanguages) {
        const QString wanted = CatalogueName(uiLanguage);
        const QString language = LanguagePart(wanted);
        if (language == QLatin1String("en"))
            return {};
        if (available.contains(wanted))
            return wanted;
        if (available.contains(language))
            return language;
        for (const QString &candidate : available) {
            if (candidate.section(QLatin1Char('_'), 0, 0) == language)
                return candidate;
        }
    }
    return {};
}

bool InstallLanguage(const QString &language)
{
    RemoveInstalled();
    if (language.isEmpty())
        return true;

    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(kProgramCatalogue + language, kCatalogueFolder)) {
        delete program;
        return false;
    }
    Installed &installed = Current();
    installed.qt = LoadQtCatalogue(language);
    if (installed.qt)
        QCoreApplication::installTranslator(installed.qt);
    // Installed last, so the program's own texts are looked up first.
    installed.program = program;
    QCoreApplication::installTranslator(program);
    installed.language = language;
    return true;
}

QString InstalledLanguage()
{
    return Current().language;
}

QString InstallSystemLanguage()
{
    const QStringList uiLanguages = QLocale::system().uiLanguages();
    // English needs no catalogue: a desktop that puts it first gets it
    // whatever catalogues there are, so they are not listed then.
    const bool englishFirst =
        !uiLanguages.isEmpty() && LanguagePart(CatalogueName(uiLanguages.first())) == QLatin1String("en");
    const QString language = ChooseLanguage(uiLanguages, englishFirst ? QStringList() : AvailableLanguages());
    if (!InstallLanguage(language))
        InstallLanguage(QString());
    // The windows have a fixed left-to-right design: a right-to-left
    // desktop would mirror them and push controls out of their frames. A
    // command-line run has no windows to keep.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return InstalledLanguage();
}

QString Translate(const char *context, const QString &source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

} // namespace Translations
