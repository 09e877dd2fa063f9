#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/geometry.h"

namespace bench {

// The shipped program, next to this one, running for as long as this object lives. Its log, with the debug lines
// that say when each scene reaches the screen, goes to a file in its data folder.
class RealGame {
public:
    // Throws std::runtime_error when it cannot be started.
    explicit RealGame(const std::filesystem::path& dataFolder);
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;
    ~RealGame();

    // Returns once the first frame of the scene has been presented. Throws std::runtime_error after a minute, or
    // when the program has ended.
    void AwaitScene(std::string_view scene) const;
    // A real click of the mouse, through the display; the point is in the window's pixels. Needs xdotool.
    static void Click(platform::Vec2 point);

    platform::Seconds ProcessorTime() const;
    // The most memory that it has held at once, in megabytes.
    double PeakMegabytes() const;

private:
    pid_t _process = 0;
    std::filesystem::path _log;
};

}  // namespace bench
