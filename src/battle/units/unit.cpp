/*
 * Holds the life cycle that the units share: Init sets the side and resets, FixedUpdate drives
 * time, decisions and movement, and Hit lowers the points until the state turns DEAD. SetState is
 * the hub, calling the handler that belongs to each new state. Derived classes override those
 * handlers and the reset steps, so a call here often continues in their code.
 */
#include "battle/units/unit.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "battle/pool_manager.h"
#include "battle/screen/ui_manager.h"
#include "model/record/user_manager.h"
#include "platform/core/random.h"

namespace battle {

void Unit::Init(bool isEnemy) {
    _isEnemy = isEnemy;
    // Side, layer, type and flash are all in place before Reset, whose overrides and AfterReset
    // rely on them.
    GetNode().layer = LayerOfSide(isEnemy);
    SetUnitType();
    InitDamageFlash();
    Reset();
}

void Unit::InitDamageFlash() {
    if (!_hitEffect) _hitEffect = GetNode().Add<HitFlash>();
}

void Unit::Reset() {
    // Stops tasks of the last life. A knock-back cut short here never reaches the line that clears
    // its flag, so the flag is cleared by hand.
    EndTasks();
    _isKnockBack = false;
    SetState(UNIT_STATE::IDLE);
    AfterReset();
}

void Unit::FixedUpdate() {
    if (!_isInit || IsDead() || !GameManager::IsPlaying()) return;
    // Time goes first so that an attack that has just ended can be followed by a new decision, and
    // Move then acts on the state chosen in this same step.
    CheckTime();
    CheckState();
    if (_state == UNIT_STATE::MOVE) Move();
}

void Unit::LateUpdate() {
    if (!_hpBar || IsDead() || !_updateHpBarPosition) return;
    _hpBar->PlaceAt(GetPosition() + GetNode().drawOffset + Vec2(0, _hpBarY));
}

void Unit::SetIdleState() {
    if (!IsDead()) SetState(UNIT_STATE::IDLE);
}

void Unit::SetState(UNIT_STATE state) {
    // Handlers run only on a change, so a second fatal blow doesn't start the death again.
    if (state == _state) return;
    _state = state;
    switch (state) {
        case UNIT_STATE::IDLE: return SetIdle();
        case UNIT_STATE::MOVE: return SetMove();
        case UNIT_STATE::ATTACK: return SetAttack();
        case UNIT_STATE::DEAD: return SetDead();
    }
}

void Unit::Hit(const Unit& from) {
    // Only own units can dodge, and only blows that come with their attacker are drawn for; the
    // overload below always counts.
    if (!_isEnemy && UserManager::Instance().GetStatMultiplier(STAT_TYPE::AVD) > Random::Game().Value()) return;
    Hit(from.GetDamage());
}

Task<> Unit::Hit(LargeNumber dmg) {
    if (!_isInit || IsDead()) co_return;
    // A blow of no number does nothing, and hit points of no number are none.
    _leftHp = Limits::Finite(_leftHp - Limits::Amount(dmg));
    if (!(_leftHp > 0)) _leftHp = {};
    _hitEffect->Flash(100ms);
    // A boss has the bar at the top of the screen instead.
    if (!_hpBar && _unitType != UNIT_TYPE::BOSS) co_await InitHpBar();
    UpdateHpBar();
    if (_leftHp <= 0) SetState(UNIT_STATE::DEAD);
    PlayHitSfx();
}

Task<> Unit::InitHpBar() {
    Node& canvas = UIManager::Instance().GetHpBarCanvas().GetNode();
    const Ref<Node> bar = co_await PoolManager::Instance().GetEtcFromPoolAsync("hp_bar", &canvas);
    _hpBar = bar->Get<HpBar>();
    _hpBar->SetLook(_isEnemy, _unitType == UNIT_TYPE::BASE);
    _hpBar->SetValue(1, true);
    _hpBar->PlaceAt(GetPosition() + Vec2(0, _hpBarY));
    // Kept hidden until UpdateHpBar has a real value, or the bar could be seen full after a blow.
    _hpBar->SetShown(false);
}

void Unit::UpdateHpBar() {
    if (!_hpBar) return;
    _hpBar->SetShown(true);
    _hpBar->SetValue(GetHpShare());
}

float Unit::GetHpShare() const {
    const LargeNumber maxHp = GetMaxHp();
    // Avoids a division by zero. The clamp below then keeps the share within the bar: 150 points
    // of 100 still give 1.
    if (maxHp <= 0) return 0;
    return std::clamp(static_cast<float>((_leftHp / maxHp).ToDouble()), 0.0f, 1.0f);
}

void Unit::KnockBack(float length, float overTime) {
    if (_isKnockBack) return;
    _isKnockBack = true;
    KnockBackStart(length, overTime);
}

Task<> Unit::KnockBackStart(float length, float overTime) {
    const float away = _direction == DIRECTION::LEFT ? 1.0f : -1.0f;
    for (float left = overTime; left > 0;) {
        // The last step is cut to the time left, so the steps add up to the length: over 0.1 s
        // with frames of 0.04 s they are 0.4, 0.4 and 0.2 of it. An overTime of 0 skips the loop
        // and its division.
        if (!IsDead()) GetNode().position.x += away * std::min(left, Clock::DeltaTime()) / overTime * length;
        left -= Clock::DeltaTime();
        co_await NextFrame();
    }
    _isKnockBack = false;
}

void Unit::SetDead() {
    PlayDeadSfx();
    InActive();
}

Task<> Unit::InActive() {
    // The unit leaves its team at once, while its body and bar stay until the next frame.
    GameManager::Instance().RemoveUnit(*this);
    co_await NextFrame();
    if (_hpBar) _hpBar->SetShown(false);
    SetShown(false);
}

}  // namespace battle
