// The result window: one result text, Back, and the banners.
#pragma once

#include "services/banners.h"
#include "windows/result/keptreading.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class frmVestralNo : public QWidget
{
    Q_OBJECT
public:
    // returnTo is the input window that Back shows again. The result window
    // is a top-level window of its own; it unloads itself when closed.
    explicit frmVestralNo(QWidget *returnTo);
    ~frmVestralNo() override;

    const Banners::Controls &banners() const { return m_banners; }

    // Inserts text at the caret of txtDisplay; each CR LF becomes a line break.
    void InsertText(const QString &text);
    // Puts the caret at the start of the text and shows the top of it.
    void MoveCaretToStart();
    // The text shown in txtDisplay, its line breaks written as CR LF.
    QString Text() const;

    // The person the result was computed for, named in a kept reading.
    void SetPerson(const Person &person);
    // The text exactly as txtDisplay shows it (no-break spaces included),
    // its lines ending in line feeds.
    QString ShownText() const;
    // The kept reading: the person, then the text as txtDisplay shows it.
    QString ReadingDocument() const;
    // The reading's context menu: the text box's own commands, then Copy
    // Reading, Save Reading As..., Print Reading... and Print Preview... The
    // caller owns it.
    QMenu *CreateReadingMenu();

public slots:
    void cmdback_Click();
    // The closing routine: shows the exit screen before the window unloads.
    void Form_Unload();

    void mnuCopyReading_Click();
    void mnuSaveReading_Click();
    void mnuPrintReading_Click();
    void mnuPreviewReading_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowReadingMenu(const QPoint &globalPos);
    void UpdateDescription();

    QPointer<QWidget> m_returnTo;
    QPlainTextEdit *txtDisplay = nullptr;
    QPushButton *cmdback = nullptr;
    Banners::Controls m_banners;
    Person m_person;
    QString m_keyHints;
    QString m_backHint;
    QAction *mnuCopyReading = nullptr;
    QAction *mnuSaveReading = nullptr;
    QAction *mnuPrintReading = nullptr;
    QAction *mnuPreviewReading = nullptr;
};
