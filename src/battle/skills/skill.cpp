/*
 * Turns a caster and a skill row into hits, buffs and debuffs. SetData stores both and places the
 * skill, and ApplySkill later branches on the row's type. The teams are worked out from the
 * caster, so the same code serves the player's skills and a boss's. Subclasses add to a buff or
 * debuff through ApplyBuff and ApplyDeBuff.
 */
#include "battle/skills/skill.h"

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "battle/skills/effects.h"
#include "model/rules/skills.h"
#include "shell/sound/ts_manager.h"

namespace battle {

float SkillStrength(const SkillData& data) {
    return Limits::Bounded(Utils::GetSkillOption(data), 0, Limits::MOST_SKILL_VALUE);
}

void Skill::SetData(Unit& from, const SkillData& data) {
    _from = from;
    _skillData = data;
    // Has to come last: overrides ask for OpposingTeam(), which reads _from.
    SetPosition();
}

Task<> Skill::ApplySkill() {
    switch (_skillData.type) {
        case SKILL_TYPE::DAMAGE_ALL:
            for (const Ref<Unit>& foe : OpposingTeam().Fighters()) Strike(*foe);
            break;
        case SKILL_TYPE::DAMAGE_OVER_LAP: StrikeOverlapping(); break;
        case SKILL_TYPE::DAMAGE_NEAR: StrikeNearOwnTeam(); break;
        case SKILL_TYPE::BUFF:
            for (const Ref<Unit>& cat : OwnTeam().Fighters()) {
                cat->AddStatusValue(UNIT_STATUS::ATK, Value());
                co_await ShowEffectOn("buff_effect", cat);
                ApplyBuff(*cat);
            }
            break;
        case SKILL_TYPE::DEBUFF:
            co_await ShowOnEach(OpposingTeam(), "debuff_effect", [this](Unit& foe) { ApplyDeBuff(foe); });
            break;
        case SKILL_TYPE::NONE:
        case SKILL_TYPE::SUMMON: break;
    }
}

void Skill::StrikeOverlapping() const {
    for (const Ref<CircleCollider>& collider : _skillColider->Overlaps()) {
        // The box also meets own units and may meet colliders without a unit, hence both tests.
        Unit* unit = collider->GetNode().Find<Unit>();
        if (unit && unit->IsEnemy() != _from->IsEnemy()) Strike(*unit);
    }
}

// A foe is struck once for each own member within range, so one that stands near three of them
// takes three hits. Towers count on both sides.
void Skill::StrikeNearOwnTeam() const {
    const std::vector<Ref<Unit>> foes = OpposingTeam().Members();
    for (const Ref<Unit>& own : OwnTeam().Members()) {
        for (const Ref<Unit>& foe : foes) {
            if (own->DistanceTo(*foe) < _skillData.range) Strike(*foe);
        }
    }
}

void Skill::PlaySfx(const std::string& key) { TSManager::Instance().PlaySfx(key, false, true); }

float Skill::Value() const { return SkillStrength(_skillData); }

// A damage of 40 with a value of 1.5 hits for 60.
void Skill::Strike(Unit& target) const { target.Hit(_from->GetDamage() * Value()); }

Team& Skill::OwnTeam() const { return GameManager::Instance().GetMyTeamFromUnit(*_from); }

Team& Skill::OpposingTeam() const { return GameManager::Instance().GetEnemyTeamFromUnit(*_from); }

Task<> Skill::ShowOnEach(const Team& team, std::string key, std::function<void(Unit&)> then) {
    for (const Ref<Unit>& member : team.Fighters()) {
        co_await ShowEffectOn(key, member);
        if (then) then(*member);
    }
}

}  // namespace battle
