/*
 * Each test launches the game with a prepared record, enters a battle through scripted taps and
 * reads the outcome from the live battle objects. The first two also choose items in the inventory
 * by taps, while the last puts worn pieces straight into the record. A cat belongs to the battle
 * it was summoned in, so its figures are read before the script leaves that battle.
 */
#include "battle_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "shell/scene_utils.h"
#include "shell/sp_manager.h"

namespace {

// What is chosen in the inventory, by taps, is taken into the next battle.
class Loadout : public BattleFixture {
protected:
    void EnterBattle() { Play("tap OnClickBattle\nuntil scene 2.GameScene\nwait 0.1"); }

    // Takes the newest team member as the hero, so nothing else may join the team between the tap
    // and the lookup.
    Cat& CallHero() {
        Play("tap OnClickHero");
        return Battle().GetPlayerTeam().Members().back()->GetNode().Get<Cat>();
    }
};

TEST_F(Loadout, TheHeroWearsItsPiecesAndIsTheStrongerForThem) {
    LaunchHome(R"("_timeLine": 3, "_equipmentList": [{"_index": 5, "_level": 1}, {"_index": 11, "_level": 1},
                                                     {"_index": 57, "_level": 1}])");
    EnterBattle();
    const Cat& bare = CallHero();
    // Dividing by the cat's own status figure leaves a ratio, so the two heroes compare even if
    // their base figures differ. The ratios are kept as plain numbers because the script below
    // leaves this battle.
    const double bareHp = (bare.GetMaxHp() / bare.GetStatus().GetHp()).ToDouble();
    const double bareDamage = bare.GetDamage().ToDouble() / bare.GetStatus().GetAtk();
    Play("tap OnClickPause\ntap OnClickOkay\ntap OnClickMenu(2)\ntap OnClickBtn(2)");
    // No tab is tapped for 57, so this relies on its tab being the one shown first.
    Play("tap OnClickCard(57)\ntap OnClickEquip");
    Play("tap OnClickTab(1)\ntap OnClickCard(5)\ntap OnClickEquip");
    Play("tap OnClickTab(2)\ntap OnClickCard(11)\ntap OnClickEquip\ntap backBtn");

    EnterBattle();
    const Cat& hero = CallHero();
    const auto spriteOf = [&](const char* part) {
        return Utils::FindChild(hero.GetNode(), part)->Get<SpriteRenderer>().sprite;
    };
    EXPECT_EQ(spriteOf("Body"), SpManager::Instance().GetEquipmentIcon(*EquipmentData::Get(5)));
    EXPECT_EQ(spriteOf("HatFront"), SpManager::Instance().GetEquipmentIcon(*EquipmentData::Get(11)));
    EXPECT_EQ(hero.GetData().weapon_key, EquipmentData::Get(57)->key);
    // The ratio has to grow by more than 1 %, so a rounding difference does not pass as a gain.
    EXPECT_GT((hero.GetMaxHp() / hero.GetStatus().GetHp()).ToDouble(), bareHp * 1.01);
    EXPECT_GT(hero.GetDamage().ToDouble() / hero.GetStatus().GetAtk(), bareDamage * 1.01);
}

TEST_F(Loadout, EachSlotCastsTheSkillThatWasPutInIt) {
    LaunchHome(R"("_timeLine": 3, "_skillList": [{"_index": 10, "_level": 1}, {"_index": 15, "_level": 1}])");
    Play("tap OnClickMenu(2)\ntap OnClickBtn(1)");
    // 15 is equipped before 10, the reverse of their order in the record, so slots filled in
    // record order would cast the wrong skill below.
    Play("tap OnClickCard(15)\ntap OnClickEquip\ntap OnClickCard(10)\ntap OnClickEquip\ntap backBtn");
    EnterBattle();
    const Cat& foe = PlaceDummy(FOE, {3, 0});

    Play("tap OnClickSlot(0)\nwait 0.1");
    EXPECT_EQ(Battle().GetPlayerTeam().Fighters().size(), 2u);
    // Read after the first cast, so damage done up to here does not count for slot 1.
    const double before = DamageTaken(foe);
    Play("tap OnClickSlot(1)\nwait 1.5");
    EXPECT_GT(DamageTaken(foe), before);
}

TEST_F(Loadout, AWornPieceThatAPatchRemovedCountsAsNone) {
    LaunchHome(R"("_timeLine": 3, "_heroEquipments": {"HeroWeapon": 997, "HeroCat": 998, "HeroHat": 999})");
    EnterBattle();
    CallHero();
    EXPECT_EQ(Battle().GetPlayerTeam().size(), 2u);
}

}  // namespace
