#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/core/singleton.h"

namespace platform {

using namespace std::chrono_literals;

// A span of game time. Durations such as 250ms convert to it.
using Seconds = std::chrono::duration<double>;

// In milliseconds, since the year 1 does not fit a nanosecond clock.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
inline constexpr UtcTime NEVER_TIME = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

UtcTime SystemUtcNow();

// The game's only source of time: the app, or a test, advances it once a frame.
class Clock : public Singleton<Clock> {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    explicit Clock(std::function<UtcTime()> utcNow = SystemUtcNow) : _utcNow(std::move(utcNow)) {}

    void BeginFrame(float unscaledDeltaTime);

    static UtcTime UtcNow() { return Instance()._utcNow(); }
    // Whether the UTC clock read earlier as this frame began than as the last one did: it was put back, by a time sync
    // or by hand. A stamp of the game's may now lie ahead of it.
    static bool HasUtcGoneBack() { return Instance()._hasUtcGoneBack; }
    static int64_t Frame() { return Instance()._frame; }
    // The length of this frame and the time since launch, in seconds.
    static float DeltaTime() { return Instance()._deltaTime; }
    static float UnscaledDeltaTime() { return Instance()._unscaledDeltaTime; }
    static double Time() { return Instance()._time; }
    static double UnscaledTime() { return Instance()._unscaledTime; }
    // 0 pauses the game. A new scale holds from the next frame.
    static float TimeScale() { return Instance()._timeScale; }
    static void SetTimeScale(float scale) { Instance()._timeScale = scale; }

private:
    std::function<UtcTime()> _utcNow;
    int64_t _frame = 0;
    UtcTime _frameUtc = NEVER_TIME;
    bool _hasUtcGoneBack = false;
    float _timeScale = 1.0f;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
};

}  // namespace platform
