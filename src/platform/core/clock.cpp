#include "platform/core/clock.h"

namespace platform {

UtcTime SystemUtcNow() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

void Clock::BeginFrame(float unscaledDeltaTime) {
    ++_frame;
    _unscaledDeltaTime = unscaledDeltaTime;
    _deltaTime = unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
}

}  // namespace platform
