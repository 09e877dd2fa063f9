/*
 * Plays battles through scripts of taps, waits and expectations, and ends them with blows on the
 * towers or by leaving. The cases then check the game state, the scene that follows and the
 * record, where what the running game holds and what has been saved are looked at separately.
 * Several cases put an interruption, such as a pause, an ad, a minimised window or a kill, right
 * at the moment when a battle ends or pays. Others break a save or a table and expect that the
 * player can still get home.
 */
#include <nlohmann/json.hpp>

#include "battle_fixture.h"
#include "game/patch_row.h"
#include "model/rules/prices.h"
#include "shell/ads/ad_manager.h"

using BattleFlow = BattleFixture;

TEST_F(BattleFlow, PauseAfterTheEndDoesNothing) {
    StartBattle();
    Battle().GetEnemyBase().Hit(DEADLY);
    // The button and the back key both lead to the pause dialog, and neither may open it between
    // the fall and the result.
    Play("tap OnClickPause\nexpect dialog none\nback\nexpect dialog none\nuntil shown resultObj");
    EXPECT_EQ(Battle().GetGameState(), GAME_STATE::END);
}

TEST_F(BattleFlow, AnEndBehindThePauseDialogStands) {
    StartBattle();
    UIManager::Instance().OnClickPause();
    Battle().GetEnemyBase().Hit(DEADLY);
    // Cancelling the pause must not set the state back to PLAY, since the tower fell behind the
    // dialog.
    Play("tap OnClickCancel\nuntil shown resultObj");
    EXPECT_EQ(Battle().GetGameState(), GAME_STATE::END);
}

TEST_F(BattleFlow, TheDeadStayDeadAndNothingIsEarnedAfterTheEnd) {
    StartBattle();
    Cat& fallen = Place(CLUBBER, FOE, {2, 0});
    Cat& survivor = Place(CLUBBER, FOE, {3, 0});
    fallen.Hit(DEADLY);
    Battle().GetEnemyBase().Hit(250);
    const LargeNumber earned = Battle().GetEarnedCoin();
    EXPECT_NEAR(earned.ToDouble(), 12 + 250, 1e-3) << "a kill, and the last blow in full";
    EXPECT_TRUE(fallen.IsDead());
    EXPECT_TRUE(Battle().GetEnemyBase().IsDead());

    survivor.Hit(DEADLY);
    // Blows on a fallen tower and kills after the end add no coins, and the win has moved the
    // enemy's age on only once.
    Battle().GetEnemyBase().Hit(50);
    EXPECT_EQ(Battle().GetEarnedCoin(), earned);
    EXPECT_EQ(User().GetEnemyAge(), 1);
}

TEST_F(BattleFlow, AWinBelowTheHighestAgeOpensNothing) {
    // The battle is fought at age 0 while age 3 is already open, so neither number may move.
    StartBattle(DUNGEON_TYPE::DEFAULT, R"("_enemyAge": 0, "_maxEnemyAge": 3)");
    Battle().GetEnemyBase().Hit(200);
    Play("until shown resultObj\nexpect record /_enemyAge == 0\nexpect record /_maxEnemyAge == 3");
}

TEST_F(BattleFlow, TheAdDoublesTheCoins) {
    StartBattle();
    // Waits before the blow, so that the ad button is up when the battle ends. The blow pays 200,
    // which the ad turns into 400.
    Play("until shown OnClickAd");
    Battle().GetEnemyBase().Hit(200);
    Play("tap OnClickExitWithAd\nuntil scene 1.MainScene\nexpect saved /_coin == 400");
}

TEST_F(BattleFlow, TheBackKeyLeavesALostDungeonWhichCostsNoTicket) {
    StartBattle(DUNGEON_TYPE::CANDY);
    Battle().GetPlayerBase().Hit(DEADLY);
    Play("until shown StageFailDialog\nback\nuntil scene Menu_DungeonScene");
    // A lost dungeon leaves both tickets and the level; a won one takes a ticket, as the boss
    // cases show.
    EXPECT_EQ(User().GetDungeonTicketCount(DUNGEON_TYPE::CANDY), 2);
    EXPECT_EQ(User().GetDungeonLevel(DUNGEON_TYPE::CANDY), 1);
}

TEST_F(BattleFlow, AWonBossDropsByTheRaisedLevel) {
    StartBattle(DUNGEON_TYPE::BOSS, R"("_dungeonLevel": {"BOSS": 10}, "_dungeonMaxLevel": {"BOSS": 10})");
    WinDungeon();
    Play("until dialog BossResultDialog");
    EXPECT_EQ(User().GetDungeonMaxLevel(DUNGEON_TYPE::BOSS), 11);
    EXPECT_EQ(User().GetDungeonTicketCount(DUNGEON_TYPE::BOSS), 1);
    EXPECT_EQ(Stage::Instance().Root().Find("gridContent")->Children().size(), 2u);
}

// The fall spends the key, raises the level and rolls the drop in one step, so that whatever save comes next holds all
// three or none of them, and the drop is given once.
TEST_F(BattleFlow, AWonBossIsSavedWholeOrNotAtAll) {
    // Each way has a name, the steps that end the run, and whether the win must be in the saved
    // record afterwards.
    const std::tuple<const char*, std::function<void()>, bool> ways[]{
        {"the system's quit before the result",
         [this] {
             driver.Game().Terminate();
             driver.Step();
         },
         true},
        {"a kill before the result, while minimised", [this] { Play("background\nkill"); }, true},
        {"a kill before the result", [this] { Play("kill"); }, false},
        {"a kill on the drop", [this] { Play("until dialog BossResultDialog\nkill"); }, true},
        {"the way out of the result",
         [this] {
             Play(
                 "until dialog BossResultDialog\ntap OnClickOkay\ntap OnClickExit\nuntil scene "
                 "Menu_DungeonScene\nkill");
         },
         true},
    };
    for (const auto& [name, leave, isSaved] : ways) {
        SCOPED_TRACE(name);
        StartBattle(DUNGEON_TYPE::BOSS, R"("_dungeonLevel": {"BOSS": 10}, "_dungeonMaxLevel": {"BOSS": 10})");
        // Taken once the battle runs, so that the comparison sees only what the win changes.
        const nlohmann::json before = nlohmann::json::parse(driver.SavedRecord());
        WinDungeon();
        // Read from the live record straight after the win, before any dialog is waited for, so
        // the drop must already be rolled by then.
        const nlohmann::json drop = nlohmann::json::parse(driver.LiveRecord())["_equipmentList"];
        EXPECT_FALSE(drop.empty());
        leave();
        ASSERT_FALSE(driver.IsRunning());
        const nlohmann::json saved = nlohmann::json::parse(driver.SavedRecord());
        if (!isSaved) {
            EXPECT_EQ(saved, before);
            continue;
        }
        // The default of 0 turns a missing key into a failed expectation instead of an exception.
        EXPECT_EQ(saved.value("/_dungeonMaxLevel/BOSS"_json_pointer, 0), 11);
        EXPECT_EQ(saved.value("/_dungeonTicket/BOSS"_json_pointer, 0), 1);
        EXPECT_EQ(saved.at("/_equipmentList"_json_pointer), drop);
    }
}

TEST_F(BattleFlow, TheLastDungeonLevelStaysTheLast) {
    StartBattle(DUNGEON_TYPE::CANDY, R"("_dungeonLevel": {"CANDY": 100}, "_dungeonMaxLevel": {"CANDY": 100})");
    WinDungeon();
    EXPECT_EQ(Battle().GetEnemyCount(), Battle().GetMaxEnemyCount());
    // The level stays at 100 instead of going to 101, yet the win still takes a ticket and pays
    // gems.
    EXPECT_EQ(User().GetDungeonMaxLevel(DUNGEON_TYPE::CANDY), 100);
    EXPECT_EQ(User().GetDungeonTicketCount(DUNGEON_TYPE::CANDY), 1);
    EXPECT_GT(User().GetGem(), 0);
}

TEST_F(BattleFlow, ACardTappedAfterTheEndTakesItsCostAndSummonsNothing) {
    StartBattle();
    // Brings the fish to exactly 5, so the 2 left after the tap show that the card took 3. The
    // team's single member was there before any card.
    Battle().AddCost(5 - Battle().GetCost());
    Battle().StopFighting();
    Play("tap OnClickCard(0)");
    EXPECT_EQ(Battle().GetCost(), 2);
    EXPECT_EQ(Battle().GetPlayerTeam().size(), 1u);
}

TEST_F(BattleFlow, TheBoostHurriesTheGameAndSurvivesAPause) {
    StartBattle(DUNGEON_TYPE::DEFAULT, R"("_leftBoostTime": 3)");
    EXPECT_EQ(Clock::TimeScale(), 1.75f);
    Play("tap OnClickPause\nwait 10");
    EXPECT_EQ(Clock::TimeScale(), 0);
    // Ten seconds in the pause use up none of the boost; only the moments before it have brought
    // the count from 3 to 2.
    EXPECT_EQ(User().GetLeftBoostTime(), 2);
    Play("tap OnClickCancel");
    EXPECT_EQ(Clock::TimeScale(), 1.75f);
    Play("wait 3");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

// A first battle that is minimised as it is won counts as left at once, and its result still offers no ad.
TEST_F(BattleFlow, AFirstBattleMinimisedAsItIsWonOffersNoAd) {
    // An empty record makes this the player's very first battle.
    driver.WriteRecord("{}");
    Play("launch\nuntil shown arrowObj\ntap OnClickCard(0)");
    AdManager::Instance().TryLoadAd();
    Play("wait 1");
    // Without this check the hidden button could simply mean that no ad was loaded.
    ASSERT_TRUE(AdManager::Instance().IsAdLoaded());
    Battle().GetEnemyBase().Hit(DEADLY);
    Play("background\nexpect saved /_tutorialStep == 1\nresume\nuntil shown resultObj\nexpect hidden exitWithAdBtn");
}

TEST_F(BattleFlow, AnAdThatCannotBeShownLeavesTheResultOpen) {
    StartBattle();
    Battle().GetEnemyBase().Hit(1000.0);
    // A failed ad leaves the result open, and having none at all raises an alert. After both, the
    // plain exit must still work and pay the 1000 coins once, not doubled.
    Play("wait 2\nads fail\ntap OnClickExitWithAd\nwait 2");
    Play("ads none\ntap OnClickExitWithAd\nexpect dialog AlertDialog\ntap OnClickOkay");
    Play("tap OnClickExit\nuntil scene 1.MainScene\nexpect saved /_coin == 1000");
}

TEST_F(BattleFlow, ASaveThatFailsStillLeadsHome) {
    StartBattle();
    // The failure is kept for the notice, not thrown at the button.
    const WriteHook failing([](WriteStep) { throw std::runtime_error("out of memory"); });
    EXPECT_NO_THROW(UIManager::Instance().OnClickExit());
    EXPECT_EQ(UserManager::Instance().GetSaveProblem(), SAVE_PROBLEM::INTERNAL);
    Play("wait 0.1\nexpect scene 1.MainScene");
}

TEST_F(BattleFlow, GoingAwayDuringAnAdLeavesTimeAndThePauseInStep) {
    Play("ads interactive");
    StartBattle(DUNGEON_TYPE::DEFAULT, R"("_isFirstBoost": false)");
    Play("wait 3");
    // The ad covers a running battle. After the trip to the background and the skip, neither a
    // paused state nor a stopped clock may remain.
    AdManager::Instance().ShowAd("test", {});
    Play("until shown AdCard\nwait 0.2\nbackground\nresume\ntap skipBtn\nwait 0.1");
    EXPECT_EQ(Battle().GetGameState(), GAME_STATE::PLAY);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(BattleFlow, TheHeroOfADungeonIsAsStrongAtEveryAge) {
    StartBattle(DUNGEON_TYPE::CANDY, R"("_timeLine": 3, "_myAge": 4)");
    Battle().CreateHero();
    const Cat& hero = Battle().GetPlayerTeam().Members().back()->GetNode().Get<Cat>();
    // The second age's threefold, and the hero's own 30%.
    EXPECT_NEAR((hero.GetMaxHp() / hero.GetStatus().GetHp()).ToDouble(), 3.9, 1e-5);
}

TEST_F(BattleFlow, ABattleThatCannotStartCanStillBeLeft) {
    // The start of a battle sums the bonuses, which a card that names a stat twice makes throw; its preparation builds
    // the enemy's map, which a missing template stops half way.
    const std::pair<std::function<void()>, std::string> faults[]{
        {[] { PatchRow<CardData>(1, [](CardData& card) { card.stat_2 = card.stat_1; }); }, "names ATK twice"},
        {[] {
             for (const RowPtr<AgeData>& age : AgeData::List()) {
                 PatchRow<AgeData>(age->index, [](AgeData& row) { row.map_key = "no_such_map"; });
             }
         },
         "no_such_map"},
    };
    for (const auto& [fault, why] : faults) {
        SCOPED_TRACE(why);
        // The player must own card 1, or its patched row would not take part in the sum of
        // bonuses.
        LaunchHome(R"("_cardList": [{"_index": 1, "_level": 2}])");
        // Comes after the home scene has loaded and before the battle does, so that the fault
        // strikes the battle alone.
        fault();
        LoadScene(GAME_SCENE);
        EXPECT_THAT([&] { Play("until scene 2.GameScene\nwait 1"); },
                    testing::ThrowsMessage<play::Failure>(testing::HasSubstr(why)));

        for (const std::string way : {"back", "tap OnClickPause"}) {
            // Cancelling must bring the player back to where the next way out opens the dialog
            // again; the last round then confirms it and gets home.
            Play(way + "\nuntil dialog AlertDialog\ntap OnClickCancel\nuntil dialog none");
        }
        Play("tap OnClickPause\ntap OnClickOkay\nuntil scene 1.MainScene\nkill");
    }
}
