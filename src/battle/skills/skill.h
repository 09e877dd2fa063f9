#pragma once

#include <functional>
#include <string>

#include "battle/team.h"
#include "model/tables/rows.h"

namespace battle {

// The row's strength at the player's level of the skill, from 0 up to a ceiling, so that no value of the table makes
// one cast end a battle's play: every effect that it multiplies stays bounded.
float SkillStrength(const SkillData& data);

// Where skills act.
enum class SKILL_POSITION_TYPE { MY_BASE, ENEMY_BASE, MY_UNIT, ENEMY_UNIT };

// The root of a skill's pooled template, beside a BoxCollider and an Animator. The clip drives it: ApplySkill once,
// PlaySfx, and AnimDone at its end. Its flows outlive its hiding, and end with the scene.
class Skill : public Component {
public:
    // Takes the caster and the row, and places itself.
    void SetData(Unit& from, const SkillData& data);

    // The effect frame: does what the row's type says.
    virtual Task<> ApplySkill();
    void PlaySfx(const std::string& key);
    // Gives it back to its pool.
    void AnimDone() { SetShown(false); }

protected:
    void Bind(Binder& binder) override { BIND_HANDLERS(ApplySkill, PlaySfx, AnimDone); }
    void Awake() override { _skillColider = GetNode().Get<BoxCollider>(); }

    // What a BUFF does to each own cat besides raising its attack, and all that a DEBUFF does to each foe.
    virtual void ApplyBuff(Unit& /*target*/) {}
    virtual void ApplyDeBuff(Unit& /*target*/) {}
    virtual void SetPosition() = 0;

    // SkillStrength of its row.
    float Value() const;
    // Cannot be dodged.
    void Strike(Unit& target) const;
    // As the caster sees them.
    Team& OwnTeam() const;
    Team& OpposingTeam() const;
    // Shows an effect on each member but the tower, and after each calls `then` with that member.
    Task<> ShowOnEach(const Team& team, std::string key, std::function<void(Unit&)> then = {});

private:
    void StrikeOverlapping() const;
    void StrikeNearOwnTeam() const;

    Ref<BoxCollider> _skillColider;
    // A copy, since the tables may be reloaded in mid-battle.
    SkillData _skillData;
    Ref<Unit> _from;
};

}  // namespace battle
