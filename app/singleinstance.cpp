#include "app/singleinstance.h"

#include "services/appinfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

SingleInstanceGuard::SingleInstanceGuard(QString lockPath)
    : m_lockPath(std::move(lockPath))
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::DefaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/orv-vestral-number-%1").arg(::getuid());
    return folder + QLatin1Char('/') + AppInfo::kExecutableName + QStringLiteral(".lock");
}

bool SingleInstanceGuard::TryAcquire()
{
    if (IsHolding())
        return true;
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    // Never stale by age: a running copy keeps its lock however long it
    // runs. A lock whose process has died is recognised as stale by its
    // process id and removed by tryLock.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return true;

    // A copy killed between creating the lock and writing its process id
    // leaves a lock that names nobody, which the process-id test can never
    // call stale. Once it is old enough not to be a copy starting this very
    // moment, it is removed, unless a live copy still holds it (the removal
    // takes the holder's file lock first and fails while the holder lives).
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!lock->getLockInfo(&pid, &hostName, &appName)) {
        const QDateTime written = QFileInfo(m_lockPath).lastModified();
        if (written.isValid() && written.secsTo(QDateTime::currentDateTime()) >= kUnreadableLockAgeSecs
            && lock->removeStaleLockFile() && lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
    }
    return false;
}

bool SingleInstanceGuard::IsHolding() const
{
    return m_lock && m_lock->isLocked();
}
