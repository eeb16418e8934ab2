// Seams for widget tests: scripted message boxes, save and print dialogs
// and print previews, recorded web pages, a private settings folder, and clean-up of
// the windows a test opened.
#pragma once

#include "services/messagebox.h"
#include "services/savedialog.h"

#include <QPageSize>

#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>

// Waits out the double-click interval after a window was shown: a link label
// takes no click before.
void WaitPastDoubleClick();

// While alive, message boxes are answered from a queue and recorded. A box
// that appears with no queued answer aborts the test at once with its text,
// instead of waiting on a modal dialog nobody will close.
class MessageBoxScript
{
public:
    MessageBoxScript();
    ~MessageBoxScript();

    void Expect(MsgBox::Answer answer);
    const QList<MsgBox::Record> &records() const { return m_records; }
    int pending() const { return int(m_answers.size()); }
    void clear();

private:
    std::deque<MsgBox::Answer> m_answers;
    QList<MsgBox::Record> m_records;
};

// While alive, save dialogs are answered from a queue and every request is
// recorded; a dialog with no queued answer aborts the test at once.
class SaveDialogScript
{
public:
    SaveDialogScript();
    ~SaveDialogScript();

    // The file chosen next; an empty path cancels the dialog.
    void Answer(const QString &path, const QString &filter);
    void Cancel() { Answer({}, {}); }
    const QList<SaveDialog::Request> &requests() const { return m_requests; }

private:
    std::deque<SaveDialog::Choice> m_answers;
    QList<SaveDialog::Request> m_requests;
};

// While alive, print dialogs are answered from a queue: print into a PDF
// file, or cancel. Every request is recorded with the printer's settings as
// the program handed them over; a dialog with no queued answer aborts the
// test at once.
class PrintDialogScript
{
public:
    struct Asked {
        QString caption;
        QString docName;
        QString creator;
        QPageSize pageSize;
        QString outputFileName; // the file offered for printing into one
    };

    PrintDialogScript();
    ~PrintDialogScript();

    void PrintToPdf(const QString &path) { m_answers.push_back(path); }
    void Cancel() { m_answers.push_back(QString()); }
    const QList<Asked> &requests() const { return m_requests; }

private:
    std::deque<QString> m_answers;
    QList<Asked> m_requests;
};

// While alive, print previews are answered from a queue and recorded: the
// preview's pages are drawn into a PDF file, or the preview is closed
// unseen (an empty path). A preview with no queued answer aborts the test
// at once.
class PrintPreviewScript
{
public:
    PrintPreviewScript();
    ~PrintPreviewScript();

    void DrawToPdf(const QString &path) { m_answers.push_back(path); }
    void Close() { m_answers.push_back(QString()); }
    const QList<PrintDialogScript::Asked> &requests() const { return m_requests; }

private:
    std::deque<QString> m_answers;
    QList<PrintDialogScript::Asked> m_requests;
};

// While alive, every http and https address handed to the desktop is
// recorded instead of being opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;

    const QList<QUrl> &urls() const { return m_urls; }
    QStringList addresses() const;
    void clear() { m_urls.clear(); }

public slots:
    void open(const QUrl &url);

private:
    QList<QUrl> m_urls;
};

// While alive, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into a fresh
// temporary folder, so no test touches the real user's settings or lock.
class IsolatedUserFolders
{
public:
    IsolatedUserFolders();
    ~IsolatedUserFolders();

    QString configHome() const;
    QString runtimeDir() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldConfig;
    QByteArray m_oldRuntime;
    bool m_hadConfig = false;
    bool m_hadRuntime = false;
};

// Destroys every top-level window and starts a fresh run (the program's
// ending flag cleared), so one test's windows never reach the next.
void DestroyAllWindows();
