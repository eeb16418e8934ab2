// The result window: one result text, Back, and the banners.
#pragma once

#include "services/banners.h"

#include <QPointer>
#include <QWidget>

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

public slots:
    void cmdback_Click();
    // The closing routine: shows the exit screen before the window unloads.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> m_returnTo;
    QPlainTextEdit *txtDisplay = nullptr;
    QPushButton *cmdback = nullptr;
    Banners::Controls m_banners;
};
