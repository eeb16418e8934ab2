// One running copy of the program per user: a lock file in the user's
// runtime folder, held for the life of the process.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(QString lockPath = DefaultLockPath());
    ~SingleInstanceGuard();

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when no other copy holds the lock, which this copy then keeps.
    // A lock left by a copy that died is taken over. A failure to check
    // (no runtime folder, no permission) counts as no other copy, and so
    // does a lock folder that another user owns or may write into, or that
    // is a link, or a lock that is no regular file: such a lock is never
    // opened.
    bool TryAcquire();

    // True once TryAcquire has taken the lock.
    bool IsHolding() const;

    QString lockPath() const { return m_lockPath; }

    // <runtime folder>/orv-vestral-number.lock, or, when there is no runtime
    // folder, one in the folder orv-vestral-number-<user number> of the
    // temporary folder.
    static QString DefaultLockPath();

    // A lock whose content names no process counts as left behind once its
    // time lies this far from now, in the past or in the future.
    static constexpr int kUnreadableLockAgeSecs = 10;

private:
    QString m_lockPath;
    // The lock folder, opened once it proved safe; -1 before.
    int m_folder = -1;
    std::unique_ptr<QLockFile> m_lock;
};
