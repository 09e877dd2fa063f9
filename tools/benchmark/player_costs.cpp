#include "benchmark/player_costs.h"

#include <optional>
#include <stdexcept>
#include <thread>

#include "benchmark/budget.h"
#include "benchmark/real_game.h"
#include "benchmark/timing.h"
#include "platform/render/viewport.h"
#include "play/nodes.h"
#include "play/script.h"
#include "shell/scene_stack.h"

namespace bench {
namespace {

using namespace platform;

constexpr const char* RECORD = R"({"_tutorialStep": 3, "_myAge": 2})";
// Long enough to see a screen change that comes now and then, such as a blink.
constexpr Seconds LOOKED_AT = 2s;

// The real program on the home of a returning player, and a guide that goes the same way in this process to tell
// where each button is.
class Walk {
public:
    Walk() {
        for (play::Driver* driver : {&_played, &_guide}) {
            driver->now = SystemUtcNow();
            driver->WriteRecord(RECORD);
        }
        play::RunScript(_guide, "launch\nuntil scene 1.MainScene");
        _game.emplace(_played.DataFolder());
        _game->AwaitScene(shell::MAIN_SCENE);
        Settle();
    }

    void Tap(const std::string& name) {
        const Node* button = play::FindShown(name);
        if (!button) throw std::runtime_error("the benchmark finds no " + name);
        RealGame::Click(CanvasToPixels(_guide.windowSize) * play::CenterOf(*button));
        _guide.Tap(name);
    }

    void Settle() {
        _guide.Wait(budget.settling);
        std::this_thread::sleep_for(budget.settling);
    }

    // Whether the guide's picture changes at all while it is looked at.
    bool Animates() {
        _guide.drawsEveryFrame = true;
        // The first frames drawn make the glyphs and load the pages that the screen needs, and a glyph made in a
        // frame joins the atlas in the next: those frames are the drawing's first, not the screen's.
        _guide.Wait(LOOKED_AT / 4);
        const int before = _guide.FramesShown();
        _guide.Wait(LOOKED_AT);
        _guide.drawsEveryFrame = false;
        return _guide.FramesShown() > before;
    }

    const RealGame& Game() const { return *_game; }

private:
    play::Driver _played;
    play::Driver _guide;
    std::optional<RealGame> _game;
};

}  // namespace

double StartUpSeconds(Player player) {
    play::Driver data;
    if (player == Player::Returning) {
        data.now = SystemUtcNow();
        data.WriteRecord(RECORD);
    }
    std::optional<RealGame> game;
    return MillisecondsOf([&] {
               game.emplace(data.DataFolder());
               game->AwaitScene(player == Player::New ? shell::GAME_SCENE : shell::MAIN_SCENE);
           }) /
           1000;
}

ScreenAtRest ScreenLoad(const std::vector<std::string>& taps) {
    Walk walk;
    for (const std::string& name : taps) {
        walk.Tap(name);
        walk.Settle();
    }
    const bool animates = walk.Animates();
    const Seconds before = walk.Game().ProcessorTime();
    const double watched = MillisecondsOf([] { std::this_thread::sleep_for(budget.watched); }) / 1000;
    return {(walk.Game().ProcessorTime() - before).count() / watched, animates};
}

double PeakMegabytesOfPlay() {
    Walk walk;
    for (const char* name : {"OnClickSetting", "closeBtn", "OnClickBattle"}) {
        walk.Tap(name);
        walk.Settle();
    }
    // A summons a second, so that cats of both sides come and fight.
    for (Seconds played{}; played < budget.battle; played += 1s) {
        walk.Tap("OnClickCard(0)");
        std::this_thread::sleep_for(1s);
    }
    return walk.Game().PeakMegabytes();
}

}  // namespace bench
