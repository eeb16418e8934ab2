#include "services/random.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>

namespace Rnd {

namespace {
QRandomGenerator &Generator()
{
    static QRandomGenerator generator(1u);
    return generator;
}
} // namespace

void SeedFromTimer()
{
    // Milliseconds since the epoch mixed with the monotonic clock's
    // nanoseconds, so two starts in the same millisecond still differ.
    QElapsedTimer timer;
    timer.start();
    const quint64 mixed = quint64(QDateTime::currentMSecsSinceEpoch()) ^ (quint64(timer.nsecsElapsed()) << 17)
                          ^ quint64(timer.msecsSinceReference());
    Generator().seed(quint32(mixed ^ (mixed >> 32)));
}

void Seed(quint32 seed)
{
    Generator().seed(seed);
}

float Next()
{
    // 24 random bits scaled by 2^-24: exact in single precision, so the
    // value is never rounded up to 1.
    return float(Generator().generate() >> 8) * (1.0f / 16777216.0f);
}

} // namespace Rnd
