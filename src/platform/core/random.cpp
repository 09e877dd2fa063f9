/*
 * Adds a fixed step to a 64-bit state and scrambles the sum for each draw, from which Value() and
 * Below() take their numbers.
 */
#include "platform/core/random.h"

#include <stdexcept>

namespace platform {

uint64_t RandomStream::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    constexpr float LARGEST = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, so the ends are reached: 0 gives 0 and 16777215 gives
    // 1.
    return static_cast<float>(Next() >> 40) / LARGEST;
}

int RandomStream::Below(int count) {
    if (count <= 0) throw std::out_of_range("there is nothing to pick from");
    return static_cast<int>(Next() % static_cast<uint64_t>(count));
}

}  // namespace platform
