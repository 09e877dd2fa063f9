#include "platform/core/clock.h"

namespace platform {

UtcTime SystemUtcNow() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

void Clock::BeginFrame(float unscaledDeltaTime) {
    ++_frame;
    // One reading a frame: the clock's own steps back are seen here, however the game reads it in between.
    const UtcTime utc = _utcNow();
    _hasUtcGoneBack = utc < _frameUtc;
    _frameUtc = utc;
    _unscaledDeltaTime = unscaledDeltaTime;
    _deltaTime = unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
}

}  // namespace platform
