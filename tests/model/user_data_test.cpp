/*
 * Checks the rules of the player's record: caps, gains and level-ups, equipment, daily renewals,
 * research, evolution and the quest chain. The tests act through User() and move the fixture's
 * clock `now`, which starts at 15:00, so adding 9 hours lands exactly on midnight. Renewal happens
 * inside the calls that read or change a counter, with no timer behind it, so the tests cross
 * midnight both with and without a read in between.
 */
#include <climits>

#include "model/record/utc_time.h"
#include "model_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

using UserDataTest = ModelFixture;
constexpr auto CANDY = DUNGEON_TYPE::CANDY;

std::pair<int, int> LevelAndCount(const MyItem* item) { return {item->GetLevel(), item->GetCount()}; }

std::pair<int, int> TicketsAndAds(DUNGEON_TYPE type) {
    return {User().GetDungeonTicketCount(type), User().GetDungeonAdCount(type)};
}

TEST_F(UserDataTest, CapsWhatItStoresAndReads) {
    UserData& user = User();
    user.SetEnemyAge(6);
    // Ages are stored from 0, so 5 is the last of six, whereas the highest enemy age may reach 7.
    EXPECT_EQ(user.GetEnemyAge(), 5);
    user.SetMaxEnemyAge(7);
    user.SetMaxEnemyAge(8);
    EXPECT_EQ(user.GetMaxEnemyAge(), 7);
    user.SetDungeonMaxLevel(CANDY, 101);
    EXPECT_EQ(user.GetDungeonMaxLevel(CANDY), 100);
    user.SetLeftBoostTime(3);
    user.AddLeftBoostTime(-5);
    EXPECT_EQ(user.GetLeftBoostTime(), 0);
    user.AddGem(INT_MAX);
    // The sum stops at INT_MAX, where plain int addition would overflow.
    user.AddGem(1);
    EXPECT_EQ(user.GetGem(), INT_MAX);
}

TEST_F(UserDataTest, OnlyAFirstGainIsNewAndEachGainCountsOnce) {
    User().AddCard(4, 3);
    // The first of the three copies becomes the card itself at level 1, and the other two are
    // counted towards its next level.
    EXPECT_THAT(LevelAndCount(User().GetCard(4)), Pair(1, 2));
    User().AddCard({4, 9});
    EXPECT_THAT(LevelAndCount(User().GetCard(4)), Pair(1, 3));
    User().AddSkill({5, 5});
    User().AddEquipment(6, 1);

    // Card 4 was gained twice but is listed once, because only the first gain made it new.
    EXPECT_THAT(manager->NewCardList, ElementsAre(4, 9));
    EXPECT_THAT(manager->NewCardListForPull, ElementsAre(4, 9));
    EXPECT_THAT(manager->NewSkillListForPull, ElementsAre(5));
    EXPECT_THAT(manager->NewEquipmentList, ElementsAre(6));
    // A gain counts once however many copies it brings: one for the three copies of card 4, then
    // one each for 4 and 9.
    EXPECT_EQ(User().GetCurrentCardSummonCount(), 3);
    EXPECT_EQ(User().GetCurrentSkillSummonCount(), 2);
}

TEST_F(UserDataTest, ALevelUpUsesCopies) {
    // The cost grows with the level and stops at 15 from level 19 on. At level 12, for example, 10
    // of the 20 copies are used and 10 remain.
    for (const auto& [level, cost] : {std::pair(1, 2), {12, 10}, {18, 14}, {19, 15}, {25, 15}}) {
        User()._skillList = {{1, level, 20}};
        User().SkillLvUp(1);
        EXPECT_THAT(LevelAndCount(User().GetSkill(1)), Pair(level + 1, 20 - cost));
    }
    // Raising a card that is not owned does nothing and does not create it.
    User().CardLvUp(1);
    EXPECT_FALSE(User().HasCard(1));
}

TEST_F(UserDataTest, GainsRaiseTheSummonLevel) {
    // Progress is what is left after the levels passed: level 2 takes 10 gains and level 3 another
    // 20, so 29 gains are level 2 with 19. Level 15 is the last, and there the progress goes on
    // growing: 2000 - 1050 = 950.
    const int cases[][3]{{9, 1, 9}, {10, 2, 0}, {29, 2, 19}, {30, 3, 0}, {1050, 15, 0}, {2000, 15, 950}};
    for (const auto& [gains, level, progress] : cases) {
        User()._cardSummonCount = gains;
        EXPECT_EQ(User().GetCardSummonLevel(), level);
        EXPECT_EQ(User().GetCurrentCardSummonCount(), progress);
    }
}

TEST_F(UserDataTest, SkillSlotsOpenWithProgressAndTheFirstGivesWay) {
    // No slot is open yet, so equipping has no effect.
    User().EquipSkill(1);
    EXPECT_THAT(User().GetEquipSkillList(), IsEmpty());

    // The index is ten times the timeline counted from 1, plus the age: timeline 2 and age 3 give
    // 33. Slots open by this index, the first at 13.
    const int cases[][4]{{0, 2, 12, 0}, {0, 3, 13, 1}, {0, 5, 15, 1}, {1, 0, 20, 2}, {2, 3, 33, 3}};
    for (const auto& [timeLine, age, index, slots] : cases) {
        User().SetTimeLine(timeLine);
        User().SetMyAge(age);
        EXPECT_EQ(manager->GetMyIndex(), index);
        EXPECT_EQ(User().GetSkillSlotCount(), slots);
    }
    // Skills 1, 2 and 3 fill the three slots, the second 2 is already equipped and changes
    // nothing, and 4 takes the place of the first, giving 4, 2, 3.
    for (const int skill : {1, 2, 3, 2, 4}) User().EquipSkill(skill);
    EXPECT_THAT(User().GetEquipSkillList(), ElementsAre(4, 2, 3));
    User().UnEquipSkill(2);
    EXPECT_THAT(User().GetEquipSkillList(), ElementsAre(4, 3));
}

TEST_F(UserDataTest, EquippingReplacesAPieceOrTakesItOff) {
    // Slots are keyed by kind of piece, so the second hat replaces the first while the bow goes to
    // the weapon slot.
    User().EquipHeroCat({.index = 1, .equipment_type = EQUIPMENT_TYPE::HAT});
    User().EquipHeroCat({.index = 2, .equipment_type = EQUIPMENT_TYPE::HAT});
    User().EquipHeroCat({.index = 3, .equipment_type = EQUIPMENT_TYPE::WEAPON_BOW});
    EXPECT_THAT(User().GetHeroCatEquipments(), ElementsAre(Pair("HeroHat", 2), Pair("HeroWeapon", 3)));
    // Equipping the piece that is already worn takes it off.
    User().EquipHeroCat({.index = 2, .equipment_type = EQUIPMENT_TYPE::HAT});
    EXPECT_FALSE(User().IsEquipEquipment(2));
    EXPECT_TRUE(User().IsEquipEquipment(3));
}

TEST_F(UserDataTest, TicketsAndAdExchangesRenewTogetherAtMidnight) {
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(2, 2));
    User().ClearDungeon(CANDY);
    User().ClearDungeon(CANDY);
    User().AddTicketByAd(CANDY);
    // One millisecond before midnight nothing has been renewed: two clears used both tickets, and
    // one ad exchange gave one back.
    now += 9h - 1ms;
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(1, 1));
    EXPECT_THAT(TicketsAndAds(DUNGEON_TYPE::BOSS), Pair(2, 2));

    // Nothing is read between midnight and this clear.
    now += 1ms;
    // The clear itself has to renew first. It then uses one of the two new tickets, leaving 1,
    // with both ad exchanges available again.
    User().ClearDungeon(CANDY);
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(1, 2));
    now += 24h;
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(2, 2));
}

TEST_F(UserDataTest, DailyCountersStartAgainWhetherOrNotTheyWereRead) {
    const auto addOneToEach = [] {
        User().AddAdCardSummonCount();
        User().AddAdSkillSummonCount();
        User().AddRouletteCount(false);
        User().AddRouletteCount(true);
    };
    const auto counts = [] {
        return std::array{User().GetAdCardSummonCount(), User().GetAdSkillSummonCount(), User().GetFreeRouletteCount()};
    };
    addOneToEach();
    addOneToEach();
    EXPECT_THAT(counts(), testing::Each(2));
    now += 9h;
    // The first addition of a new day must start from 0; otherwise the counts would be 3.
    addOneToEach();
    EXPECT_THAT(counts(), testing::Each(1));
    // This time no addition follows, so the reads alone must see that the day has changed.
    now += 24h;
    EXPECT_THAT(counts(), testing::Each(0));
    // The total is not daily and counts both kinds of spin: three rounds of two.
    EXPECT_EQ(User().GetRouletteTotalCount(), 6);
}

// Nothing else pulls the stamps back here: what a read shows or decides waits no longer than a day or a cool-down.
TEST_F(UserDataTest, AClockPutBackDelaysNothingPastItsOwnLength) {
    User().AddAdCardSummonCount();
    User().AddAdSkillSummonCount();
    User().AddRouletteCount(false);
    User().ClearDungeon(CANDY);
    User().ClearDungeon(CANDY);
    const UtcTime spin = now;
    // The stored stamps now lie a year in the future. Taken literally they would hold back
    // tickets, counters and the cool-down for that year.
    now -= std::chrono::days(365);
    EXPECT_EQ(model::WaitLeft(spin, 300s), 300s);
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(0, 2)) << "the day's entries are not given again";
    EXPECT_EQ(User().GetFreeRouletteCount(), 1);
    EXPECT_EQ(User().GetAdCardSummonCount(), 1);
    EXPECT_EQ(User().GetAdSkillSummonCount(), 1);

    // The fixture's clock read 15:00: the next midnight of the clock as it is now.
    now += 9h;
    EXPECT_THAT(TicketsAndAds(CANDY), Pair(2, 2));
    EXPECT_EQ(User().GetAdCardSummonCount(), 0);
    EXPECT_EQ(User().GetAdSkillSummonCount(), 0);
    EXPECT_EQ(User().GetFreeRouletteCount(), 0);

    const UtcTime lastSpin = now;
    // The wait shrinks with the time that has passed and stops at 0, so it does not turn negative.
    for (const auto& [later, left] : {std::pair(0s, 300s), {100s, 200s}, {300s, 0s}, {3600s, 0s}}) {
        now = lastSpin + later;
        EXPECT_EQ(model::WaitLeft(lastSpin, 300s), left) << later.count();
    }
}

TEST_F(UserDataTest, ResettingResearchGivesTheMilkBack) {
    using enum RESEARCH_TYPE;
    User().AddGem(1500);
    User().AddItem(ITEM_TYPE::MILK, 6);
    // Each level costs one milk: three left, two centre and one in the second research use up all
    // six.
    for (const RESEARCH_TYPE branch : {LEFT, LEFT, LEFT, CENTER, CENTER}) User().ResearchLvUp(1, branch);
    User().ResearchLvUp(2, LEFT);
    EXPECT_EQ(User().GetResearchLevel(1, CENTER), 2);
    EXPECT_EQ(User().GetItemCount(ITEM_TYPE::MILK), 0);

    User().ResetResearch();
    EXPECT_EQ(User().GetItemCount(ITEM_TYPE::MILK), 6);
    // The reset gives back the milk but costs 1000 gems.
    EXPECT_EQ(User().GetGem(), 500);
    EXPECT_THAT(User().GetResearchList(), IsEmpty());
}

TEST_F(UserDataTest, OnlyResearchKeepsTheEnemyAgesAndOnlyThroughAnEvolution) {
    SetRows<ResearchData>({{.index = 1, .stat_left = STAT_TYPE::NO_RESET}});
    // Two rows, one for each of the two research levels reached below.
    AddStatRows(STAT_TYPE::NO_RESET, RARITY::NONE, {0.5f, 0.5f});
    UserData& user = User();
    const auto advance = [&] {
        user._myAge = user._enemyAge = user._maxEnemyAge = 3;
        user._costLevel = user._baseLevel = user._normalCatLevel = user._eliteCatLevel = 2;
        user.AddCoin(500);
        user.UnlockUnit(1);
        user.ResearchLvUp(1, RESEARCH_TYPE::LEFT);
    };
    const auto ages = [&] { return std::array{user.GetMyAge(), user.GetEnemyAge(), user.GetMaxEnemyAge()}; };

    advance();
    user.ClearForEvolve(false);
    // After one level the enemy ages still fall back, to 0 and 1, while the player's own age
    // stays.
    EXPECT_THAT(ages(), ElementsAre(3, 0, 1));
    advance();
    user.ClearForEvolve(false);
    // The second round reaches research level 2, and now the enemy ages stay as well. Coins,
    // upgrades and unlocked units are lost all the same.
    EXPECT_THAT(ages(), ElementsAre(3, 3, 3));
    EXPECT_EQ(user.GetCoin(), 0);
    EXPECT_EQ(user.GetCostLevel() + user.GetBaseLevel() + user.GetHpLevel() + user.GetAtkLevel(), 0);
    EXPECT_THAT(user.GetUnLockUnitList(), ElementsAre(0));
    user.ClearForTimeLine();
    // A new timeline resets all three ages, whatever the research.
    EXPECT_THAT(ages(), ElementsAre(0, 0, 1));
}

TEST_F(UserDataTest, TheQuestChainRunsOnceADay) {
    using enum QUEST_TYPE;
    SetRows<QuestData>(
        {{{}, 1, KILL_ENEMY, 2}, {{}, 2, WATCH_AD, 1}, {{}, 3, UNLOCK_UNIT_1, 1}, {{}, 4, EARN_COIN, 10}});
    MyQuest& quest = User().GetQuest();
    // Progress of another type is ignored, so two kills are still needed.
    quest.CheckCount(UPGRADE_HP);
    quest.CheckCount(KILL_ENEMY);
    EXPECT_FALSE(quest.IsClear());
    quest.CheckCount(KILL_ENEMY);
    EXPECT_TRUE(quest.IsClear());

    // Moves on to the next quest that can be done. Quest 2 asks for an ad and none is loaded, so
    // it is skipped.
    quest.ClearQuest();
    EXPECT_EQ(quest.GetIndex(), 3) << "no ad is loaded";
    EXPECT_FALSE(quest.IsClear());
    User().UnlockUnit(1);
    EXPECT_TRUE(quest.IsClear());

    quest.ClearQuest();
    quest.CheckCount(EARN_COIN, 5000);
    // GetCount() stops at the goal, while the field keeps the full 5000, as the check further down
    // shows.
    EXPECT_EQ(quest.GetCount(), 1280) << "ten kills of unit 1, an age ahead";
    quest.ClearQuest();
    quest.CheckReset();
    // 5 is past the last row. The chain stays finished for the rest of the day, so CheckReset()
    // does not start it again.
    EXPECT_EQ(quest.GetIndex(), 5);
    EXPECT_EQ(quest._count, 5000);
    EXPECT_FALSE(quest.IsClear());

    now += 9h;
    quest.CheckReset();
    EXPECT_EQ(quest.GetCount(), 0);
    manager->IsAdLoaded = [] { return true; };
    // Midnight has put the chain back to quest 1. ClearQuest() moves on without asking whether the
    // goal was reached, and with an ad loaded quest 2 is no longer skipped.
    quest.ClearQuest();
    EXPECT_EQ(quest.GetIndex(), 2);
}

}  // namespace
