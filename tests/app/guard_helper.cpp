// A stand-in for a starting copy of the program, for the single-copy tests:
// takes the guard (the lock path from the first argument, or the default
// one) and prints "acquired" or "refused"; after "acquired" a second line
// says "holding" or, when it found no safe place for a lock, "unguarded". A
// copy that acquired keeps the lock until it is killed or its standard input
// closes.
#include "app/singleinstance.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    SingleInstanceGuard guard(arguments.size() > 1 ? arguments.at(1) : SingleInstanceGuard::DefaultLockPath());

    const bool acquired = guard.TryAcquire();
    std::fputs(acquired ? "acquired\n" : "refused\n", stdout);
    std::fflush(stdout);
    if (!acquired)
        return 0;
    std::fputs(guard.IsHolding() ? "holding\n" : "unguarded\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
