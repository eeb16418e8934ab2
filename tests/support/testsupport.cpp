/*
 * Installs test handlers into the program's message box, save dialog, print dialog and print
 * preview hooks, so that a test can answer them from a queue. Each script's constructor installs a
 * lambda that records the request and takes the front of a deque as its answer. Its destructor
 * installs an empty handler. Constructing a second script of the same kind replaces the first
 * one's handler, and destroying either one clears it. UrlRecorder diverts desktop web links to its
 * own slot, and IsolatedUserFolders points the two XDG variables at a temporary folder for its
 * lifetime, then restores them.
 */
#include "support/testsupport.h"

#include "services/lifecycle.h"
#include "services/printdialog.h"
#include "services/printpreview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QTest>
#include <QWidget>

MessageBoxScript::MessageBoxScript()
{
    // The lambda captures this, so the script must outlive every box shown while the handler is
    // installed; the destructor's reset keeps later boxes from calling into a destroyed object.
    // Answers are used first in, first out: Expect(A) then Expect(B) gives the first box A and the
    // second box B.
    MsgBox::SetHandler([this](const MsgBox::Record &record) {
        m_records.append(record);
        // qFatal ends the process instead of returning, so no answer is ever made up for an
        // unscripted box.
        if (m_answers.empty())
            qFatal("Unexpected message box \"%s\": \"%s\"", qPrintable(record.title), qPrintable(record.text));
        const MsgBox::Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    });
}

MessageBoxScript::~MessageBoxScript()
{
    MsgBox::SetHandler({});
}

void MessageBoxScript::Expect(MsgBox::Answer answer)
{
    m_answers.push_back(answer);
}

// Drops both queued answers and records, so pending() is 0 and records() is empty afterwards.
void MessageBoxScript::clear()
{
    m_answers.clear();
    m_records.clear();
}

SaveDialogScript::SaveDialogScript()
{
    SaveDialog::SetHandler([this](const SaveDialog::Request &request) {
        m_requests.append(request);
        if (m_answers.empty())
            qFatal("Unexpected save dialog \"%s\"", qPrintable(request.caption));
        const SaveDialog::Choice choice = m_answers.front();
        m_answers.pop_front();
        return choice;
    });
}

SaveDialogScript::~SaveDialogScript()
{
    SaveDialog::SetHandler({});
}

void SaveDialogScript::Answer(const QString &path, const QString &filter)
{
    // Cancel() reaches this with two empty strings, which the handler returns to the dialog code
    // as its choice.
    m_answers.push_back({path, filter});
}

PrintDialogScript::PrintDialogScript()
{
    PrintDialog::SetHandler([this](QPrinter &printer, const QString &caption) {
        // The settings are captured before the answer changes the printer, so requests show what
        // the program set rather than the PDF path written below.
        m_requests.append({caption, printer.docName(), printer.creator(), printer.pageLayout().pageSize(),
                           printer.outputFileName()});
        if (m_answers.empty())
            qFatal("Unexpected print dialog \"%s\"", qPrintable(caption));
        const QString path = m_answers.front();
        m_answers.pop_front();
        // An empty path is a queued Cancel(): false is returned and the printer is left as the
        // program handed it over.
        if (path.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
}

PrintDialogScript::~PrintDialogScript()
{
    PrintDialog::SetHandler({});
}

PrintPreviewScript::PrintPreviewScript()
{
    PrintPreview::SetHandler([this](QPrinter &printer, const QString &caption, const PrintPreview::Painter &paint) {
        m_requests.append({caption, printer.docName(), printer.creator(), printer.pageLayout().pageSize(),
                           printer.outputFileName()});
        if (m_answers.empty())
            qFatal("Unexpected print preview \"%s\"", qPrintable(caption));
        const QString path = m_answers.front();
        m_answers.pop_front();
        // An empty path is a queued Close(): the painter is never called, so nothing is drawn.
        if (path.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Painting only after the printer is redirected sends the preview's pages into the queued
        // PDF file instead of to a device.
        paint(&printer);
    });
}

PrintPreviewScript::~PrintPreviewScript()
{
    PrintPreview::SetHandler({});
}

UrlRecorder::UrlRecorder()
{
    // QDesktopServices invokes the handler slot by name, so open must stay declared as a slot;
    // while set, openUrl for these schemes reaches open instead of the browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

QStringList UrlRecorder::addresses() const
{
    QStringList list;
    for (const QUrl &url : m_urls)
        list.append(QString::fromUtf8(url.toEncoded()));
    return list;
}

void UrlRecorder::open(const QUrl &url)
{
    m_urls.append(url);
}

IsolatedUserFolders::IsolatedUserFolders()
{
    // Presence is saved apart from the value because an unset variable and one set to an empty
    // value differ; the destructor uses the flag to choose between restoring and unsetting.
    m_hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    m_hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    QDir(m_dir.path()).mkpath(QStringLiteral("runtime"));
    // Owner-only access matches what the XDG base directory rules require of a runtime directory;
    // Qt complains about a runtime folder with other permissions.
    QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The variables are set only after both folders exist, so nothing can read a path that is not
    // there yet.
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
}

IsolatedUserFolders::~IsolatedUserFolders()
{
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (m_hadRuntime)
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString IsolatedUserFolders::configHome() const
{
    return m_dir.path() + QStringLiteral("/config");
}

QString IsolatedUserFolders::runtimeDir() const
{
    return m_dir.path() + QStringLiteral("/runtime");
}

void DestroyAllWindows()
{
    // Only windows without a parent: menus and list pop-ups are windows too,
    // but their owner deletes them, and a pointer to them would dangle.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    // A QPointer becomes null when the window is deleted while another one is destroyed, and
    // deleting a null pointer does nothing, so no window is deleted twice.
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
    // Objects queued with deleteLater are destroyed here, instead of lingering into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    modHelp::ResetProgramEnding();
}

void WaitPastDoubleClick()
{
    // The 50 ms margin past the platform interval keeps the next click from counting as the second
    // half of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
}
