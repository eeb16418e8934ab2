// Small helpers shared by the window tests: finding controls by name,
// filling the input window, and running a modal dialog from a timer.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// The named child; aborts the test run when the control does not exist.
template <typename T>
T *Control(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("No control %s", name);
    return child;
}

// The loaded top-level windows of a class.
template <typename T>
QList<T *> LoadedWindowsOf()
{
    QList<T *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *typed = qobject_cast<T *>(window))
            found.append(typed);
    }
    return found;
}

struct Entry {
    QString first;
    QString middle;
    QString last;
    int day = 1;     // 1 to 31
    int month = 1;   // 1 to 12
    int year = 1900; // 1900 to 2050
};

inline void FillEntry(const QWidget *inputWindow, const Entry &entry)
{
    Control<QLineEdit>(inputWindow, "txtFirstName")->setText(entry.first);
    Control<QLineEdit>(inputWindow, "txtMiddleName")->setText(entry.middle);
    Control<QLineEdit>(inputWindow, "txtLastName")->setText(entry.last);
    Control<QComboBox>(inputWindow, "cboDate")->setCurrentIndex(entry.day - 1);
    Control<QComboBox>(inputWindow, "cboMonth")->setCurrentIndex(entry.month - 1);
    Control<QComboBox>(inputWindow, "cboYear")->setCurrentIndex(entry.year - 1900);
}

// Presses Next in the filled input window and returns the newest loaded
// window of class T (the result window) made active; nullptr when Next
// loaded none.
template <typename T>
T *PressNextForActiveWindow(const QWidget *inputWindow)
{
    Control<QPushButton>(inputWindow, "cmdNext")->click();
    const QList<T *> windows = LoadedWindowsOf<T>();
    T *window = windows.isEmpty() ? nullptr : windows.last();
    if (window) {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qWarning("The result window did not become active");
    }
    return window;
}

// What the input window's controls hold, for comparing before and after.
inline QStringList EntryState(const QWidget *inputWindow)
{
    return {Control<QLineEdit>(inputWindow, "txtFirstName")->text(),
            Control<QLineEdit>(inputWindow, "txtMiddleName")->text(),
            Control<QLineEdit>(inputWindow, "txtLastName")->text(),
            QString::number(Control<QComboBox>(inputWindow, "cboDate")->currentIndex()),
            QString::number(Control<QComboBox>(inputWindow, "cboMonth")->currentIndex()),
            QString::number(Control<QComboBox>(inputWindow, "cboYear")->currentIndex())};
}

// Starts `open` (which returns only when its modal window has closed) and
// runs `whileOpen` with the active modal window once it is up. The modal
// window is closed afterwards if `whileOpen` left it open, and after a few
// seconds in any case, so a fault never hangs the test.
inline void WithModal(const std::function<void()> &open, const std::function<void(QWidget *)> &whileOpen)
{
    // Local timers: when `open` shows nothing modal, they die with this call
    // instead of firing later in another test.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTimer starter;
    starter.setSingleShot(true);
    QObject::connect(&starter, &QTimer::timeout, [&whileOpen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal) {
            QApplication::setActiveWindow(modal);
            (void)QTest::qWaitForWindowActive(modal);
        }
        whileOpen(modal);
        if (QWidget *still = QApplication::activeModalWidget())
            still->close();
    });
    watchdog.start(5000);
    starter.start(0);
    open();
}
