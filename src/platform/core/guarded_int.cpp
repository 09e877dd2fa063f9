#include "platform/core/guarded_int.h"

#include <random>

namespace platform {

// Not the game's random numbers: a seed must give the same game however often an amount is written.
uint32_t GuardedInt::NextMask() {
    thread_local std::mt19937 masks{std::random_device()()};
    return masks();
}

}  // namespace platform
