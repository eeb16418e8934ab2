// Qt's own file dialogs, run for real (no scripted answer), must leave no
// trace of what was saved or where in the settings file that Qt programs
// share; another program's memory there stays as it was.
#include "services/printdialog.h"
#include "services/savedialog.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Calls act on the first modal dialog of type T once it is open; gives up
// after ten seconds, closing whatever modal dialog is open so that the test
// never blocks.
template<typename T>
void WhenOpen(std::function<void(T *)> act, int triesLeft = 500)
{
    QTimer::singleShot(20, qApp, [act = std::move(act), triesLeft] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            act(dialog);
        } else if (triesLeft > 0) {
            WhenOpen<T>(act, triesLeft - 1);
        } else if (QWidget *other = QApplication::activeModalWidget()) {
            qWarning("the expected dialog did not open; closing %s", other->metaObject()->className());
            if (auto *stuck = qobject_cast<QDialog *>(other))
                stuck->reject();
        }
    });
}

// Chooses the file in an open file dialog as a user would.
void ChooseFile(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // as the dialog's Save button does
}

// Every file under the folder whose content names the text.
QStringList FilesNaming(const QString &folder, const QString &text)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)
            && (file.readAll().contains(text.toUtf8()) || file.fileName().contains(text)))
            found.append(file.fileName());
    }
    return found;
}

QMap<QString, QVariant> AllEntries(QSettings &settings)
{
    QMap<QString, QVariant> entries;
    for (const QString &key : settings.allKeys())
        entries.insert(key, settings.value(key));
    return entries;
}

} // namespace

class tst_FileDialogMemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void dialogsLeaveNoTrace_data();
    void dialogsLeaveNoTrace();

private:
    std::unique_ptr<IsolatedUserFolders> m_folders;
};

// Qt settles the settings folder at its first use in a process: one private
// folder for the whole run, emptied before each test.
void tst_FileDialogMemory::initTestCase()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
}

void tst_FileDialogMemory::cleanupTestCase()
{
    m_folders.reset();
}

void tst_FileDialogMemory::init()
{
    QDir config(m_folders->configHome());
    QVERIFY(config.removeRecursively());
    QVERIFY(config.mkpath(QStringLiteral(".")));
}

void tst_FileDialogMemory::cleanup()
{
    DestroyAllWindows();
}

void tst_FileDialogMemory::dialogsLeaveNoTrace_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("otherProgramBefore");

    QTest::newRow("save dialog, no shared settings before") << QStringLiteral("save") << false;
    QTest::newRow("save dialog, another program's memory before") << QStringLiteral("save") << true;
    QTest::newRow("print dialog's file chooser, no shared settings before") << QStringLiteral("print") << false;
    QTest::newRow("print dialog's file chooser, another program's memory before") << QStringLiteral("print")
                                                                                   << true;
}

void tst_FileDialogMemory::dialogsLeaveNoTrace()
{
    QFETCH(QString, dialog);
    QFETCH(bool, otherProgramBefore);

    const QString configHome = m_folders->configHome();
    QSettings shared(QSettings::UserScope, QStringLiteral("QtProject"));
    // Only ever the test's own settings folder.
    QVERIFY2(shared.fileName().startsWith(configHome + QLatin1Char('/')), qPrintable(shared.fileName()));
    QMap<QString, QVariant> before;
    if (otherProgramBefore) {
        shared.setValue(QStringLiteral("FileDialog/history"), QStringList{QStringLiteral("file:///srv/elsewhere")});
        shared.setValue(QStringLiteral("FileDialog/lastVisited"), QUrl(QStringLiteral("file:///srv/elsewhere")));
        shared.setValue(QStringLiteral("FileDialog/viewMode"), QStringLiteral("Detail"));
        shared.setValue(QStringLiteral("ColorDialog/customColors"), QStringList{QStringLiteral("#123456")});
        shared.sync();
        before = AllEntries(shared);
    }

    // A folder with a name found nowhere else.
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("SavedHereQuillona"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/reading.pdf");

    if (dialog == QStringLiteral("save")) {
        WhenOpen<QFileDialog>([path](QFileDialog *open) { ChooseFile(open, path); });
        const SaveDialog::Choice choice = SaveDialog::Ask(
            {QStringLiteral("Save Reading"), folder, QStringLiteral("reading.pdf"), {QStringLiteral("PDF (*.pdf)")},
             QStringLiteral("PDF (*.pdf)")});
        QCOMPARE(choice.path, path);
    } else {
        // In the print dialog, the button beside the file name opens Qt's
        // file dialog; after choosing there, the print is cancelled.
        bool chooserOpened = false;
        WhenOpen<QPrintDialog>([path, &chooserOpened](QPrintDialog *open) {
            auto *browse = open->findChild<QToolButton *>(QStringLiteral("fileBrowser"));
            QVERIFY(browse);
            WhenOpen<QFileDialog>([path, &chooserOpened](QFileDialog *chooser) {
                chooserOpened = true;
                ChooseFile(chooser, path);
                WhenOpen<QPrintDialog>([](QPrintDialog *back) { back->reject(); });
            });
            browse->click();
        });
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(scratch.filePath(QStringLiteral("first.pdf")));
        QVERIFY(!PrintDialog::Ask(printer, QStringLiteral("Print Reading")));
        QVERIFY(chooserOpened);
    }

    QCOMPARE(FilesNaming(configHome, QStringLiteral("SavedHereQuillona")), QStringList());
    if (otherProgramBefore) {
        QSettings after(QSettings::UserScope, QStringLiteral("QtProject"));
        QCOMPARE(AllEntries(after), before);
    } else {
        QCOMPARE(QDir(configHome).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

QTEST_MAIN(tst_FileDialogMemory)
#include "tst_filedialogmemory.moc"
