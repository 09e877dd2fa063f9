#pragma once

#include "battle/prelude.h"
#include "battle/screen/hp_bar.h"
#include "battle/units/unit_status.h"
#include "model/constants.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace battle {

enum class UNIT_STATE { IDLE, MOVE, ATTACK, DEAD };
enum class UNIT_TYPE { CAT, BOSS, BASE };
enum class DIRECTION { LEFT = -1, RIGHT = 1 };

constexpr float Sign(DIRECTION direction) { return static_cast<float>(direction); }
// The physics layer of a side's units and shots.
constexpr int LayerOfSide(bool isEnemy) { return isEnemy ? Const::ENEMY_LAYER : Const::PLAYER_LAYER; }

// Whatever stands on the field and can be hit: cats, bosses and towers. A pooled body is a new unit in each life: a
// reset ends every flow of the last one. Until its first reset it neither acts nor takes hits.
class Unit : public Component {
public:
    virtual void Init(bool isEnemy);
    // The dead stay dead.
    void SetIdleState();
    void SetDirection(DIRECTION direction) { _direction = direction; }

    // A swing or an instant shot, which the player's side may dodge.
    void Hit(const Unit& from);
    virtual Task<> Hit(LargeNumber dmg);
    // Pushes it backwards; ignored while another push runs.
    void KnockBack(float length, float overTime);
    // Changes a stat by a share of itself: 0.1 adds a tenth.
    virtual void AddStatusValue(UNIT_STATUS /*statType*/, float /*value*/) {}
    virtual void Freeze(bool /*isFreeze*/) {}
    virtual bool IsFreeze() const { return false; }
    // The hit frame of an attack clip.
    virtual void EventAttack() {}

    virtual LargeNumber GetMaxHp() const = 0;
    virtual LargeNumber GetDamage() const = 0;
    LargeNumber GetLeftHp() const { return _leftHp; }
    UNIT_STATE GetState() const { return _state; }
    UNIT_TYPE GetUnitType() const { return _unitType; }
    DIRECTION GetDirection() const { return _direction; }
    Vec2 GetPosition() const { return GetNode().WorldPosition(); }
    bool IsDead() const { return _state == UNIT_STATE::DEAD; }
    bool IsInit() const { return _isInit; }
    bool IsEnemy() const { return _isEnemy; }
    // In play and not dead.
    bool IsTargetable() const { return !IsDead() && GetNode().IsActive(); }
    CircleCollider& GetCollider() const { return *_collider; }
    // From collider to collider.
    float DistanceTo(const Unit& other) const { return _collider->DistanceTo(*other._collider); }
    // Null until the first hit.
    HpBar* GetHpBar() const { return _hpBar.Get(); }

protected:
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override { _hpBar = nullptr; }

    virtual void Reset();
    virtual void AfterReset() { _isInit = true; }
    virtual void SetUnitType() = 0;

    virtual void SetState(UNIT_STATE state);
    virtual void CheckTime() {}
    virtual void CheckState() {}
    virtual void Move() {}
    virtual void SetIdle() {}
    virtual void SetMove() {}
    virtual void SetAttack() { PlayAttackSfx(); }
    virtual void SetDead();

    virtual void PlayHitSfx() = 0;
    virtual void PlayDeadSfx() = 0;
    virtual void PlayAttackSfx() = 0;

    Task<> InitHpBar();
    virtual void UpdateHpBar();
    float GetHpShare() const;

    Ref<HpBar> _hpBar;
    Ref<HitFlash> _hitEffect;
    Ref<CircleCollider> _collider;
    UNIT_STATE _state = UNIT_STATE::IDLE;
    DIRECTION _direction{};
    bool _isInit = false;
    bool _isEnemy = false;
    LargeNumber _leftHp;
    float _hpBarY = 1.15f;
    bool _updateHpBarPosition = true;
    UNIT_TYPE _unitType = UNIT_TYPE::CAT;
    bool _isKnockBack = false;

private:
    void InitDamageFlash();
    Task<> KnockBackStart(float length, float overTime);
    Task<> InActive();
};

}  // namespace battle
