#include "app/main_loop.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/display_loss.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "platform/ui/input.h"

namespace app {
namespace {

using namespace platform;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds FRAME_PERIOD = std::chrono::nanoseconds(1s) / 60;
constexpr auto BACKGROUND_POLL = 100ms;
// After a hitch the game slows down instead of leaping ahead.
constexpr Seconds LONGEST_FRAME = 100ms;

volatile std::sig_atomic_t isSignalled = 0;

// Called from inside the window library, where it found the display gone; the process ends when it returns.
void EndForLostDisplay(Game& game) {
    LogInfo("The display has gone away: the game saves and ends");
    game.Terminate();
}

void Feed(const WindowEvent& event, Game& game) {
    Input& input = Input::Instance();
    switch (event.type) {
        case WindowEvent::Type::PointerDown: return input.PointerDown(event.point);
        case WindowEvent::Type::PointerMove: return input.PointerMove(event.point);
        case WindowEvent::Type::PointerUp: return input.PointerUp(event.point);
        case WindowEvent::Type::Wheel: return input.Wheel(event.point, event.wheel);
        case WindowEvent::Type::BackDown: return input.SetBackKey(true);
        case WindowEvent::Type::BackUp: return input.SetBackKey(false);
        case WindowEvent::Type::Minimized: return game.SetInBackground(true);
        case WindowEvent::Type::Restored: return game.SetInBackground(false);
        case WindowEvent::Type::CloseRequested: return game.RequestClose();
    }
}

// The first frame of each scene to reach the screen is logged: that is when a player sees it, which is what a wait for
// a scene, such as the start-up's, is timed to.
void NoteSceneShown(std::string& sceneOnScreen) {
    const std::string& scene = Stage::Instance().SceneName();
    if (scene != sceneOnScreen) LogDebug("{} is on screen", sceneOnScreen = scene);
}

}  // namespace

void RunInWindow(Game& game) {
    // SIGHUP: the terminal that started the game has closed.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { isSignalled = 1; });
    Window window({.title = "Pawline", .width = 540, .height = 960, .iconSprite = "app_icon"});
    const DisplayLossWatch watch([&game] { EndForLostDisplay(game); });

    std::string sceneOnScreen;
    for (SteadyClock::time_point last = SteadyClock::now(), due = last; !game.HasEnded();) {
        const SteadyClock::time_point now = SteadyClock::now();
        const Seconds elapsed = std::min<Seconds>(now - std::exchange(last, now), LONGEST_FRAME);
        for (const WindowEvent& event : window.PollEvents()) Feed(event, game);
        if (isSignalled) return game.Terminate();

        if (game.IsInBackground()) {
            // There it only keeps the data folder.
            game.Step(0);
            std::this_thread::sleep_for(BACKGROUND_POLL);
            continue;
        }
        Screen::Instance().size = window.CanvasSize();
        game.Step(static_cast<float>(elapsed.count()));
        const int framesShown = window.FramesShown();
        window.Draw([&](Painter& painter) { game.Draw(painter); });
        if (window.FramesShown() != framesShown) NoteSceneShown(sceneOnScreen);
        due = std::max(due + FRAME_PERIOD, now);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace app
