/*
 * Plays a scripted round with every frame drawn and keeps two extremes: the slowest frame and the
 * one that spent longest on texts. The measuring happens in the watch's callback, which updates
 * the locals of TimeTextFrames while RunScript is running.
 */
#include "benchmark/text_frames.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "benchmark/drawing_watch.h"
#include "platform/scene/stage.h"
#include "play/script.h"

namespace bench {
namespace {

using namespace platform;

// Counters that change every frame and texts that a tween rebuilds, on the screens where a player sees them most.
constexpr std::string_view ROUND = R"(record {"_tutorialStep": 3, "_gem": 1234567, "_coin": 98765432}
launch
until scene 1.MainScene
wait 3
tap OnClickBattle
until scene 2.GameScene
autoplay battle
until shown resultObj
wait 3
tap OnClickExit
until scene 1.MainScene
wait 3)";

}  // namespace

TextFrames TimeTextFrames() {
    DrawingWatch watch;
    play::Driver driver;
    driver.windowSize = {1080, 1920};
    driver.drawsEveryFrame = true;
    driver.watch = &watch;
    std::string scene;
    TextFrames times;
    auto start = std::chrono::steady_clock::now();
    watch.onFrameEnd = [&] {
        watch.Finish();
        const auto end = std::chrono::steady_clock::now();
        // The end of this frame becomes the start of the next, so no time between two callbacks
        // goes uncounted.
        const FrameTime frame{std::chrono::duration<double, std::milli>(end - std::exchange(start, end)).count(),
                              watch.TextMilliseconds()};
        const std::string& shown = Stage::Instance().SceneName();
        // The new name is stored even though the frame is dropped, so just the first frame under a
        // changed scene name is left out.
        if (std::exchange(scene, shown) != shown) return;
        if (frame.whole > times.slowest.whole) times.slowest = frame;
        if (frame.text > times.mostText.text) times.mostText = frame;
        ++times.frames;
    };
    play::RunScript(driver, ROUND, "text frames");
    return times;
}

}  // namespace bench
