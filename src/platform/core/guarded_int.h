#pragma once

#include <cstdint>

namespace platform {

// An int that is masked anew at each write, so that a memory scanner cannot search for its value.
class GuardedInt {
public:
    GuardedInt(int value = 0) : _mask(NextMask()), _masked(static_cast<uint32_t>(value) ^ _mask) {}

    operator int() const { return static_cast<int>(_masked ^ _mask); }

private:
    static uint32_t NextMask();

    uint32_t _mask;
    uint32_t _masked;
};

}  // namespace platform
