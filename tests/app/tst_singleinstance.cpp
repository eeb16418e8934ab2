// One running copy per user. Each copy here is a real process (guard_helper)
// that takes the guard and says "acquired" or "refused", so the lock is
// tested between processes as the program meets it, without modal dialogs.
#include "app/singleinstance.h"
#include "support/testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

using Copy = std::unique_ptr<QProcess>;

Copy StartCopy(const QStringList &arguments = {})
{
    auto copy = std::make_unique<QProcess>();
    copy->setProgram(QStringLiteral(GUARD_HELPER));
    copy->setArguments(arguments);
    copy->setProcessChannelMode(QProcess::SeparateChannels);
    copy->start();
    return copy;
}

// The copy's verdict: "acquired", "refused", or what went wrong.
QString Verdict(QProcess &copy)
{
    if (!copy.waitForStarted(10000))
        return QStringLiteral("not started: ") + copy.errorString();
    while (!copy.canReadLine()) {
        if (!copy.waitForReadyRead(10000))
            return QStringLiteral("no answer: ") + QString::fromLocal8Bit(copy.readAllStandardError());
    }
    const QString verdict = QString::fromLatin1(copy.readLine()).trimmed();
    // A refused copy ends by itself, with status 0.
    if (verdict == QStringLiteral("refused")
        && (!copy.waitForFinished(10000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0))
        return QStringLiteral("refused, but did not end cleanly");
    return verdict;
}

// The line after "acquired": "holding" or "unguarded".
QString Holding(QProcess &copy)
{
    while (!copy.canReadLine()) {
        if (!copy.waitForReadyRead(10000))
            return QStringLiteral("no answer");
    }
    return QString::fromLatin1(copy.readLine()).trimmed();
}

// Ends a copy that holds the lock the orderly way.
void EndCopy(QProcess &copy)
{
    copy.closeWriteChannel();
    QVERIFY(copy.waitForFinished(10000));
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondCopyRefusedWhileFirstRuns_data();
    void secondCopyRefusedWhileFirstRuns();
    void startAfterFirstCopyEnds_data();
    void startAfterFirstCopyEnds();
    void simultaneousStartsLeaveExactlyOne();
    void lockLiesInTheRuntimeFolder_data();
    void lockLiesInTheRuntimeFolder();
    void failureToCheckCountsAsNoOtherCopy_data();
    void failureToCheckCountsAsNoOtherCopy();
    void lockNamingNobody_data();
    void lockNamingNobody();
    void unsafeLockPlaceStartsUnguarded_data();
    void unsafeLockPlaceStartsUnguarded();
    void missingLockFolderIsMadePrivate();

private:
    std::unique_ptr<IsolatedUserFolders> m_folders;
    QString m_lockPath;
};

void tst_SingleInstance::init()
{
    m_folders = std::make_unique<IsolatedUserFolders>();
    m_lockPath = m_folders->runtimeDir() + QStringLiteral("/test.lock");
}

void tst_SingleInstance::cleanup()
{
    m_folders.reset();
}

void tst_SingleInstance::secondCopyRefusedWhileFirstRuns_data()
{
    QTest::addColumn<int>("runningSecs");
    QTest::newRow("first copy just started") << 0;
    // However long a copy runs, its lock never goes stale by age.
    QTest::newRow("first copy running for a day") << 86400;
}

void tst_SingleInstance::secondCopyRefusedWhileFirstRuns()
{
    QFETCH(int, runningSecs);
    Copy first = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*first), QStringLiteral("acquired"));
    if (runningSecs > 0) {
        QFile lock(m_lockPath);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-runningSecs),
                                 QFileDevice::FileModificationTime));
    }
    const QByteArray lockBefore = FileBytes(m_lockPath);
    QVERIFY(lockBefore.startsWith(QByteArray::number(first->processId()) + '\n'));

    Copy second = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*second), QStringLiteral("refused"));

    // The first copy is untouched: still running, still the holder, and
    // still refusing the next one.
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(FileBytes(m_lockPath), lockBefore);
    Copy third = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*third), QStringLiteral("refused"));

    // The guard's own judgement, without the holder's file lock behind it
    // (which alone would refuse a removal): a lock naming the live first
    // copy, as old as its lock, is never taken for one left behind.
    const QString copied = m_folders->runtimeDir() + QStringLiteral("/copied.lock");
    {
        QFile lock(copied);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QCOMPARE(lock.write(lockBefore), lockBefore.size());
        QVERIFY(lock.flush()); // or closing would stamp the file with now
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-runningSecs),
                                 QFileDevice::FileModificationTime));
    }
    Copy fourth = StartCopy({copied});
    QCOMPARE(Verdict(*fourth), QStringLiteral("refused"));
    QCOMPARE(FileBytes(copied), lockBefore);

    EndCopy(*first);
}

void tst_SingleInstance::startAfterFirstCopyEnds_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("first copy ended normally") << false;
    QTest::newRow("first copy killed with SIGKILL") << true;
}

void tst_SingleInstance::startAfterFirstCopyEnds()
{
    QFETCH(bool, killed);
    Copy first = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*first), QStringLiteral("acquired"));

    if (killed) {
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        // The dead copy's lock is left behind and must not block.
        QVERIFY(QFile::exists(m_lockPath));
    } else {
        EndCopy(*first);
        QVERIFY(!QFile::exists(m_lockPath));
    }

    Copy next = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*next), QStringLiteral("acquired"));
    QVERIFY(FileBytes(m_lockPath).startsWith(QByteArray::number(next->processId()) + '\n'));
    EndCopy(*next);
}

void tst_SingleInstance::simultaneousStartsLeaveExactlyOne()
{
    std::vector<Copy> copies;
    for (int i = 0; i < 20; ++i)
        copies.push_back(StartCopy({m_lockPath}));

    QStringList verdicts;
    for (Copy &copy : copies)
        verdicts.append(Verdict(*copy));

    QCOMPARE(verdicts.count(QStringLiteral("acquired")), 1);
    QCOMPARE(verdicts.count(QStringLiteral("refused")), 19);

    for (int i = 0; i < int(copies.size()); ++i) {
        if (verdicts.at(i) == QStringLiteral("acquired")) {
            QVERIFY(FileBytes(m_lockPath).startsWith(QByteArray::number(copies.at(i)->processId()) + '\n'));
            EndCopy(*copies.at(i));
        }
    }
}

void tst_SingleInstance::lockLiesInTheRuntimeFolder_data()
{
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("runtime folder") << true;
    // The toolkit finds no runtime folder when the one it would make in the
    // temporary folder is taken by a file: the lock then lies in a folder of
    // the temporary folder that carries this user's number, so that users
    // sharing /tmp never share it.
    QTest::newRow("no usable runtime folder") << false;
}

void tst_SingleInstance::lockLiesInTheRuntimeFolder()
{
    QFETCH(bool, runtimeFolder);
    QString expected = m_folders->runtimeDir() + QStringLiteral("/orv-vestral-number.lock");
    QTemporaryDir temporary;
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    const auto restoreTemporary = qScopeGuard([&oldTemporary] {
        oldTemporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTemporary);
    });
    if (!runtimeFolder) {
        const passwd *user = ::getpwuid(::geteuid());
        QVERIFY(user);
        QFile taken(temporary.filePath(QStringLiteral("runtime-") + QFile::decodeName(user->pw_name)));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());
        expected = temporary.path() + QStringLiteral("/orv-vestral-number-%1/orv-vestral-number.lock").arg(::getuid());
    }
    QCOMPARE(SingleInstanceGuard::DefaultLockPath(), expected);

    // Copies started without a path find each other through that folder.
    Copy first = StartCopy();
    QCOMPARE(Verdict(*first), QStringLiteral("acquired"));
    QVERIFY(FileBytes(expected).startsWith(QByteArray::number(first->processId()) + '\n'));
    Copy second = StartCopy();
    QCOMPARE(Verdict(*second), QStringLiteral("refused"));
    EndCopy(*first);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(QFileInfo(expected).absolutePath()).constData(), &status), 0);
    QVERIFY(S_ISDIR(status.st_mode));
    QCOMPARE(status.st_mode & 0777, 0700u);
    QCOMPARE(status.st_uid, ::geteuid());
}

void tst_SingleInstance::failureToCheckCountsAsNoOtherCopy_data()
{
    QTest::addColumn<QString>("lockPath");

    QTest::newRow("lock folder would lie under a file") << QStringLiteral("<file>/folder/orv.lock");
    QTest::newRow("lock folder cannot be made") << QStringLiteral("/proc/orv-no-such-folder/orv.lock");
    QTest::newRow("lock folder read-only") << QStringLiteral("<read-only>/orv.lock");
}

void tst_SingleInstance::failureToCheckCountsAsNoOtherCopy()
{
    QFETCH(QString, lockPath);
    QTemporaryDir scratch;
    if (lockPath.startsWith(QStringLiteral("<file>"))) {
        QFile file(scratch.filePath(QStringLiteral("plain-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        lockPath.replace(QStringLiteral("<file>"), file.fileName());
    } else if (lockPath.startsWith(QStringLiteral("<read-only>"))) {
        const QString folder = scratch.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("root writes into read-only folders: tst_singleinstance_unprivileged runs this as nobody");
        lockPath.replace(QStringLiteral("<read-only>"), folder);
    }

    SingleInstanceGuard guard(lockPath);
    QVERIFY(guard.TryAcquire());
    QVERIFY(!guard.IsHolding());

    // The same holds for a copy in a process of its own.
    Copy copy = StartCopy({lockPath});
    QCOMPARE(Verdict(*copy), QStringLiteral("acquired"));
    EndCopy(*copy);
}

void tst_SingleInstance::lockNamingNobody_data()
{
    QTest::addColumn<int>("ageSecs");
    QTest::addColumn<QString>("verdict");

    // A copy killed after creating its lock but before writing its process
    // id leaves such a lock; a young one may be a copy starting right now.
    QTest::newRow("left an hour ago") << 3600 << QStringLiteral("acquired");
    QTest::newRow("left just now") << 0 << QStringLiteral("refused");
    // A crash, then the clock set back: the lock's time lies ahead.
    QTest::newRow("time an hour ahead") << -3600 << QStringLiteral("acquired");
}

void tst_SingleInstance::lockNamingNobody()
{
    QFETCH(int, ageSecs);
    QFETCH(QString, verdict);
    {
        QFile lock(m_lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSecs), QFileDevice::FileModificationTime));
    }

    Copy copy = StartCopy({m_lockPath});
    QCOMPARE(Verdict(*copy), verdict);
    if (verdict == QStringLiteral("acquired")) {
        QVERIFY(FileBytes(m_lockPath).startsWith(QByteArray::number(copy->processId()) + '\n'));
        EndCopy(*copy);
    }
}

void tst_SingleInstance::unsafeLockPlaceStartsUnguarded_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("folderIsLink");
    QTest::addColumn<QString>("planted");

    // Another local user may have made the lock folder in a shared /tmp and
    // planted in it: a pipe blocks the start in open(), a link to /dev/zero
    // reads until memory runs out, a lock naming a live process refuses
    // every start. Such a place is not used: the copy starts unguarded.
    QTest::newRow("own folder open to all, pipe") << 0777 << false << false << QStringLiteral("pipe");
    QTest::newRow("own folder open to the group, live lock") << 0770 << false << false << QStringLiteral("live lock");
    QTest::newRow("other user's private folder, pipe") << 0700 << true << false << QStringLiteral("pipe");
    QTest::newRow("other user's private folder, live lock") << 0700 << true << false << QStringLiteral("live lock");
    QTest::newRow("other user's private folder, link to /dev/zero") << 0700 << true << false
                                                                    << QStringLiteral("link to /dev/zero");
    // In a safe folder, still nothing but a regular file is opened.
    QTest::newRow("own private folder, pipe") << 0700 << false << false << QStringLiteral("pipe");
    QTest::newRow("own private folder, link to /dev/zero") << 0700 << false << false
                                                           << QStringLiteral("link to /dev/zero");
    // A link is never followed, even to a regular file: with the link taken
    // for its target, a live copy's lock there would refuse this start.
    QTest::newRow("own private folder, link to a live lock") << 0700 << false << false
                                                             << QStringLiteral("link to a live lock");
    // The folder's name must be the folder itself: a link that another user
    // turns between this user's own private folder and a folder of theirs
    // holding a pipe would let the check see the one and the lock open the
    // other.
    QTest::newRow("link to an own private folder, live lock") << 0700 << false << true
                                                              << QStringLiteral("live lock");
}

void tst_SingleInstance::unsafeLockPlaceStartsUnguarded()
{
    QFETCH(int, folderMode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, folderIsLink);
    QFETCH(QString, planted);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");

    QTemporaryDir scratch;
    const QString realFolder = scratch.filePath(QStringLiteral("orv-vestral-number-lock"));
    QVERIFY(QDir().mkpath(realFolder));
    const QString folder = folderIsLink ? scratch.filePath(QStringLiteral("link-to-lock-folder")) : realFolder;
    if (folderIsLink)
        QVERIFY(QFile::link(realFolder, folder));
    const QString lockPath = folder + QStringLiteral("/orv-vestral-number.lock");
    Copy holder;
    QByteArray plantedBytes;
    if (planted == QStringLiteral("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0666), 0);
    } else if (planted == QStringLiteral("link to /dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockPath));
    } else {
        // A live copy's lock, copied without the copy's file lock.
        holder = StartCopy({m_lockPath});
        QCOMPARE(Verdict(*holder), QStringLiteral("acquired"));
        const bool linked = planted == QStringLiteral("link to a live lock");
        QFile lock(linked ? folder + QStringLiteral("/copied.lock") : lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(FileBytes(m_lockPath));
        lock.close();
        if (linked)
            QVERIFY(QFile::link(lock.fileName(), lockPath));
        plantedBytes = FileBytes(lockPath);
    }
    QCOMPARE(::chmod(QFile::encodeName(realFolder).constData(), mode_t(folderMode)), 0);
    if (otherOwner)
        QCOMPARE(::chown(QFile::encodeName(realFolder).constData(), 65534, 65534), 0); // nobody

    Copy copy = StartCopy({lockPath});
    QCOMPARE(Verdict(*copy), QStringLiteral("acquired"));
    QCOMPARE(Holding(*copy), QStringLiteral("unguarded"));
    QVERIFY(QFileInfo(lockPath).isSymLink() || QFileInfo::exists(lockPath));
    if (!plantedBytes.isEmpty())
        QCOMPARE(FileBytes(lockPath), plantedBytes);
    EndCopy(*copy);
    if (holder)
        EndCopy(*holder);
}

void tst_SingleInstance::missingLockFolderIsMadePrivate()
{
    // Made under a umask that takes nothing away: the mode is the guard's.
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("orv-vestral-number-lock"));
    const ::mode_t before = ::umask(0);

    SingleInstanceGuard guard(folder + QStringLiteral("/orv-vestral-number.lock"));
    const bool acquired = guard.TryAcquire();
    ::umask(before);
    QVERIFY(acquired);
    QVERIFY(guard.IsHolding());
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0700u);
    QCOMPARE(status.st_uid, ::geteuid());
}

QTEST_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
