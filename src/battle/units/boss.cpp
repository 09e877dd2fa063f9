/*
 * Gives a cat a swing that can strike several units and a skill that takes the place of a normal
 * attack when its wait is over. AfterReset starts the first wait of a life, and SetAttack spends
 * the skill and starts the next one. Hit points are shown through UIManager, not on a bar over the
 * body.
 */
#include "battle/units/boss.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/screen/ui_manager.h"

namespace battle {
namespace {

constexpr size_t MOST_HIT_BY_A_SWING = 5;
constexpr Seconds SKILL_INTERVAL = 40s;
constexpr int BEAM_SKILL = 10001;
constexpr int FIRST_MACHINE = 101001;
constexpr int LAST_MACHINE = 101003;

}  // namespace

void Boss::Bind(Binder& binder) {
    Cat::Bind(binder);
    BIND_HANDLERS(EventSkill);
}

void Boss::AfterReset() {
    UIManager::Instance().SetBossName(GetData().sprite_id);
    _isSkillAvailable = false;
    SetAvailableSkill();
    Cat::AfterReset();
}

Task<> Boss::SetAvailableSkill() {
    co_await Delay(SKILL_INTERVAL);
    _isSkillAvailable = true;
}

int Boss::GetSkillIndex() const {
    return GetData().index >= FIRST_MACHINE && GetData().index <= LAST_MACHINE ? BEAM_SKILL : 0;
}

void Boss::SetAttack() {
    if (IsAttackNow()) return;
    if (!_isSkillAvailable) return Cat::SetAttack();
    PlayAnim("Skill");
    // Marks the attack as running, so IsAttackNow turns away further calls until CheckTime clears
    // the mark.
    WaitUntilAttackEnd();
    _isSkillAvailable = false;
    SetAvailableSkill();
}

void Boss::EventAttack() {
    std::vector<Ref<Unit>> inReach;
    for (const Ref<Unit>& unit : GameManager::Instance().GetEnemyTeamFromUnit(*this)) {
        if (unit->IsTargetable() && DistanceTo(*unit) < GetStatus().GetAtr()) inReach.push_back(unit);
    }
    std::ranges::stable_sort(inReach, {}, [this](const Ref<Unit>& unit) { return DistanceTo(*unit); });
    // The sort has put the nearest first, so with eight units in reach the three farthest are
    // spared.
    inReach.resize(std::min(inReach.size(), MOST_HIT_BY_A_SWING));
    for (const Ref<Unit>& unit : inReach) AttackToTarget(unit);
}

void Boss::UpdateHpBar() { UIManager::Instance().UpdateBossHpBar(GetHpShare()); }

}  // namespace battle
