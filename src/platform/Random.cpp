/*
 * Shares one generator, created on first use from two clock readings combined; reseeding restarts
 * that same object, and a draw advances the generator passed in.
 */
#include "platform/Random.h"

#include <chrono>
#include <utility>

namespace platform {

RandomGenerator& randomGenerator()
{
    static RandomGenerator g(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()
            ^ std::chrono::system_clock::now().time_since_epoch().count()));
    return g;
}

void seedRandom(std::uint32_t seed)
{
    randomGenerator().seed(seed);
}

int randomInteger(RandomGenerator& g, int lo, int hi)
{
    // The distribution requires its lower bound first.
    if (lo > hi)
        std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(g);
}

} // namespace platform
