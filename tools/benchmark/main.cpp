/*
 * Measures what the game costs and prints it, first as tables and then as lines of a name and a
 * number. Run first takes the measurements that need a process or a game to themselves, then
 * builds one Rig, a game in a window, and takes it through the scenes and through battles of
 * growing size. Box2D and SDL do like work beside it, so that most costs can be read as ratios.
 * With `crowd` as the first argument, main skips all this and measures the crowds alone.
 */
#include <CLI/CLI.hpp>
#include <map>

#include "balancing/trial.h"
#include "battle/game_manager.h"
#include "benchmark/baselines.h"
#include "benchmark/budget.h"
#include "benchmark/crowd.h"
#include "benchmark/draw_replay.h"
#include "benchmark/drawing_watch.h"
#include "benchmark/player_costs.h"
#include "benchmark/process.h"
#include "benchmark/text_frames.h"
#include "benchmark/timing.h"
#include "model/record/user_manager.h"
#include "platform/core/random.h"
#include "platform/render/window.h"
#include "platform/scene/stage.h"
#include "play/script.h"
#include "shell/scene_stack.h"

namespace bench {
namespace {

using namespace shell;
using battle::GameManager;

// The game in a real window, on the home of a player who owns everything.
class Rig {
public:
    // The script must reach the home before cards and equipment are added, since they go into the
    // user data of the running game. The window comes last.
    Rig() {
        play::RunScript(_driver,
                        R"(record {"_tutorialStep": 3, "_timeLine": 3, "_baseLevel": 200, "_unLockUnitList": [0, 1, 2]}
                                    launch
                                    until scene 1.MainScene)");
        for (const auto& card : CardDataList()) User().AddCard(card->index, 1);
        for (const auto& piece : EquipmentDataList()) User().AddEquipment(piece->index, 1);
        _window.emplace(WindowOptions{.title = "Pawline benchmark", .watch = &_watch});
        // The driver compiles its shaders for the first frame, which is no scene's doing.
        Draw();
    }

    // One physics step to a frame.
    double Step() {
        return MillisecondsOf([&] { _driver.Game().Step(Clock::FIXED_DELTA_TIME); });
    }
    double Draw() {
        // Events are polled outside the measured time.
        _window->PollEvents();
        return MillisecondsOf([&] {
            _window->Draw([&](Painter& painter) { _driver.Game().Draw(painter); });
            FinishDrawing();
        });
    }
    int DrawCalls() const { return _watch.DrawCalls(); }
    // The last frame again, by bare SDL.
    double Replay() { return DrawReplay(_watch.LastFrame()).Draw(_watch.Renderer()); }

private:
    // Members are destroyed in reverse order, so the window goes before the watch that it points
    // to and the game that it draws.
    play::Driver _driver;
    DrawingWatch _watch;
    std::optional<Window> _window;
};

// Replaces the fallen, so that the fight goes on at its size. An odd one out is the player's.
void Reinforce(int units) {
    GameManager& game = GameManager::Instance();
    if (!GameManager::IsPlaying()) throw std::runtime_error("the benchmark's battle has ended");
    RandomStream& random = Random::Game();
    for (const bool isEnemy : {false, true}) {
        const battle::Team& team = game.GetTeam(isEnemy);
        // The one taken off is the base, which stands in the team but is no fighter.
        const auto alive = std::count_if(team.begin(), team.end(), [](auto& unit) { return !unit->IsDead(); }) - 1;
        // Of 5 units the enemy gets 2 and the player 3.
        for (auto count = alive; count < (isEnemy ? units / 2 : units - units / 2); ++count) {
            // Enemies appear to the right of the middle and the player's units to the left, at
            // least 0.3 away from it.
            const Vec2 place{random.Range(0.3f, 3) * (isEnemy ? 1.0f : -1.0f), random.Range(-1.5f, 1.5f)};
            game.CreateUnit(random.Below(3), isEnemy, place, true);
        }
    }
}

// Medians in milliseconds over the timed frames; the draw calls are those of the last frame alone.
struct BattleTimes {
    double bareStep;
    double logic;
    double frame;
    double draw;
    double replay;
    int drawCalls;
};

BattleTimes TimeBattle(Rig& rig, int units) {
    // Evenly matched, so that the front stays in the middle.
    User()._cardList.clear();
    User()._equipmentList.clear();
    User().SetTimeLine(0);
    LoadScene(GAME_SCENE);
    // Lets the scene load and the battle begin, since Reinforce throws when none is being played.
    for (int frame = 0; frame < 5; ++frame) rig.Step();

    // As many circles as there are units, so that both physics steps carry a like number of
    // bodies.
    BareCrowd crowd(units);
    std::vector<double> bareSteps, logic, frames, draws, replays;
    // Frames below 0 warm up: with 150 and 400 it runs from -150 to 399 and records from 0 on.
    for (int frame = -budget.warmUpFrames; frame < budget.timedFrames; ++frame) {
        // Before either step is timed, so that the making of new units is in no measured time and
        // each step meets the full number.
        Reinforce(units);
        const double bareStep = crowd.Step();
        const double step = rig.Step();
        const double draw = rig.Draw();
        if (frame < 0) continue;
        bareSteps.push_back(bareStep);
        logic.push_back(step);
        frames.push_back(step + draw);
        draws.push_back(draw);
        // After the frame has been timed, from the frame just drawn.
        replays.push_back(rig.Replay());
    }
    return {Median(bareSteps), Median(logic), Median(frames), Median(draws), Median(replays), rig.DrawCalls()};
}

// Goes round and round the scenes, and prints what each costs. Gives the growth of memory after the first rounds.
double TourScenes(Rig& rig) {
    const std::array scenes{UPGRADE_SCENE, AGE_LINE_SCENE,       INVEN_SCENE, STORE_SCENE,
                            DUNGEON_SCENE, MOVE_TIME_LINE_SCENE, GAME_SCENE,  MAIN_SCENE};
    std::map<std::string, std::vector<double>> loads, firstFrames;
    std::map<std::string, int> drawCalls;
    double settled = 0;
    for (int change = 0; change < budget.sceneChanges; ++change) {
        const char* scene = scenes[change % scenes.size()];
        // Three rounds of the eight scenes let caches fill, so memory is first read at change 24.
        // The budget must allow more changes than that, or settled stays 0 and the result is the
        // whole memory instead of its growth.
        if (change == 3 * scenes.size()) settled = ResidentMemory();
        LoadScene(scene);
        // LoadScene only asks for the scene; the step that follows carries the load, and so it is
        // the one timed.
        loads[scene].push_back(rig.Step());
        // It reads whichever atlas pages are not in memory.
        firstFrames[scene].push_back(rig.Draw());
        // Lets the scene settle, so that the draw calls are those of a later frame and not of the
        // first.
        for (int frame = 0; frame < 3; ++frame) rig.Step();
        rig.Draw();
        drawCalls[scene] = rig.DrawCalls();
    }
    fmt::print("\n{:<20}{:>16}{:>16}{:>12}\n", "scene", "load ms", "first frame ms", "draw calls");
    // Goes by the array and not by the maps, which would sort the scenes by name.
    for (const char* scene : scenes) {
        fmt::print("{:<20}{:>16.1f}{:>16.1f}{:>12}\n", scene, Median(loads[scene]), Median(firstFrames[scene]),
                   drawCalls[scene]);
    }
    return ResidentMemory() - settled;
}

// The most units that stood alive at once in any battle of the balance player.
int LargestRealCrowd() {
    int largest = 0;
    // Forks a process for each seed, so it must run before a window or anything else starts
    // threads.
    for (const balancing::Trial& trial : balancing::RunTrials(budget.crowdSeeds, false)) {
        largest = std::max(largest, trial.largestCrowd);
    }
    return largest;
}

void PrintBattle(const std::string& label, const BattleTimes& times) {
    fmt::print("{:<20}{:>16.3f}{:>16.3f}{:>12.2f}{:>12}\n", label, times.bareStep, times.logic, times.frame,
               times.drawCalls);
}

double MedianStartUp(Player player) {
    std::vector<double> runs(budget.startUps);
    for (double& run : runs) run = StartUpSeconds(player);
    return Median(runs);
}

void PrintAtRest(const char* screen, const ScreenAtRest& measured) {
    fmt::print("{:<28}{:>8}{:>16.0f}\n", screen, measured.animates ? "idle" : "still", measured.load * 100);
}

void PrintCrowds(const CrowdFigures& crowds) {
    fmt::print("\nfish a second: {:.1f} with cards 1-21 at level 10, {:.1f} with all at level 20\n",
               crowds.midFishPerSecond, crowds.fullFishPerSecond);
    fmt::print("the full crowd: drawing {:.2f} ms, bare SDL {:.2f} ms, {:.2f} opaque screens, {} draw calls\n\n",
               crowds.drawP50, crowds.replayP50, crowds.opaqueScreens, crowds.drawCalls);
    fmt::print("crowd_mid {}\n", crowds.midCrowd);
    fmt::print("crowd_full {}\n", crowds.fullCrowd);
    fmt::print("crowd_full_p50_ms {:.2f}\n", crowds.frameP50);
    fmt::print("crowd_full_p95_ms {:.2f}\n", crowds.frameP95);
    fmt::print("crowd_full_step_ms {:.2f}\n", crowds.stepP50);
    fmt::print("crowd_full_fill {:.2f}\n", crowds.blendedScreens);
    // Near 1 the game draws about as fast as bare SDL; 3 ms against 2 ms gives 1.50.
    fmt::print("crowd_ratio {:.2f}\n", crowds.drawP50 / crowds.replayP50);
}

void Run() {
    // Comes first because it forks, which must happen while the process has a single thread.
    const int largestCrowd = LargestRealCrowd();
    const double newStartUp = MedianStartUp(Player::New);
    const double returningStartUp = MedianStartUp(Player::Returning);
    const ScreenAtRest home = ScreenLoad({});
    const ScreenAtRest settings = ScreenLoad({"OnClickSetting"});
    const ScreenAtRest pausedBattle = ScreenLoad({"OnClickBattle", "OnClickPause"});
    const double peakMemory = PeakMegabytesOfPlay();

    const TextFrames textFrames = TimeTextFrames();
    // Starts games of its own, so it has to be over before the Rig brings up another.
    const CrowdFigures crowds = MeasureCrowds();
    Rig rig;
    const double memoryGrowth = TourScenes(rig);
    fmt::print("\n{:<20}{:>16}{:>16}{:>12}{:>12}\n", "fighting units", "bare Box2D ms", "logic ms", "frame ms",
               "draw calls");
    std::map<int, BattleTimes> battles;
    for (const int units : {40, 200, 400}) {
        // Stored and printed at once: the entries for 200 and 400 units are needed again for the
        // ratios below.
        PrintBattle(fmt::format("{}", units), battles[units] = TimeBattle(rig, units));
    }
    // The same fight at the size that the balance player really met, which is known only after the
    // trials.
    const BattleTimes busiest = TimeBattle(rig, largestCrowd);
    PrintBattle(fmt::format("{}, the busiest", largestCrowd), busiest);

    fmt::print("\nbare SDL, the frame of 200 units again: {:.2f} ms\n", battles[200].replay);
    fmt::print("memory growth over {} scene changes: {:.1f} MB\n", budget.sceneChanges, memoryGrowth);
    fmt::print("\n{:<28}{:>8}{:>16}\n", fmt::format("at rest for {:.0f} s", budget.watched.count()), "",
               "% of one core");
    PrintAtRest("home", home);
    PrintAtRest("settings over the home", settings);
    PrintAtRest("paused battle", pausedBattle);
    fmt::print(
        "\nof {} frames at 1080x1920, the most text took {:.2f} ms of a {:.2f} ms frame; the slowest took {:.2f} ms, "
        "{:.2f} of it text\n\n",
        textFrames.frames, textFrames.mostText.text, textFrames.mostText.whole, textFrames.slowest.whole,
        textFrames.slowest.text);
    // Both sides of a ratio come from the same run, so the speed of the machine largely cancels
    // out.
    fmt::print("logic_ratio {:.2f}\n", battles[200].logic / battles[200].bareStep);
    fmt::print("frame_ratio {:.2f}\n", battles[200].draw / battles[200].replay);
    // Twice the units: 2 means that the cost grows in step with them, and more than 2 that each
    // unit becomes dearer in a larger crowd.
    fmt::print("growth_ratio {:.2f}\n", battles[400].logic / battles[200].logic);
    fmt::print("startup_new_s {:.2f}\n", newStartUp);
    fmt::print("startup_returning_s {:.2f}\n", returningStartUp);
    fmt::print("memory_mb {:.0f}\n", peakMemory);
    fmt::print("largest_crowd {}\n", largestCrowd);
    fmt::print("crowd_frame_ms {:.2f}\n", busiest.frame);
    fmt::print("paused_cpu_pct {:.1f}\n", pausedBattle.load * 100);
    fmt::print("text_worst_frame_ms {:.2f}\n", textFrames.mostText.text);
    PrintCrowds(crowds);
}

}  // namespace
}  // namespace bench

// `crowd [--whole-boxes] [SCREENSHOT.png]` measures the crowds alone.
int main(int argc, char** argv) try {
    // Handled before the parser, which knows only `--quick` and would reject these arguments.
    if (argc > 1 && std::string_view(argv[1]) == "crowd") {
        const bool asWholeBoxes = argc > 2 && std::string_view(argv[2]) == "--whole-boxes";
        // The file follows the flag when there is one: argv[3] after `crowd --whole-boxes`, else
        // argv[2]. Without a file the path is empty, and no screenshot is saved.
        const int shot = asWholeBoxes ? 3 : 2;
        bench::PrintCrowds(bench::MeasureCrowds(argc > shot ? argv[shot] : "", asWholeBoxes));
        return EXIT_SUCCESS;
    }
    bool isQuick = false;
    CLI::App parser("Prints what the game costs, beside bare Box2D and bare SDL.", "bench");
    parser.add_flag("--quick", isQuick, "Measure next to nothing, only to see that every line is printed");
    // On a bad argument or a call for help, this macro returns from main by itself.
    CLI11_PARSE(parser, argc, argv);
    // Must come before Run, as the measurements read the shared budget when they start.
    if (isQuick) bench::budget = bench::QUICK;
    bench::Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return EXIT_FAILURE;
}
