/*
 * Plays the game by script for a number of seeds and gathers what a player of each seed meets into
 * one Trial. RunTrials forks a process per seed, and each child sends its Trial back as raw bytes
 * through a pipe. Inside the child, RunTrial fills that Trial from four experiments in turn: a
 * full campaign, one battle with an empty rotation, a campaign without upgrades, and battles
 * fought by one slot alone. Each experiment launches drivers of its own from a written record,
 * while largestCrowd runs through all of them as a maximum.
 */
#include "balancing/trial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/text/alphabetic_notation.h"
#include "play/campaign.h"
#include "play/script.h"

namespace balancing {
namespace {

using namespace model;
using namespace play;

constexpr int LAST_INDEX = 40;
// Ends a campaign that stops advancing. Milestones that it has not reached by then keep their 0 in
// the Trial.
constexpr int MOST_BATTLES = 1000;
// The longest that the first time line may take a player who does upgrade.
constexpr Seconds STALL_TIME = 4h;

int MyIndex() { return UserManager::Instance().GetMyIndex(); }

// Seed, ads and record are set before the script launches the game, so that the launch starts from
// them.
void Launch(Driver& driver, uint64_t seed, const std::string& record) {
    driver.seed = seed;
    driver.SetAds(AdBehaviour::None);
    driver.WriteRecord(record);
    RunScript(driver, "launch\nwait 2");
}

// The driver lives for this one call, so a battle leaves nothing behind for the next: the same
// seed and record give the same start.
BattleReport FightOnce(uint64_t seed, const std::string& record, const Rotation& rotation, Trial& trial) {
    Driver driver;
    Launch(driver, seed, record);
    driver.Tap("OnClickBattle");
    const BattleReport report = PlayBattle(driver, rotation);
    trial.largestCrowd = std::max(trial.largestCrowd, report.largestCrowd);
    return report;
}

void Print(const Round& round, const Driver& driver) {
    fmt::print("{:6.1f} min  index {}  foe {}  {} {:4.0f} s  {:>7} coins  {:2} upgrades  fish level {}  crowd {}\n",
               driver.PlayedTime() / 1min, round.index, round.enemyAge + 1, round.battle.isWon ? "won " : "lost",
               round.battle.length.count(), ToAlphabet(round.battle.coins), round.upgrades, User().GetCostLevel(),
               round.battle.largestCrowd);
}

// Needs at least one round, since it reads the first and the last. PlayCampaign provides it, as a
// new record starts below LAST_INDEX.
void Summarise(const std::vector<Round>& rounds, Trial& trial) {
    trial.firstBattleSeconds = rounds.front().battle.length.count();
    trial.firstUpgrades = rounds.front().upgrades;
    trial.battles = static_cast<int>(rounds.size());
    std::vector<double> lengths;
    int fruitless = 0;
    for (const Round& round : rounds) {
        lengths.push_back(round.battle.length.count());
        trial.largestCrowd = std::max(trial.largestCrowd, round.battle.largestCrowd);
        // Counts rounds in a row that brought neither an upgrade nor progress. Upgrades of 2, 0,
        // 0, 1 without progress give 0, 1, 2, 0, so the longest run is 2.
        fruitless = round.upgrades > 0 || round.isProgress ? 0 : fruitless + 1;
        trial.longestFruitlessRun = std::max(trial.longestFruitlessRun, fruitless);
    }
    std::sort(lengths.begin(), lengths.end());
    // Positions in the sorted list, rounded down: 25 battles give 2, 12 and 22. The last stays
    // below the size for any count.
    trial.shortBattleSeconds = lengths[lengths.size() / 10];
    trial.medianBattleSeconds = lengths[lengths.size() / 2];
    trial.longBattleSeconds = lengths[lengths.size() * 9 / 10];
    trial.longestBattleSeconds = lengths.back();
}

void PlayCampaign(uint64_t seed, bool isVerbose, Trial& trial) {
    Driver driver;
    Launch(driver, seed, "{}");
    Campaign campaign(driver);
    std::vector<Round> rounds;
    while (MyIndex() < LAST_INDEX && rounds.size() < MOST_BATTLES) {
        // The reference holds only until the next emplace_back, which may move the rounds; it is
        // not used beyond this pass.
        const Round& round = rounds.emplace_back(campaign.PlayRound());
        if (isVerbose) Print(round, driver);
        // What follows runs only after a round that moved the index, so a milestone gets the time
        // of arrival and not of a later battle at the same index.
        if (MyIndex() == round.index) continue;

        if (MyIndex() == 11) trial.firstEvolutionMinutes = driver.PlayedTime() / 1min;
        if (MyIndex() == 20) trial.secondTimeLineHours = driver.PlayedTime() / 1h;
        if (MyIndex() == LAST_INDEX) trial.index40Hours = driver.PlayedTime() / 1h;
        for (int door = 0; door < std::ssize(Const::DUNGEON_OPEN_LVS); ++door) {
            // The position in the table doubles as the DUNGEON_TYPE, so the two must keep the same
            // order.
            if (MyIndex() != Const::DUNGEON_OPEN_LVS[door]) continue;
            const BattleReport raid = campaign.RaidDungeon(DUNGEON_TYPE{door});
            if (isVerbose)
                fmt::print("dungeon {}: {} in {:.0f} s\n", door, raid.isWon ? "won" : "lost", raid.length.count());
            trial.dungeonsWon += raid.isWon ? 1 : 0;
            trial.largestCrowd = std::max(trial.largestCrowd, raid.largestCrowd);
        }
    }
    Summarise(rounds, trial);
}

int IndexWithoutUpgrades(uint64_t seed, Trial& trial) {
    Driver driver;
    Launch(driver, seed, "{}");
    Campaign campaign(driver, false);
    // Looked at between rounds only, so the last round may run past the limit.
    while (driver.PlayedTime() < STALL_TIME) {
        trial.largestCrowd = std::max(trial.largestCrowd, campaign.PlayRound().battle.largestCrowd);
    }
    return MyIndex();
}

// A win beats a loss, a quick win a slow one, and a loss that paid more one that paid less.
bool IsWorse(const BattleReport& a, const BattleReport& b) {
    if (a.isWon != b.isWon) return b.isWon;
    return a.isWon ? a.length > b.length : a.coins < b.coins;
}

int BestSlot(uint64_t seed, int timeLine, int age, Trial& trial) {
    // Doubled braces are literal ones to fmt. {1} stands twice, so both sides fight in the same
    // age; the cost level is 18 at age 0 and 44 at age 2.
    const std::string record = fmt::format(
        R"({{"_tutorialStep": 3, "_timeLine": {0}, "_myAge": {1}, "_enemyAge": {1}, "_costLevel": {2}, "_unLockUnitList": [0, 1, 2]}})",
        timeLine, age, 18 + 13 * age);
    std::vector<BattleReport> reports;
    for (const int slot : {0, 1, 2}) reports.push_back(FightOnce(seed, record, {slot}, trial));
    // Of equal reports max_element gives the first, so a tie goes to the lower slot.
    return static_cast<int>(std::max_element(reports.begin(), reports.end(), IsWorse) - reports.begin());
}

// The game is made of singletons, so each seed gets a process. Gives the pipe on which its trial arrives.
int StartTrial(uint64_t seed, bool isVerbose) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    // The parent, which also comes here when fork fails. It closes the writing end before the next
    // fork, so that only this child holds it and a child that dies unheard ends the read instead
    // of blocking it.
    if (fork() != 0) {
        close(ends[1]);
        return ends[0];
    }
    try {
        // The child must exit here on either path: by returning it would carry on the parent's
        // loop and fork seeds of its own.
        const Trial trial = RunTrial(seed, isVerbose);
        std::exit(write(ends[1], &trial, sizeof trial) == sizeof trial ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {}: {}\n", seed, error.what());
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

Trial RunTrial(uint64_t seed, bool isVerbose) {
    Trial trial;
    PlayCampaign(seed, isVerbose, trial);
    trial.doesIdlerLose = !FightOnce(seed, R"({"_tutorialStep": 3})", {}, trial).isWon;
    trial.indexWithoutUpgrades = IndexWithoutUpgrades(seed, trial);
    for (int timeLine = 0; timeLine < 3; ++timeLine) {
        for (int age = 0; age < Const::ENEMY_AGE_MAX_COUNT; ++age)
            ++trial.agesLedBySlot[BestSlot(seed, timeLine, age, trial)];
    }
    return trial;
}

std::vector<Trial> RunTrials(int seeds, bool isVerbose) {
    std::vector<int> pipes;
    for (int seed = 1; seed <= seeds; ++seed) pipes.push_back(StartTrial(seed, isVerbose && seed == 1));
    std::vector<Trial> trials;
    // Every seed is already running by now, so reading in order costs no time: a Trial is small
    // enough to wait in its pipe.
    for (const int end : pipes) {
        if (Trial trial; read(end, &trial, sizeof trial) == sizeof trial) trials.push_back(trial);
        wait(nullptr);
    }
    if (trials.size() != pipes.size()) throw std::runtime_error("not every seed could be played");
    return trials;
}

}  // namespace balancing
