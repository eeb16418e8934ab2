#include "app/singleinstance.h"

#include "services/appinfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

SingleInstanceGuard::SingleInstanceGuard(QString lockPath)
    : m_lockPath(std::move(lockPath))
{
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

namespace {

// True when the folder is one where no other user can plant or replace a
// file: a folder of this user's with no access for group or others. A
// missing folder is created so. A shared folder such as /tmp may hold a
// folder of that name made by someone else, with a pipe or a device in place
// of the lock that would block or exhaust the program before its window.
bool IsPrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    ::mkdir(path.constData(), 0700);
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 077) == 0;
}

// True when nothing stands at the path, or a regular file does. Anything
// else (a pipe, a device, a link) is never opened as the lock.
bool IsAbsentOrRegularFile(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

} // namespace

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
    // Without a safe place for the lock the program starts unguarded, as
    // when the check fails for any other reason.
    if (!IsPrivateFolder(QFileInfo(m_lockPath).absolutePath()) || !IsAbsentOrRegularFile(m_lockPath))
        return true;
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
    // Its age counts in either direction: a crash followed by a clock set
    // back leaves a lock whose time lies in the future.
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!lock->getLockInfo(&pid, &hostName, &appName)) {
        const QDateTime written = QFileInfo(m_lockPath).lastModified();
        if (written.isValid() && qAbs(written.secsTo(QDateTime::currentDateTime())) >= kUnreadableLockAgeSecs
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
