#pragma once

#include "battle/units/cat.h"

namespace battle {

// A cat with a wide swing, a timed skill and the bar at the top of the screen. Its body also needs the clip "Skill",
// which calls EventSkill.
class Boss : public Cat {
public:
    void EventAttack() override;
    // The effect frame of the clip "Skill".
    void EventSkill();
    // The row of its skill; 0 for a boss without one.
    int GetSkillIndex() const;

protected:
    void Bind(Binder& binder) override;

    void AfterReset() override;
    void SetAttack() override;
    void UpdateHpBar() override;

private:
    Task<> SetAvailableSkill();

    bool _isSkillAvailable = false;
};

}  // namespace battle
