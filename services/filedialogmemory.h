// Qt's own file dialog keeps a memory in the settings file that every Qt
// program of the user shares ($XDG_CONFIG_HOME/QtProject.conf, group
// FileDialog): the folders it visited and the last one, among the dialog's
// layout. The program stores nothing about what the user saved or where, so
// its file dialogs (the save dialog, the print dialog's file chooser) run
// inside a FileDialogMemoryKeeper, which puts that memory back as it found
// it. The last folder saved to is the program's own memory, for the run
// only.
#pragma once

#include <QString>
#include <QVariantMap>

class FileDialogMemoryKeeper
{
public:
    FileDialogMemoryKeeper();
    ~FileDialogMemoryKeeper();

    FileDialogMemoryKeeper(const FileDialogMemoryKeeper &) = delete;
    FileDialogMemoryKeeper &operator=(const FileDialogMemoryKeeper &) = delete;

private:
    QString m_fileName;
    bool m_fileExisted = false;
    QVariantMap m_entries;
};
