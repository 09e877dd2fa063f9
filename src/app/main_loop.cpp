#include "app/main_loop.h"

#include <algorithm>
#include <csignal>
#include <optional>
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

// The exit's save, made once, whichever way out comes first: the loop's end, a signal, the display gone or an error.
class ExitSave {
public:
    explicit ExitSave(Game& game) : _game(game) {}

    // Saves and ends the game, unless it has ended already, and gives whether the progress is saved.
    bool Make() {
        if (_isSaved) return *_isSaved;
        try {
            _isSaved = _game.HasEnded() ? _game.HasEndedSaved() : _game.Terminate();
        } catch (const std::exception& error) {
            LogError("The exit's save failed: {}", error.what());
            _isSaved = false;
        }
        if (!*_isSaved) LogError("The progress since the last save is lost: it could not be saved");
        return *_isSaved;
    }

private:
    Game& _game;
    std::optional<bool> _isSaved;
};

void Feed(const WindowEvent& event, Game& game, Window& window) {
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
        case WindowEvent::Type::CloseRequested:
            if (game.RequestClose()) window.Restore();
            return;
    }
}

// The first frame of each scene to reach the screen is logged: that is when a player sees it, which is what a wait for
// a scene, such as the start-up's, is timed to.
void NoteSceneShown(std::string& sceneOnScreen) {
    const std::string& scene = Stage::Instance().SceneName();
    if (scene != sceneOnScreen) LogDebug("{} is on screen", sceneOnScreen = scene);
}

// Until the game ends, or a signal asks it to.
void Play(Game& game, Window& window) {
    std::string sceneOnScreen;
    for (SteadyClock::time_point last = SteadyClock::now(), due = last; !game.HasEnded() && !isSignalled;) {
        const SteadyClock::time_point now = SteadyClock::now();
        const Seconds elapsed = std::min<Seconds>(now - std::exchange(last, now), LONGEST_FRAME);
        for (const WindowEvent& event : window.PollEvents()) Feed(event, game, window);
        if (isSignalled) return;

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

}  // namespace

bool RunInWindow(Game& game) {
    // SIGHUP: the terminal that started the game has closed. One that comes after the exit's save finds it made.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { isSignalled = 1; });
    // A write to a display that has gone away must not end the game before its save: the window library finds out.
    std::signal(SIGPIPE, SIG_IGN);
    ExitSave exitSave(game);
    std::optional<Window> window(
        std::in_place, WindowOptions{.title = "Pawline", .width = 540, .height = 960, .iconSprite = "app_icon"});
    const DisplayLossWatch watch([&exitSave] {
        LogInfo("The display has gone away: the game ends");
        return exitSave.Make();
    });
    try {
        Play(game, *window);
    } catch (const std::exception& error) {
        LogError("An error ended the game: {}", error.what());
        exitSave.Make();
        // Its closing may be what finds the display gone: the watch is still there to end with the save's word.
        window.reset();
        throw;
    }
    const bool isSaved = exitSave.Make();
    window.reset();
    return isSaved;
}

}  // namespace app
