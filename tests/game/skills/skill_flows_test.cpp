/*
 * Casts skills in a battle that the fixture holds still, and checks the edges of a cast: what it
 * waits for, whom it finds, and what ends it. Damage is read as lost health divided by the damage
 * of one hit, so the expected numbers are counts of hits and do not depend on the tables' values.
 * The boss test needs a real spawn first and holds the battle only after it.
 */
#include "battle/units/boss.h"
#include "game/skills/skill_fixture.h"
#include "model/tables/game_tables.h"

namespace {

using SkillFlows = SkillFixture;

TEST_F(SkillFlows, ACastWaitsForTheReferenceCat) {
    EnterWith(10);
    const Cat& foe = Put(true, {});
    const LargeNumber before = foe.GetLeftHp();
    Battle().GetRefrenceUnit()->GetNode().Destroy();
    // The tap comes while there is no reference cat to take the damage from. The cast must stay
    // pending, not fail, because no second tap follows below.
    Play("wait 0.1\ntap OnClickSlot(0)\nwait 2");
    EXPECT_EQ(foe.GetLeftHp(), before);

    Battle().CreateRefrenceUnit();
    Play("wait 2");
    // HitOf reads the reference cat as well, so it can be called only once the new one stands.
    EXPECT_NEAR((before - foe.GetLeftHp()).ToDouble() / HitOf(10), 1, 0.01);
}

TEST_F(SkillFlows, AnEmptySlotCastsNothing) {
    EnterWith(10);
    const Cat& foe = Put(true, {});
    const LargeNumber before = foe.GetLeftHp();
    // Only the first slot has a skill. That it stays enabled shows that the tap on the empty slot
    // did not set off its neighbour.
    Play("tap OnClickSlot(1)\nwait 2\nexpect disabled OnClickSlot(1)\nexpect enabled OnClickSlot(0)");
    EXPECT_EQ(foe.GetLeftHp(), before);
}

// A patch can withdraw a skill that the player has on: the slot then shows empty and casts nothing, in the inventory
// and in the battle, while the skill stays owned and equipped for a table that names it again.
TEST_F(SkillFlows, ASkillThatAPatchWithdrewLeavesItsSlotEmpty) {
    constexpr int METEOR_SHOWER = 20;
    LaunchWith(METEOR_SHOWER);
    auto& skills = model::GameTables::Instance().Of<SkillData>();
    // The row leaves both the list and the map, so that neither a walk over the skills nor a
    // lookup by index finds it. The launch comes first because it loads the tables and equips the
    // skill.
    std::erase(skills.list, SkillData::Get(METEOR_SHOWER));
    skills.map.erase(METEOR_SHOWER);

    Play(R"(tap OnClickMenu(2)
tap OnClickBtn(1)
expect hidden skillIcon
expect text slotTitle#1 Slot 1
tap OnClickSlot(0)
expect dialog none
tap backBtn
tap OnClickBattle
until scene 2.GameScene
wait 0.1
expect hidden skillIcon
tap OnClickSlot(0)
wait 2
expect record /_equipSkillList == [20])");
}

TEST_F(SkillFlows, AReusedEffectMovesToItsNewTargetAndPoisonFindsLatecomers) {
    EnterWith(18);
    Cat& first = Put(true, {});
    Play("tap OnClickSlot(0)");
    ASSERT_TRUE(driver.WaitUntil([&] { return Shows(first, "cast_bubble"); }, 2s));
    // Once the bubble has come and gone, the first hit is over, and the next bubble has to be a
    // second showing of the effect.
    ASSERT_TRUE(driver.WaitUntil([&] { return !Shows(first, "cast_bubble"); }, 2s));

    Battle().RemoveUnit(first);
    const Cat& second = Put(true, {2, 0});
    const LargeNumber before = second.GetLeftHp();
    Play("wait 0.5");
    EXPECT_TRUE(Shows(second, "cast_bubble"));
    EXPECT_FALSE(Shows(first, "cast_bubble"));
    Play("wait 9");
    // A cat that is there from the start takes nine hits of this skill. The latecomer missed the
    // first one, which leaves eight.
    EXPECT_NEAR((before - second.GetLeftHp()).ToDouble() / HitOf(18), 8, 0.05);
}

TEST_F(SkillFlows, TheBlizzardFreezesCatsForAWhileButNoBoss) {
    EnterWith(19);
    const Cat& foe = Put(true, {});
    Battle().CreateUnit(101001, true, {2.5f, 0}, true);
    const Ref<Unit> boss = Battle().GetEnemyTeam().Members().back();
    // The two checks bracket the thaw: the cat is still frozen at 2.2 seconds and free by 2.7.
    Play("tap OnClickSlot(0)\nwait 2.2");
    EXPECT_TRUE(foe.IsFreeze());
    EXPECT_TRUE(Shows(foe, "cast_ice"));
    EXPECT_FALSE(boss->IsFreeze());
    Play("wait 0.5");
    EXPECT_FALSE(foe.IsFreeze());
    EXPECT_FALSE(Shows(foe, "cast_ice"));
}

TEST_F(SkillFlows, LeavingInMidCastEndsTheCast) {
    for (const int skill : {1, 6, 9, 18, 19, 20}) {
        SCOPED_TRACE(skill);
        EnterWith(skill);
        Put(true, {});
        Play("tap OnClickSlot(0)");
        // The skills from 18 on run for longer, so they are left a second in; the others are left
        // almost at once, before they can finish.
        Play(skill < 18 ? "wait 0.05" : "wait 1");
        Stage::Instance().LoadScene("1.MainScene");
        Play("until scene 1.MainScene");
        // Blows are counted by their sounds, since the cats are gone with the scene. The meteors
        // have a sound of their own and need the second term.
        const auto blows = [this] {
            return driver.TimesPlayed("sfx_cat_hit") + driver.TimesPlayed("sfx_skill_20_event");
        };
        const int before = blows();
        Play("wait 11");
        EXPECT_EQ(blows(), before);
        Play("kill");
    }
}

TEST_F(SkillFlows, TheBossBeamHitsTheCatsBeforeItEachTime) {
    LaunchWith(1);
    Play("tap OnClickMenu(0)\ntap OnClickDungeonEnterance(1)\ntap OnClickEnter\nuntil scene 2.GameScene");
    // The battle may be held only after the boss has come, because HoldStill ends the tasks and no
    // wave comes after that.
    ASSERT_TRUE(driver.WaitUntil([] { return Battle().GetEnemyTeam().size() > 0; }, 30s));
    HoldStill();
    Boss& boss = dynamic_cast<Boss&>(*Battle().GetEnemyTeam().Members().front());
    boss.GetNode().position = {2, 0};
    // Put gives health for 500 hits of the reference cat, which says nothing about the boss's
    // damage, so the loop below raises it to ten of the boss's hits.
    Cat& ahead = Put(false, {-1, 0});
    while (ahead.GetLeftHp() < boss.GetDamage() * 10) ahead.AddStatusValue(UNIT_STATUS::HP, 1);
    const Cat& behind = Put(false, {4, 0});
    const LargeNumber aheadHp = ahead.GetLeftHp();
    const LargeNumber behindHp = behind.GetLeftHp();

    for (int beams = 1; beams <= 2; ++beams) {
        boss.PlayAnim("Skill");
        Play("wait 3");
        // Both passes measure from the same starting health, so the second expects twice the loss
        // of one beam. A beam that hit only the first time would fail here.
        EXPECT_NEAR(((aheadHp - ahead.GetLeftHp()) / boss.GetDamage()).ToDouble(), beams * ValueOf(10001), 0.01);
        EXPECT_EQ(driver.TimesPlayed("sfx_boss_skill"), beams);
    }
    EXPECT_EQ(behind.GetLeftHp(), behindHp);
    EXPECT_EQ(boss.GetLeftHp(), boss.GetMaxHp());
}

}  // namespace
