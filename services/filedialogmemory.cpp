#include "services/filedialogmemory.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Where Qt's file dialog keeps its memory: the organisation "QtProject".
QString SharedOrganisation()
{
    return QStringLiteral("QtProject");
}

QString DialogGroup()
{
    return QStringLiteral("FileDialog");
}

} // namespace

FileDialogMemoryKeeper::FileDialogMemoryKeeper()
{
    QSettings shared(QSettings::UserScope, SharedOrganisation());
    m_fileName = shared.fileName();
    m_fileExisted = QFileInfo::exists(m_fileName);
    shared.beginGroup(DialogGroup());
    for (const QString &key : shared.allKeys())
        m_entries.insert(key, shared.value(key));
}

FileDialogMemoryKeeper::~FileDialogMemoryKeeper()
{
    bool empty = false;
    {
        // Another program's memory in the same file stays as it was.
        QSettings shared(QSettings::UserScope, SharedOrganisation());
        shared.remove(DialogGroup());
        shared.beginGroup(DialogGroup());
        for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry)
            shared.setValue(entry.key(), entry.value());
        shared.endGroup();
        shared.sync();
        empty = shared.allKeys().isEmpty();
    }
    // A file only the dialog made goes with its memory.
    if (!m_fileExisted && empty)
        QFile::remove(m_fileName);
}
