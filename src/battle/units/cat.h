#pragma once

#include <limits>

#include "battle/units/unit.h"
#include "platform/anim/animator.h"

namespace battle {

// The side of the lane that a new unit drifts to.
enum class SPAWN_DIRECTION { NONE, UP, CENTER, DOWN };

// Every unit that walks and fights, on either side. Code adds it to a body: a top node whose Animator has the clips
// "Idle", "Walk" and the attack clip, which calls EventAttack. What is put below the body later is an attached effect,
// and the next life begins by hiding it.
class Cat : public Unit {
public:
    // Each begins a life. The multiplier strengthens an own cat.
    void InitCat(const UnitData& data, bool isEnemy, float AdditionalMultiplier);
    void InitHero();

    // By key, or by the index of a piece of equipment. The hat "N" changes nothing.
    void SetHat(const std::string& key);
    void SetCat(const std::string& key);
    void SetWeapon(const std::string& type, const std::string& key);
    void SetHat(int dataIndex);
    void SetCat(int dataIndex);
    void SetWeapon(int dataIndex);
    Task<> InitSpriteResolver(bool isEnemy);

    void AddStatusValue(UNIT_STATUS statType, float value) override;
    void Freeze(bool isFreeze) override { _animator->speed = isFreeze ? 0 : 1; }
    bool IsFreeze() const override { return _animator->speed == 0; }
    // Throws std::out_of_range for a clip that the body lacks.
    void PlayAnim(std::string_view key) { _animator->Play(key); }
    void EventAttack() override;
    void WaitUntilAttackEnd();

    LargeNumber GetMaxHp() const override;
    LargeNumber GetDamage() const override;
    UnitStatus& GetStatus() const { return *_status; }
    const UnitData& GetData() const { return _status->GetData(); }
    bool IsHero() const { return _status->IsHero(); }
    bool IsBoss() const { return IsBossRow(GetData()); }
    bool IsAttackNow() const { return _isAttack; }
    float GetScale() const { return IsBoss() ? Const::BOSS_SCALE : Const::UNIT_SCALE; }
    std::string GetAttackAnimKey() const;
    // Null when no foe is left.
    Unit* GetNearestEnemy() const;

    static bool IsBossRow(const UnitData& data) { return data.sprite_id.starts_with("special_boss"); }

protected:
    void Bind(Binder& binder) override { BIND_HANDLERS(EventAttack, WaitUntilAttackEnd); }
    void Awake() override;
    void FixedUpdate() override;

    void Reset() override;
    void AfterReset() override;
    void SetUnitType() override { _unitType = IsBoss() ? UNIT_TYPE::BOSS : UNIT_TYPE::CAT; }
    void CheckTime() override;
    void CheckState() override;
    void Move() override;
    void SetIdle() override { PlayAnim(Const::UNIT_ANIM_DILE_KEY); }
    void SetMove() override { PlayAnim(Const::UNIT_ANIM_MOVE_KEY); }
    void SetAttack() override;
    void SetDead() override { Die(); }
    void PlayHitSfx() override;
    void PlayDeadSfx() override;
    void PlayAttackSfx() override { PlayAttackSfxAtSwing(); }

    Task<> AttackToTarget(Ref<Unit> target);

private:
    void SetMultipliers(bool isEnemy, float AdditionalMultiplier);
    void InitBody(const UnitData& data, bool isHero);
    void ClearLastLife();
    SPAWN_DIRECTION ChooseLane() const;
    void Face(DIRECTION direction);

    Task<> ThrowProjectile(Ref<Unit> target);
    Task<> ShowShotgunFire();
    void ShowAttackEffect(Vec2 pos) const;
    Task<> PlayAttackSfxAtSwing();
    Task<> Die();

    Ref<UnitStatus> _status;
    Ref<Animator> _animator;
    Ref<SortingGroup> _sortingGroup;
    Ref<Rigidbody> _rigidbody;
    size_t _ownChildCount = 0;
    bool _isAttack = false;
    float _attackCheckTime = 0;
    float _targetCheckTime = std::numeric_limits<float>::max();
    float _randomMoveCheckTime = 0;
    SPAWN_DIRECTION _spawnDirection = SPAWN_DIRECTION::NONE;
    float _randomMoveTime = 0;
    // It has stopped drifting and walks straight at its target.
    bool _targetCaptured = false;
    Ref<Unit> _target;
    LargeNumber _hpMultiplier;
    LargeNumber _atkMultiplier;
};

}  // namespace battle
