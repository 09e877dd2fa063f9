#include "battle/game_manager.h"
#include "game/game_fixture.h"
#include "model/record/user_manager.h"

namespace {

// Into a normal battle that earns coins, and out of it by the pause, onto the result panel.
constexpr const char* TO_THE_RESULT =
    "launch\ntap OnClickBattle\nuntil scene 2.GameScene\nwait 10\ntap OnClickCard(0)\nwait 14\ntap OnClickPause\n"
    "tap OnClickOkay\nuntil shown resultObj";
constexpr const char* A_STRONG_PLAYER = R"({"_tutorialStep": 3, "_myAge": 2, "_costLevel": 20})";
// Into a normal battle, and on to its win.
constexpr const char* TO_A_WIN =
    "launch\ntap OnClickBattle\nuntil scene 2.GameScene\nautoplay battle\nuntil shown resultObj";
constexpr const char* A_WINNER = R"({"_tutorialStep": 3, "_myAge": 2, "_costLevel": 20, "_unLockUnitList": [0, 1, 2]})";

// The coins that the result panel shows.
int64_t CoinsShown() {
    const double earned = battle::GameManager::Instance().GetEarnedCoin().ToDouble();
    EXPECT_GT(earned, 0);
    return static_cast<int64_t>(earned);
}

struct WayOut {
    const char* name;
    const char* record;
    const char* toTheResult;
    std::function<void(play::Driver&)> leave;
};

void Terminate(play::Driver& driver) {
    driver.Game().Terminate();
    driver.Step();
}

void Kill(play::Driver& driver) { driver.Kill(); }

// However the game ends while the result panel shows, even with no chance to save, the save holds its coins, paid
// once, as Collect pays them; a first battle counts as left.
TEST(WayOut, EveryEndOnTheResultPanelSavesItsCoins) {
    const WayOut ways[]{
        {"the system's quit", A_STRONG_PLAYER, TO_THE_RESULT, Terminate},
        {"the quit question", A_STRONG_PLAYER, TO_THE_RESULT,
         [](play::Driver& driver) { play::RunScript(driver, "close\ntap OnClickOkay"); }},
        {"the window closed while minimised", A_STRONG_PLAYER, TO_THE_RESULT,
         [](play::Driver& driver) { play::RunScript(driver, "background\nclose"); }},
        {"a kill on a won battle's panel", A_WINNER, TO_A_WIN, Kill},
        {"a kill while minimised", A_STRONG_PLAYER, TO_THE_RESULT,
         [](play::Driver& driver) { play::RunScript(driver, "background\nkill"); }},
        {"the first battle", "{}",
         "launch\nuntil shown arrowObj\ntap OnClickCard(0)\nautoplay battle\nuntil shown resultObj", Terminate},
        {"the first battle killed", "{}",
         "launch\nuntil shown arrowObj\ntap OnClickCard(0)\nautoplay battle\nuntil shown resultObj", Kill},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        play::Driver driver;
        driver.WriteRecord(way.record);
        play::RunScript(driver, way.toTheResult);
        const int64_t coins = CoinsShown();
        way.leave(driver);
        ASSERT_FALSE(driver.IsRunning());
        play::RunScript(driver, fmt::format("expect saved /_coin == {}\nexpect saved /_tutorialStep > 0", coins));
    }
}

// The panel shows a moment after the win. A game minimised within that moment, and ended in the background, keeps the
// coins with the win.
TEST(WayOut, AGameMinimisedAsTheBattleIsWonKeepsItsCoins) {
    play::Driver driver;
    driver.WriteRecord(A_STRONG_PLAYER);
    play::RunScript(driver, "launch\ntap OnClickBattle\nuntil scene 2.GameScene\nwait 10\ntap OnClickCard(0)\nwait 14");
    battle::Base& tower = battle::GameManager::Instance().GetEnemyBase();
    tower.Hit(tower.GetLeftHp());
    ASSERT_EQ(battle::GameManager::Instance().GetGameState(), battle::GAME_STATE::END);
    const int64_t coins = CoinsShown();
    play::RunScript(driver, "expect hidden resultObj\nbackground\nkill");
    play::RunScript(driver, fmt::format("expect saved /_coin == {}\nexpect saved /_maxEnemyAge == 2", coins));
}

// Once the ad's card says that its reward is earned, the panel's coins are the ad's ratio of them, however the game
// then ends; the card's own close adds nothing more.
TEST(WayOut, AnAdsRewardOnceEarnedIsWhatEveryWayOutPays) {
    const std::pair<const char*, std::function<void(play::Driver&)>> ways[]{
        {"the card's close",
         [](play::Driver& driver) { play::RunScript(driver, "tap collectBtn\nuntil scene 1.MainScene\nkill"); }},
        {"the system's quit", Terminate},
        {"a kill", Kill},
        {"a kill while minimised", [](play::Driver& driver) { play::RunScript(driver, "background\nkill"); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        play::Driver driver;
        driver.WriteRecord(A_STRONG_PLAYER);
        play::RunScript(driver, std::string(TO_THE_RESULT) +
                                    "\nads interactive\ntap OnClickExitWithAd\nuntil shown collectBtn\nwait 0.1");
        const int64_t coins = CoinsShown();
        const float ratio = 2 + UserManager::Instance().GetStatMultiplier(STAT_TYPE::INC_AD_REWARD);
        leave(driver);
        ASSERT_FALSE(driver.IsRunning());
        play::RunScript(driver, fmt::format("expect saved /_coin == {}", static_cast<double>(coins) * ratio));
    }
}

// A save that fails asks whether to quit all the same. A player who stays has had the coins paid already, and the
// panel then pays only what it adds.
TEST(WayOut, AQuitCalledOffLeavesThePanelToPayOnlyWhatItAdds) {
    const std::pair<const char*, int> exits[]{{"tap OnClickExit", 1}, {"ads watch\ntap OnClickExitWithAd", 2}};
    for (const auto& [exit, times] : exits) {
        SCOPED_TRACE(exit);
        play::Driver driver;
        driver.WriteRecord(A_STRONG_PLAYER);
        play::RunScript(driver, TO_THE_RESULT);
        const int64_t coins = CoinsShown();
        play::RunScript(driver, std::string("storage full\nclose\ntap OnClickOkay\nuntil dialog AlertDialog\n") +
                                    "tap OnClickCancel\nstorage ok\n" + exit + "\nuntil scene 1.MainScene\n" +
                                    fmt::format("expect saved /_coin == {}", coins * times));
    }
}

}  // namespace
