#pragma once
// One random generator for the run, seeded once (from the clock, or a fixed seed in tests and
// benchmarks) and never reseeded per draw. Algorithms take the generator as a parameter.
#include <cstdint>
#include <random>

namespace platform {

using RandomGenerator = std::mt19937;

RandomGenerator& randomGenerator();
// Seeds the run's generator; called once at start (from the clock) or by tests with a fixed seed.
void seedRandom(std::uint32_t seed);
// An integer between lo and hi inclusive (the bounds may come in either order).
int randomInteger(RandomGenerator& g, int lo, int hi);

} // namespace platform
