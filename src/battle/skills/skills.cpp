/*
 * Gives the skills their places and their extras. SetPosition runs within SetData, before any
 * effect frame, and some overrides use it to start effects on a whole team instead of moving the
 * node. Most ApplySkill overrides await the base first, so the effect of the row's type is
 * complete before the extra one begins. Skill_18 replaces the base flow with its own ticks.
 */
#include "battle/skills/skills.h"

#include "battle/game_manager.h"
#include "battle/skills/effects.h"
#include "platform/anim/tween.h"
#include "platform/core/random.h"

namespace battle {
namespace {

// Added to the player's tower and subtracted from the enemy's: with the enemy's at x 5, the skill
// stands at x 3.
const Vec2 BEFORE_A_TOWER(2, 0);
constexpr int POISON_TICKS = 9;
constexpr Seconds POISON_INTERVAL = 1000ms;
constexpr Seconds FREEZE_TIME = 2000ms;

void Anger(Unit& foe) { foe.AddStatusValue(UNIT_STATUS::ATK, 0.1f); }

void Startle(Unit& foe) { foe.AddStatusValue(UNIT_STATUS::MVS, 0.2f); }

void AddToEveryStat(Unit& unit, float value) {
    for (const UNIT_STATUS stat : {UNIT_STATUS::HP, UNIT_STATUS::ATK, UNIT_STATUS::MVS})
        unit.AddStatusValue(stat, value);
}

}  // namespace

void Skill_1::SetPosition() {
    GetNode().position = {0, 2};
    TweenMove(GetNode(), {0, -0.5f}, 250ms).SetEase(Ease::OutBounce);
}

// The base has already added the same value once, so a value of 0.2 raises attack by 0.2 twice.
void Skill_2::ApplyBuff(Unit& target) { target.AddStatusValue(UNIT_STATUS::ATK, Value()); }

Task<> Skill_3::ShowHisses() {
    for (const Ref<Unit>& cat : OwnTeam().Fighters()) {
        const Ref<Node> hiss = co_await AttachEffect("skill_3_effect", cat);
        hiss->position = {0, 0.75f};
    }
}

void Skill_3::ApplyDeBuff(Unit& target) { target.AddStatusValue(UNIT_STATUS::ATK, -Value()); }

void Skill_4::ApplyBuff(Unit& target) { target.AddStatusValue(UNIT_STATUS::HP, Value()); }

// Undoes the carrier's mirroring, so that the wind always blows to the right.
void Skill_6::SetPosition() {
    GetNode().scale = {Sign(Carrier().GetDirection()), 1};
    GetNode().position = {-0.2f, 0};
}

Task<> Skill_6::ApplySkill() {
    co_await Skill::ApplySkill();
    // Each gust pushes only the foe that carries it, and CastOnEach gives every fighter its own.
    Carrier().KnockBack(1, 0.15f);
}

void Skill_7::ApplyDeBuff(Unit& target) { target.AddStatusValue(UNIT_STATUS::MVS, -Value()); }

void Skill_8::SetPosition() {
    GetNode().SetWorldPosition(GameManager::Instance().GetPlayerBase().GetPosition() + BEFORE_A_TOWER);
}

// Nobody waits for this flow, so SetData returns without the effects having to be complete.
void Skill_10::SetPosition() { ShowOnEach(OpposingTeam(), "skill_10_effect"); }

Task<> Skill_10::ApplySkill() {
    co_await Skill::ApplySkill();
    co_await ShowOnEach(OpposingTeam(), "debuff_effect", Anger);
}

void Skill_11::SetPosition() {
    GetNode().SetWorldPosition(GameManager::Instance().GetEnemyBase().GetPosition() - BEFORE_A_TOWER);
}

// The curse and the catnip go by each other's effect keys, and the templates are drawn to suit.
void Skill_12::SetPosition() { ShowOnEach(OpposingTeam(), "skill_13_effect"); }

Task<> Skill_12::ApplySkill() {
    co_await Skill::ApplySkill();
    // The curse has lowered attack by then: with a value of 0.3, a foe gets -0.3 and afterwards
    // +0.1 from Anger.
    co_await ShowOnEach(OpposingTeam(), "debuff_effect", Anger);
}

void Skill_12::ApplyDeBuff(Unit& target) { AddToEveryStat(target, -Value()); }

void Skill_13::SetPosition() { ShowOnEach(OwnTeam(), "skill_12_effect"); }

Task<> Skill_13::ApplySkill() {
    co_await Skill::ApplySkill();
    co_await ShowOnEach(OwnTeam(), "buff_effect");
}

void Skill_13::ApplyBuff(Unit& target) { AddToEveryStat(target, Value()); }

void Skill_16::SetPosition() { ShowOnEach(OpposingTeam(), "skill_16_effect"); }

Task<> Skill_16::ApplySkill() {
    co_await Skill::ApplySkill();
    co_await ShowOnEach(OpposingTeam(), "debuff_effect", Startle);
}

void Skill_18::SetPosition() {
    _enemyTeam = &OpposingTeam();
    ShowOnEach(*_enemyTeam, "skill_18_effect");
}

Task<> Skill_18::ApplySkill() {
    for (int tick = 0; tick < POISON_TICKS; ++tick) {
        // The list is taken anew at each tick, which lets latecomers be poisoned and leaves out
        // those that are gone. With a damage of 20 and a value of 0.5, a foe present throughout
        // takes 9 times 10, which is 90.
        for (const Ref<Unit>& foe : _enemyTeam->Fighters()) {
            Strike(*foe);
            co_await ShowEffectOn("poison", foe);
        }
        co_await Delay(POISON_INTERVAL);
    }
    AnimDone();
}

Task<> Skill_19::ApplySkill() {
    co_await Skill::ApplySkill();
    co_await FreezeFoes();
}

Task<> Skill_19::FreezeFoes() {
    const Team& foes = OpposingTeam();
    std::vector<Ref<Node>> blocks;
    for (const Ref<Unit>& foe : foes.Fighters()) {
        // A foe that is frozen already gets no second block of ice.
        if (foe->IsFreeze() || foe->GetUnitType() == UNIT_TYPE::BOSS) continue;
        foe->Freeze(true);
        blocks.push_back(co_await ShowEffectOn("ice", foe));
    }
    co_await Delay(FREEZE_TIME);
    // Goes over the team as it stands after the wait, so foes that have left it are not touched.
    // Nothing waits inside this loop, so it can walk the live list.
    for (const Ref<Unit>& foe : foes) {
        if (foe->IsFreeze()) foe->Freeze(false);
    }
    for (const Ref<Node>& block : blocks) block->SetActive(false);
}

void Skill_20::SetPosition() {
    GetNode().position = {Random::Game().Range(-2.325f, 2.325f), Random::Game().Range(-2, 1.5f)};
}

void Boss_Mecha_Skill::SetPosition() {
    // Takes the first to join the enemy team for the boss, and throws if that team is empty. A
    // boss at x 3 facing left puts the beam at x 1, mirrored.
    const Ref<Unit> boss = GameManager::Instance().GetEnemyTeam().Members().at(0);
    const float facing = Sign(boss->GetDirection());
    GetNode().position = boss->GetPosition() + Vec2(facing * 2, -0.25f);
    GetNode().scale.x = facing;
}

}  // namespace battle
