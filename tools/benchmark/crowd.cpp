/*
 * Fights two battles with a rich record and turns samples of their frames into the crowd figures.
 * MeasureCrowds has PlayBattle run first without a window, for the size of the crowd and the
 * income of fish alone, then with one, for the times too. In each frame PlayBattle summons, steps
 * the game, draws it, and has the same quads replayed by bare SDL. The timings are then taken from
 * the frames in which the crowd is near its largest.
 */
#include "benchmark/crowd.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "battle/screen/ui_manager.h"
#include "benchmark/budget.h"
#include "benchmark/draw_replay.h"
#include "benchmark/drawing_watch.h"
#include "benchmark/timing.h"
#include "model/record/user_manager.h"
#include "model/rules/stats.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "play/autoplay.h"
#include "play/script.h"
#include "shell/scene_stack.h"

namespace bench {
namespace {

using namespace model;
using battle::GameManager;

// Long enough for both sides to stop growing, where the battle does not end sooner.
constexpr double FULL_SHARE = 0.9;
// Late enough for a crowd of hundreds.
constexpr int SCREENSHOT_FRAME = 20 * play::Driver::FRAMES_PER_SECOND;

// The two literals join into a single script line, to which PlayBattle adds the launch.
constexpr const char* RECORD =
    R"(record {"_tutorialStep": 3, "_timeLine": 5, "_myAge": 0, "_enemyAge": 5, "_maxEnemyAge": 6, "_costLevel": 100, )"
    R"("_baseLevel": 100, "_unLockUnitList": [0, 1, 2]})";

// Without a window only the crowd and the step are filled in; the rest stays 0.
struct FrameSample {
    int crowd = 0;
    double step = 0;
    double draw = 0;
    double replay = 0;
    double blended = 0;
    double opaque = 0;
    int drawCalls = 0;
};

struct Battle {
    std::vector<FrameSample> frames;
    double fishPerSecond = 0;
};

// Writes into the live user data, so it comes after the launch, and before the game scene is
// loaded so that the battle starts with it. Cards and research are replaced, not added to.
void Equip(int cards, int level) {
    UserData& user = User();
    user._cardList.clear();
    for (int index = 1; index <= cards; ++index) user._cardList.push_back({index, level, 0});
    user._researchList.clear();
    for (const auto& row : ResearchDataList()) {
        MyResearch& research = user._researchList.emplace_back();
        research.Init(row->index);
        for (const RESEARCH_TYPE branch : {RESEARCH_TYPE::LEFT, RESEARCH_TYPE::CENTER, RESEARCH_TYPE::RIGHT}) {
            research._levelMap[branch] = Utils::GetResearchMaxLevel(row->StatOf(branch));
        }
    }
}

// Edits the sprites of the shared catalogue in place, and nothing here gives them their shapes
// back. MeasureCrowds therefore asks for it only in its last battle.
void ForgetShapes() {
    for (const platform::Sprite* sprite : platform::SpriteCatalog::Instance().All()) {
        auto& box = const_cast<platform::Sprite&>(*sprite);
        box.shape.clear();
        box.solid.clear();
        box.isMiddleSolid = false;
    }
}

// On a tie the lower slot stays.
int CheapestSlot() {
    int cheapest = 0;
    for (const int slot : {1, 2}) {
        if (battle::SummonCost(slot) < battle::SummonCost(cheapest)) cheapest = slot;
    }
    return cheapest;
}

// Sends out a cat whenever the fish allow, which is at most one a frame: a step brings one or two fish.
int Summon(int slot) {
    GameManager& game = GameManager::Instance();
    const int cost = battle::SummonCost(slot);
    // The return value is the fish spent, 0 when they do not suffice, so that PlayBattle can add
    // it up.
    if (game.GetCost() < cost) return 0;
    battle::UIManager::Instance().OnClickCard(slot);
    return cost;
}

FrameSample DrawFrame(platform::Window& window, const DrawingWatch& watch, const play::Driver& driver) {
    FrameSample sample;
    window.PollEvents();
    sample.draw = MillisecondsOf([&] {
        window.Draw([&](platform::Painter& painter) { driver.Game().Draw(painter); });
        // Within the measured time, so that it covers the renderer's work and not just the handing
        // over.
        FinishDrawing();
    });
    // Taken before the next frame replaces this one. The replay goes straight to the renderer,
    // past the window, so the watch still holds the game's own frame when the draw calls are read
    // below.
    const DrawReplay replay(watch.LastFrame());
    sample.replay = replay.Draw(watch.Renderer());
    sample.blended = replay.BlendedScreens();
    sample.opaque = replay.OpaqueScreens();
    sample.drawCalls = watch.DrawCalls();
    return sample;
}

struct Drawing {
    bool draws = false;
    bool asWholeBoxes = false;
    std::filesystem::path screenshot;
};

Battle PlayBattle(int cards, int level, const Drawing& drawing) {
    play::Driver driver;
    driver.SetAds(AdBehaviour::None);
    play::RunScript(driver, fmt::format("{}\nlaunch\nuntil scene 1.MainScene", RECORD));
    Equip(cards, level);
    if (drawing.asWholeBoxes) ForgetShapes();
    // Declared before the window, which keeps a pointer to it, so that it is destroyed after the
    // window.
    DrawingWatch watch;
    std::optional<platform::Window> window;
    if (drawing.draws) window.emplace(platform::WindowOptions{.title = "Pawline benchmark", .watch = &watch});
    LoadScene(shell::GAME_SCENE);
    driver.WaitUntil(GameManager::IsPlaying, 10s);
    const int slot = CheapestSlot();

    Battle battle;
    // Income is what was spent plus what is left, less what was there at the start. Starting with
    // 10, spending 500 and ending with 30 makes -10 + 500 + 30 = 520 fish.
    int fishSpent = -GameManager::Instance().GetCost();
    const long battleFrames = std::lround(budget.crowdBattle.count() * play::Driver::FRAMES_PER_SECOND);
    for (long frame = 0; frame < battleFrames && GameManager::IsPlaying(); ++frame) {
        fishSpent += Summon(slot);
        // Summoning stays outside the time of the step.
        const double step = MillisecondsOf([&] { driver.Step(); });
        FrameSample sample = window ? DrawFrame(*window, watch, driver) : FrameSample{};
        sample.step = step;
        sample.crowd = play::CrowdOf(GameManager::Instance());
        // Comes after the frame was measured, so the extra drawing is in none of this frame's
        // times. A battle that ends before this frame leaves no screenshot.
        if (frame == SCREENSHOT_FRAME && window && !drawing.screenshot.empty()) {
            window->SaveScreenshot(drawing.screenshot,
                                   [&](platform::Painter& painter) { driver.Game().Draw(painter); });
        }
        battle.frames.push_back(sample);
    }
    // Seconds of the game, counted in frames, so the income does not depend on the speed of the
    // machine.
    const double seconds = static_cast<double>(battle.frames.size()) / play::Driver::FRAMES_PER_SECOND;
    battle.fishPerSecond = (fishSpent + GameManager::Instance().GetCost()) / seconds;
    return battle;
}

int LargestCrowd(const Battle& battle) {
    int largest = 0;
    for (const FrameSample& frame : battle.frames) largest = std::max(largest, frame.crowd);
    return largest;
}

// Takes a copy, since it sorts. The position is rounded down: of 10 samples, a share of 0.95 gives
// 8.55 and so the ninth smallest. With no samples, at() throws.
double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

double Mean(const std::vector<double>& samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample;
    return sum / static_cast<double>(samples.size());
}

}  // namespace

CrowdFigures MeasureCrowds(const std::filesystem::path& screenshot, bool asWholeBoxes) {
    CrowdFigures figures;
    const Battle mid = PlayBattle(21, 10, {});
    figures.midCrowd = LargestCrowd(mid);
    figures.midFishPerSecond = mid.fishPerSecond;

    const Battle full = PlayBattle(30, 20, {.draws = true, .asWholeBoxes = asWholeBoxes, .screenshot = screenshot});
    figures.fullCrowd = LargestCrowd(full);
    figures.fullFishPerSecond = full.fishPerSecond;
    std::vector<double> frames, steps, draws, replays, blended, opaque;
    for (const FrameSample& frame : full.frames) {
        // With a largest crowd of 400, a frame of 359 units is left out and one of 361 counts. The
        // growing and thinning of the crowd would otherwise pull the medians down.
        if (frame.crowd < FULL_SHARE * figures.fullCrowd) continue;
        // Summed for each frame before the percentiles are taken, as the median of sums is not the
        // sum of medians. The replay is no part of it.
        frames.push_back(frame.step + frame.draw);
        steps.push_back(frame.step);
        draws.push_back(frame.draw);
        replays.push_back(frame.replay);
        blended.push_back(frame.blended);
        opaque.push_back(frame.opaque);
        figures.drawCalls = std::max(figures.drawCalls, frame.drawCalls);
    }
    figures.frameP50 = Percentile(frames, 0.5);
    figures.frameP95 = Percentile(frames, 0.95);
    figures.stepP50 = Percentile(steps, 0.5);
    figures.drawP50 = Percentile(draws, 0.5);
    figures.replayP50 = Percentile(replays, 0.5);
    figures.blendedScreens = Mean(blended);
    figures.opaqueScreens = Mean(opaque);
    return figures;
}

}  // namespace bench
