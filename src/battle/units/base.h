#pragma once

#include "battle/units/unit.h"

namespace battle {

// A side's tower. It never moves or attacks, and its fall ends the battle.
class Base : public Unit {
public:
    void Init(bool isEnemy) override;
    void SetSprite(const Sprite* sprite);

    using Unit::Hit;
    Task<> Hit(LargeNumber dmg) override;
    LargeNumber GetMaxHp() const override;
    LargeNumber GetDamage() const override { return {}; }
    std::string GetHpString();
    void UpdateHpBarPosition();

protected:
    void Bind(Binder& binder) override { BIND(pictures, flag, _hitEffect); }
    void Awake() override;

    void Reset() override;
    void AfterReset() override;
    void SetUnitType() override { _unitType = UNIT_TYPE::BASE; }
    void SetState(UNIT_STATE state) override;
    void SetDead() override;
    void PlayHitSfx() override {}
    void PlayDeadSfx() override {}
    void PlayAttackSfx() override {}
    void UpdateHpBar() override;

private:
    Task<> ShowHpBar();

    std::vector<Ref<SpriteRenderer>> pictures;
    // Raised by Init, so not on a tower that takes no part.
    Ref<Node> flag;

    LargeNumber _baseHpMultiplier;
};

}  // namespace battle
