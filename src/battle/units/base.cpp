/*
 * Runs a side's tower as a unit that stands still, takes blows and reports its own fall. Awake
 * leaves the collider off until Init, which reads the strength bonus and then hands over to
 * Unit::Init; the shared reset fills the hit points and brings up the bar. From then on damage
 * enters through Hit, which adds the tower's own effects and leaves the counting to Unit::Hit.
 */
#include "battle/units/base.h"

#include "battle/game_manager.h"
#include "battle/limits.h"
#include "battle/lineup.h"
#include "model/record/user_manager.h"
#include "model/rules/prices.h"
#include "model/rules/scaling.h"
#include "model/text/alphabetic_notation.h"
#include "platform/render/camera.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

constexpr double DUNGEON_BASE_HP = 10;
// The towers stand at the screen's edges, so their bars move inwards.
constexpr float BAR_INSET = 0.75f;

}  // namespace

void Base::Awake() {
    _hpBarY = 3.25f;
    // Unit::LateUpdate skips the bar while this is false; ShowHpBar places it instead, once in
    // each life.
    _updateHpBarPosition = false;
    _collider = GetNode().Get<CircleCollider>();
    _collider->SetEnabled(false);
}

void Base::Init(bool isEnemy) {
    // Must come before Unit::Init, whose reset calls GetMaxHp and so already needs the multiplier.
    _baseHpMultiplier = Utils::GetMyBaseHpMultiPlier();
    _collider->SetEnabled(true);
    flag->SetActive(true);
    Unit::Init(isEnemy);
}

void Base::SetSprite(const Sprite* sprite) {
    for (const Ref<SpriteRenderer>& picture : pictures) picture->sprite = sprite;
}

LargeNumber Base::GetMaxHp() const {
    const UserData& user = User();
    if (_isEnemy) return Limits::Amount(Utils::GetEnemyBaseHp(user.GetTimeLine(), user.GetEnemyAge()));
    // Outside normal battles the level and the age play no part: a multiplier of 1.5 gives 10 *
    // 1.5 = 15 points.
    if (!IsNormalBattle()) return Limits::Amount(DUNGEON_BASE_HP * _baseHpMultiplier);
    return Limits::Amount(Utils::GetMyBaseHp(user.GetBaseLevel(), user.GetMyAge()) * _baseHpMultiplier);
}

void Base::Reset() {
    _leftHp = GetMaxHp();
    Unit::Reset();
}

void Base::AfterReset() {
    Unit::AfterReset();
    ShowHpBar();
}

Task<> Base::ShowHpBar() {
    // InitHpBar leaves the bar hidden and centred over the tower, so both calls after it are
    // needed.
    co_await InitHpBar();
    UpdateHpBar();
    UpdateHpBarPosition();
}

void Base::UpdateHpBarPosition() { _hpBar->PlaceAt(GetPosition() + Vec2(_isEnemy ? -BAR_INSET : BAR_INSET, _hpBarY)); }

void Base::UpdateHpBar() {
    Unit::UpdateHpBar();
    if (_hpBar) _hpBar->GetHpText().SetText(GetHpString());
}

std::string Base::GetHpString() {
    if (_leftHp < 0) _leftHp = {};
    // The letter notation has no letter for so little.
    return ToAlphabet(_leftHp < 0.01 ? LargeNumber() : _leftHp);
}

void Base::SetState(UNIT_STATE state) {
    // MOVE and ATTACK are dropped, which keeps a living tower idle.
    if (state == UNIT_STATE::IDLE || state == UNIT_STATE::DEAD) Unit::SetState(state);
}

Task<> Base::Hit(LargeNumber dmg) {
    if (!_isInit) co_return;
    if (!_isEnemy) {
        Camera::Instance().StopShaking();
        Camera::Instance().Shake(0);
    } else if (IsNormalBattle()) {
        GameManager::Instance().AddCoin(Utils::GetCoinsPerBaseHit(dmg, User().GetTimeLine(), User().GetEnemyAge()));
    }
    TSManager::Instance().PlayOneTime("sfx_tower_hit");
    co_await Unit::Hit(dmg);
}

// Replaces Unit::SetDead, so nothing here takes the tower out of its team or hides it.
void Base::SetDead() { GameManager::Instance().BaseKill(_isEnemy); }

}  // namespace battle
