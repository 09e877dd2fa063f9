#pragma once

#include <cstdint>

#include "platform/core/singleton.h"

namespace platform {

// A small generator (SplitMix64) that gives the same numbers for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : _state(seed) {}

    // In [0, 1], both ends included.
    float Value();
    // In [low, high], both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    // In [0, count). Throws std::out_of_range unless count is positive.
    int Below(int count);

private:
    uint64_t Next();

    uint64_t _state;
};

class Random : public Singleton<Random> {
public:
    explicit Random(uint64_t seed) : _game(seed), _looks(~seed) {}

    // For whatever decides the game.
    static RandomStream& Game() { return Instance()._game; }
    // For particles and shakes, so that looks never change an outcome.
    static RandomStream& Looks() { return Instance()._looks; }

private:
    RandomStream _game;
    RandomStream _looks;
};

}  // namespace platform
