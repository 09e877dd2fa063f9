/*
 * Plays the launched game by script and checks what single widgets show and what a tap on them
 * pays. Each test launches the home scene, with extra record fields where it needs a certain
 * state, taps controls by name, and then reads the screen, the player's record or the sounds
 * played. Payments and animations run at their own pace, so the scripts wait before they check
 * what must have ended or must not have happened.
 */
#include "game/game_fixture.h"
#include "game/patch_row.h"
#include "platform/ui/canvas.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/items/reward_item.h"

namespace {

using Widgets = GameFixture;

TEST_F(Widgets, AnAdProductShowsItsCountOnlyIfItHasALimit) {
    LaunchHome(R"("_timeLine": 3)");
    Play("tap OnClickMenu(3)\nuntil scene Menu_StoreScene\nexpect text adText 1/1");
    // The product on this tab is bought with an ad too but has no limit, so the button stands
    // without a count.
    Play("tap tabs#2\nexpect shown adBtn\nexpect hidden adText");
}

TEST_F(Widgets, TheBattleButtonShowsTheEnemysAge) {
    LaunchHome(R"("_enemyAge": 2, "_maxEnemyAge": 3)");
    const Sprite* shown = play::FindShown("ageIcon")->Get<Image>().sprite;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, "age_3");
}

TEST_F(Widgets, ABoostAfterTheFirstTakesAWholeAd) {
    LaunchHome(R"("_isFirstBoost": false)");
    Play("until shown boostBtn\nexpect text timeText Ad");
    // The wait gives a skipped ad time to pay, so that a boost still at 0 means something. The
    // same button then pays 300 for an ad that is watched.
    Play("ads skip\ntap boostBtn\nwait 2\nexpect record /_leftBoostTime == 0");
    Play("ads watch\ntap boostBtn\nuntil event boost\nexpect record /_leftBoostTime == 300");
}

// The banner gives way to the next quest, and goes only after the chain's last, once its gems have flown.
TEST_F(Widgets, AClaimedQuestsGemsFlyAndTheBannerGoesOnlyAfterTheLast) {
    LaunchHome();
    const RowList<QuestData>& quests = QuestDataList();
    // A quest from the middle has a successor and the last has none, so the banner stays in one
    // case and goes in the other. The cases keep copies of the indexes, as each pass kills the
    // game and launches it again.
    const std::pair<int, bool> cases[]{{quests[quests.size() / 2]->index, true}, {quests.back()->index, false}};
    for (const auto& [index, staysShown] : cases) {
        SCOPED_TRACE(testing::Message() << "quest " << index);
        Play("kill");
        // Doubled braces come out of fmt as single ones. The huge count puts the quest past its
        // goal, so it can be claimed at once.
        LaunchHome(fmt::format(
            R"("_myAge": 1, "_quest": {{"_index": {}, "_count": 1000000, "_lastUpdateTime": "2026-03-04T15:00:00Z"}})",
            index));
        const int gems = User().GetGem();
        // The claim button follows the chain at once, while the banner itself may go only after
        // the flight; hence this check runs both before and after the gems land.
        const std::string face = staysShown ? "expect shown OnClickClear" : "expect hidden OnClickClear";
        Play("until shown questBanner\ntap OnClickClear\nexpect shown gemParticle\n" + face);
        // The record has the gems while their icons are still in the air.
        EXPECT_GT(User().GetGem(), gems);
        Play("until hidden gemParticle\nwait 2\n" + face);
        Play(staysShown ? "expect shown questBanner" : "expect hidden questBanner");
        EXPECT_GT(driver.TimesPlayed("sfx_gem_move"), 0);
    }
}

// A reward row that would take gems takes none, and the chain still moves on.
TEST_F(Widgets, AQuestRewardBelowZeroTakesNoGems) {
    LaunchHome(
        R"("_myAge": 1, "_gem": 40, "_quest": {"_index": 1, "_count": 10, "_lastUpdateTime": "2026-03-04T15:00:00Z"})");
    // The patch changes a row of the loaded tables, so it comes after the launch and before the
    // claim. Taken at its word, the row would leave 40 - 30 = 10 gems.
    PatchRow<RewardData>(QuestData::Get(1)->reward_id, [](RewardData& row) { row.amount = -30; });
    Play("until shown questBanner\ntap OnClickClear\nexpect record /_gem == 40\nexpect record /_quest/_index == 2");
}

TEST_F(Widgets, ARewardCellPreviewsAnItemUnlessItsOwnerTakesTheTap) {
    LaunchHome();
    auto& cell = Instantiate<RewardItem>("reward_item", &Stage::Instance().Root().FindAllBelow<Canvas>()[0]->GetNode());
    const auto tap = [&](ITEM_TYPE type, int index) {
        cell.SetReward({.item_type = type, .item_id = std::to_string(index), .amount = 1});
        cell.OnClick();
    };
    const std::tuple<ITEM_TYPE, int, std::string> items[] = {
        {ITEM_TYPE::CARD, CardDataList()[0]->index, "InvenCardInfoDialog"},
        {ITEM_TYPE::SKILL, SkillDataList()[0]->index, "InvenSkillInfoDialog"},
        {ITEM_TYPE::EQUIPMENT, EquipmentDataList()[0]->index, "InvenEquipmentInfoDialog"},
        {ITEM_TYPE::GEM, 0, "none"},
    };
    for (const auto& [type, index, dialog] : items) {
        tap(type, index);
        Play("wait 0.3\nexpect dialog " + dialog + "\nexpect hidden OnClickUpgrade");
        DialogManager::Instance().CloseCurrentDialog(true);
    }

    int taps = 0;
    cell.SetOnClickCallback([&] { ++taps; });
    // This card opened its dialog in the loop above, so no dialog now means that the callback has
    // replaced the preview.
    tap(ITEM_TYPE::CARD, CardDataList()[0]->index);
    Play("expect dialog none");
    EXPECT_EQ(taps, 1);
}

}  // namespace
