// The program's one random-number generator: single-precision values in
// [0, 1), seeded from the system timer at start-up and again when the exit
// screen loads. Tests seed it with a fixed value.
#pragma once

#include <QtGlobal>

namespace Rnd {

void SeedFromTimer();
void Seed(quint32 seed);

// The next value, uniformly distributed in [0, 1); never 1.
float Next();

} // namespace Rnd
