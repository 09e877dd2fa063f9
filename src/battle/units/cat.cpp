// What a cat does at each physics step: it finds a target, walks to it and starts its attacks.

#include "battle/units/cat.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "model/text/asset_keys.h"

namespace battle {
namespace {

constexpr float STEP = Clock::FIXED_DELTA_TIME;
constexpr float TARGET_CHECK_INTERVAL = 0.025f;
constexpr float LANE_DRIFT = 0.125f;
// Those who stand and fight hold their ground against those who come up behind.
constexpr float WALKING_MASS = 0.5f;
constexpr float STANDING_MASS = 2.0f;

}  // namespace

void Cat::FixedUpdate() {
    // Set before Unit::FixedUpdate, so the mass follows the state that the previous step chose.
    if (_rigidbody) _rigidbody->mass = _state == UNIT_STATE::MOVE ? WALKING_MASS : STANDING_MASS;
    Unit::FixedUpdate();
}

void Cat::CheckTime() {
    if (!_isAttack) return;
    if (!_targetCaptured) _randomMoveCheckTime += STEP;
    _targetCheckTime += STEP;
    _attackCheckTime += STEP;
    if (_attackCheckTime < _status->GetAtd()) return;
    // SetState ignores a state that is already set. Going back to IDLE here lets CheckState, later
    // in the same step, enter ATTACK anew and so start the next swing.
    _attackCheckTime = 0;
    _isAttack = false;
    if (_state == UNIT_STATE::ATTACK) SetState(UNIT_STATE::IDLE);
}

void Cat::CheckState() {
    if (_targetCheckTime >= TARGET_CHECK_INTERVAL) {
        _target = GetNearestEnemy();
        _targetCheckTime -= TARGET_CHECK_INTERVAL;
    }
    if (!_target) return SetState(UNIT_STATE::IDLE);

    const float distance = DistanceTo(*_target);
    const float range = _status->GetAtr();
    // A swing in progress is left alone while its target stays in reach; a target that gets away
    // is followed at once.
    if (_isAttack && distance < range) return;
    // The drift ends at a quarter more than the attack range, but at no less than 2.5: a range of
    // 1 gives 2.5, and a range of 4 gives 5. Once set, the mark holds for the rest of the life.
    if (!_targetCaptured) _targetCaptured = distance < std::max(range * 1.25f, 2.5f);
    SetState(distance < range ? UNIT_STATE::ATTACK : UNIT_STATE::MOVE);

    const DIRECTION facing = GetPosition().x < _target->GetPosition().x ? DIRECTION::RIGHT : DIRECTION::LEFT;
    if (facing != _direction) Face(facing);
}

void Cat::Face(DIRECTION direction) {
    _direction = direction;
    // A negative x scale mirrors the body. The scale is built afresh from GetScale, so repeated
    // turns can't add up.
    GetNode().scale = Vec2(Sign(direction), 1) * GetScale();
}

Unit* Cat::GetNearestEnemy() const {
    return GameManager::Instance().GetEnemyTeamFromUnit(*this).NearestTo(_collider->WorldCircle());
}

void Cat::Move() {
    if (!_target || IsFreeze()) return;
    Vec2 heading = DirectionTo(_collider->WorldCircle().center, _target->GetCollider().WorldCircle().center);
    if (!_targetCaptured) {
        // Only the y part is replaced, so the cat keeps its pace along the lane: a heading of
        // (0.6, 0.8) becomes (0.6, 0.125).
        if (_spawnDirection == SPAWN_DIRECTION::UP) heading.y = LANE_DRIFT;
        if (_spawnDirection == SPAWN_DIRECTION::DOWN) heading.y = -LANE_DRIFT;
        _targetCaptured = _randomMoveCheckTime >= _randomMoveTime;
    }
    GetNode().position += heading * _status->GetMvs() * STEP;
}

void Cat::SetAttack() {
    if (_isAttack) return;
    PlayAnim(GetAttackAnimKey());
    WaitUntilAttackEnd();
    PlayAttackSfx();
}

// Restarts the count that CheckTime compares with GetAtd(). It is also bound as a handler, so a
// clip that calls it makes the attack last longer.
void Cat::WaitUntilAttackEnd() {
    _attackCheckTime = 0;
    _isAttack = true;
}

std::string Cat::GetAttackAnimKey() const {
    return GetData().sprite_id.starts_with("special") ? "Attack" : Utils::GetTypeString(GetData()) + "Attack";
}

void Cat::AddStatusValue(UNIT_STATUS statType, float value) {
    _status->AddStatusValue(statType, value);
    // A change of HP must also raise the points that are left; otherwise a larger maximum alone
    // would make the bar shrink.
    if (statType != UNIT_STATUS::HP) return;
    _leftHp += GetMaxHp() * value;
    UpdateHpBar();
}

// The multipliers grow with the time line and the bonuses, which a table may make infinite.
LargeNumber Cat::GetMaxHp() const { return Limits::Amount(_status->GetHp() * _hpMultiplier); }

LargeNumber Cat::GetDamage() const { return Limits::Amount(_atkMultiplier * _status->GetAtk()); }

}  // namespace battle
