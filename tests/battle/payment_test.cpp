#include <fmt/core.h>

#include "battle_fixture.h"
#include "game/patch_row.h"

namespace {

using Payment = BattleFixture;

// A common coin card of the built-in tables, and its first level's row.
constexpr const char* COIN_CARD = R"("_coin": 50, "_cardList": [{"_index": 6, "_level": 1, "_count": 0}])";
constexpr int COIN_CARD_ROW = 81;

void MakeCoinBonusNegative() {
    PatchRow<StatData>(COIN_CARD_ROW, [](StatData& row) { row.value = -5; });
    UserManager::Instance().RefreshCardStat();
}

// Earnings beyond any number are held to the battle's ceiling, and earnings that are no gain pay nothing and take
// nothing; either way the coins saved are a number, and the win is saved with them.
TEST_F(Payment, AWinWhoseEarningsAreNoNumberOrNoGainIsKept) {
    const std::tuple<const char*, bool, LargeNumber, const char*> cases[]{
        {"coins beyond any number", false, LargeNumber(1) / 0, "1e300"},
        {"a coin bonus below -100%", true, 0, "50"},
    };
    for (const auto& [name, isBonusNegative, extra, savedCoins] : cases) {
        SCOPED_TRACE(name);
        LaunchHome(COIN_CARD);
        if (isBonusNegative) MakeCoinBonusNegative();
        LoadScene(GAME_SCENE);
        Play("until scene 2.GameScene\nwait 0.1");
        Battle().AddCoin(extra);
        Battle().GetEnemyBase().Hit(DEADLY);
        Play(fmt::format(
            "until shown resultObj\ntap OnClickExit\nuntil scene 1.MainScene\nexpect saved /_coin == {}\nexpect saved "
            "/_maxEnemyAge == 2\nkill",
            savedCoins));
    }
}

// A card at the top of what the table check lets through gives +200 % to the reward for an ad, and the win pays it all.
TEST_F(Payment, TheRewardForAnAdPaysItsWholeRatio) {
    LaunchHome();
    LoadScene(GAME_SCENE);
    Play("until scene 2.GameScene\nwait 0.1");
    UserManager::Instance()._cardStatMap[STAT_TYPE::INC_AD_REWARD] = 200;
    Battle().AddCoin(1000);
    Battle().GetEnemyBase().Hit(DEADLY);
    Play("until shown resultObj");
    const double earned = Battle().GetEarnedCoin().ToDouble();
    Play("tap OnClickExitWithAd\nuntil scene 1.MainScene");
    EXPECT_NEAR(UserManager::Instance().GetUserData().GetCoin().ToDouble(), earned * 202, earned * 1e-6);
    Play("kill");
}

// Nothing earned is no fault, so it says nothing at the error level.
TEST_F(Payment, LeavingABattleThatEarnedNothingLogsNoError) {
    LaunchHome(COIN_CARD);
    LoadScene(GAME_SCENE);
    Play("until scene 2.GameScene\nwait 0.1");
    testing::internal::CaptureStderr();
    Play("tap OnClickPause\ntap OnClickOkay\nuntil scene 1.MainScene");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("error")));
    Play("expect saved /_coin == 50\nkill");
}

TEST_F(Payment, AnOfflineRewardBelowZeroPaysNothing) {
    LaunchHome(COIN_CARD);
    MakeCoinBonusNegative();
    Play("background\nclock +9h\nresume\nuntil dialog OfflineRewardDialog\nwait 0.5\nback\nuntil dialog none");
    Play("expect saved /_coin == 50");
}

}  // namespace
