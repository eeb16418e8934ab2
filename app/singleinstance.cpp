#include "app/singleinstance.h"

#include "services/appinfo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

SingleInstanceGuard::SingleInstanceGuard(QString lockPath)
    : m_lockPath(std::move(lockPath))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // The lock is removed through the folder's descriptor, so it goes first.
    m_lock.reset();
    if (m_folder >= 0)
        ::close(m_folder);
}

namespace {

// The lock folder itself, opened so that what is checked is what is used: a
// folder of this user's, mode 0700, where no other user can plant or replace
// a file. A shared folder such as /tmp may hold an entry of that name made
// by someone else: a folder with a pipe or a device in place of the lock
// (which would block or exhaust the program before its window), or a link
// that its owner turns between this user's own folder and such a folder. So
// a link is never followed (the entry must itself be the folder), and the
// checks are made on the opened folder, not on its name. A missing folder is
// created so. Returns the folder's descriptor, or -1 when it is not safe.
int OpenPrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    ::mkdir(path.constData(), 0700);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
        && (status.st_mode & 0777) == 0700)
        return descriptor;
    ::close(descriptor);
    return -1;
}

// True when nothing stands at the name in the folder, or a regular file
// does. Anything else (a pipe, a device, a link even to a regular file) is
// never opened as the lock.
bool IsAbsentOrRegularFile(int folder, const QByteArray &name)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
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
    const QFileInfo place(m_lockPath);
    if (m_folder < 0)
        m_folder = OpenPrivateFolder(place.absolutePath());
    if (m_folder < 0 || !IsAbsentOrRegularFile(m_folder, QFile::encodeName(place.fileName())))
        return true;
    // The lock is reached through the opened folder, never through its name
    // again, which another user may have turned elsewhere meanwhile: the
    // folder's entry in /proc/self/fd leads to the very folder the
    // descriptor holds, and QLockFile works on a path. Without /proc the
    // lock cannot be made, and the copy starts unguarded.
    const QString lockInFolder = QStringLiteral("/proc/self/fd/%1/%2").arg(m_folder).arg(place.fileName());
    auto lock = std::make_unique<QLockFile>(lockInFolder);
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
        const QDateTime written = QFileInfo(lockInFolder).lastModified();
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
