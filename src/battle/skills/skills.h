#pragma once

#include "battle/skills/skill.h"

namespace battle {

// What each skill adds to the effect of its row's type.

// A skill that stays where its template, or its cast, puts it.
class UnplacedSkill : public Skill {
protected:
    void SetPosition() override {}
};

// Giant Paw: drops on the middle of the lane.
class Skill_1 : public Skill {
    void SetPosition() override;
};

// War Drum: the second beat raises the attack again.
class Skill_2 : public UnplacedSkill {
    void ApplyBuff(Unit& target) override;
};

// Scary Hiss: every own cat hisses, and the foes' attack falls.
class Skill_3 : public Skill {
    void SetPosition() override { ShowHisses(); }
    void ApplyDeBuff(Unit& target) override;
    Task<> ShowHisses();
};

// Warm Milk: raises and heals hit points.
class Skill_4 : public UnplacedSkill {
    void ApplyBuff(Unit& target) override;
};

// Claw Spin: one below each own cat.
class Skill_5 : public UnplacedSkill {};

// Gust: one below each foe, which it knocks back.
class Skill_6 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;
    Unit& Carrier() const { return GetNode().Parent()->Get<Unit>(); }
};

// Sticky Honey: slows.
class Skill_7 : public UnplacedSkill {
    void ApplyDeBuff(Unit& target) override;
};

// Cactus Patch: before the player's tower.
class Skill_8 : public Skill {
    void SetPosition() override;
};

// Hot Pepper: angers those it burns.
class Skill_10 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;
};

// Rocket: before the enemy's tower.
class Skill_11 : public Skill {
    void SetPosition() override;
};

// Black Cat Curse: lowers every stat, and angers.
class Skill_12 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;
    void ApplyDeBuff(Unit& target) override;
};

// Catnip: raises every stat.
class Skill_13 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;
    void ApplyBuff(Unit& target) override;
};

// Thunderstorm: startles those it strikes into a faster walk.
class Skill_16 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;
};

// Stinky Sock: poisons in ticks, also foes that come later. It hides itself, so its clip has no AnimDone.
class Skill_18 : public Skill {
    void SetPosition() override;
    Task<> ApplySkill() override;

    const Team* _enemyTeam = nullptr;
};

// Blizzard: freezes all but bosses and towers.
class Skill_19 : public UnplacedSkill {
    Task<> ApplySkill() override;
    Task<> FreezeFoes();
};

// Meteor Shower: one meteor, at a random place.
class Skill_20 : public Skill {
    void SetPosition() override;
};

// The beam of the machine bosses: before the boss.
class Boss_Mecha_Skill : public Skill {
    void SetPosition() override;
};

// Fish Catch, Fishing Frenzy, Kitten Call and Big Brother add nothing: their casts do all the work.
class Skill_9 : public UnplacedSkill {};
class Skill_14 : public UnplacedSkill {};
class Skill_15 : public UnplacedSkill {};
class Skill_17 : public UnplacedSkill {};

}  // namespace battle
