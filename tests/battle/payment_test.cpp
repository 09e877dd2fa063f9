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

// Earnings that are no gain pay nothing, and take nothing: the coins stay as they were, and the win is saved.
TEST_F(Payment, AWinThatEarnedNoGainPaysNothingAndIsKept) {
    const std::tuple<const char*, bool, LargeNumber> cases[]{
        {"coins beyond any number", false, LargeNumber(1) / 0},
        {"a coin bonus below -100%", true, 0},
    };
    for (const auto& [name, isBonusNegative, extra] : cases) {
        SCOPED_TRACE(name);
        LaunchHome(COIN_CARD);
        if (isBonusNegative) MakeCoinBonusNegative();
        LoadScene(GAME_SCENE);
        Play("until scene 2.GameScene\nwait 0.1");
        Battle().AddCoin(extra);
        Battle().GetEnemyBase().Hit(DEADLY);
        Play(
            "until shown resultObj\ntap OnClickExit\nuntil scene 1.MainScene\nexpect saved /_coin == 50\nexpect saved "
            "/_maxEnemyAge == 2\nkill");
    }
}

TEST_F(Payment, AnOfflineRewardBelowZeroPaysNothing) {
    LaunchHome(COIN_CARD);
    MakeCoinBonusNegative();
    Play("background\nclock +9h\nresume\nuntil dialog OfflineRewardDialog\nwait 0.5\nback\nuntil dialog none");
    Play("expect saved /_coin == 50");
}

}  // namespace
