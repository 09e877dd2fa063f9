// A cat's blows, shots and death, with their effects and sounds.

#include "battle/game_manager.h"
#include "battle/pool_manager.h"
#include "battle/units/cat.h"
#include "battle/units/projectile.h"
#include "model/record/user_manager.h"
#include "platform/core/random.h"
#include "shell/sound/ts_manager.h"

namespace battle {
namespace {

const Vec2 OFF_SCREEN(100, 100);

}  // namespace

// Looks for the nearest foe again at the frame of the blow, as the one seen when the swing began
// may be gone. AttackToTarget accepts null.
void Cat::EventAttack() { AttackToTarget(GetNearestEnemy()); }

Task<> Cat::AttackToTarget(Ref<Unit> target) {
    if (!target || target->IsDead()) co_return;
    if (GetData().atk_type == ATTACK_TYPE::MELEE) {
        // The reach is tested once more because the target may have walked away during the swing,
        // which then misses.
        if (DistanceTo(*target) >= _status->GetAtr()) co_return;
        if (GetData().effect_key != NO_EFFECT) ShowAttackEffect(target->GetPosition());
        target->Hit(*this);
        co_return;
    }

    ThrowProjectile(target);
    if (GetData().weapon_key == "westernage_gun_shotgun") {
        co_await ShowShotgunFire();
    } else if (GetData().weapon_key == "gansterage_gun_machinegun") {
        // With the throw above, this makes three shots, at about 0, 100 and 200 ms.
        for (int shot = 1; shot < 3; ++shot) {
            co_await Delay(100ms);
            ThrowProjectile(target);
        }
    }
}

void Cat::ShowAttackEffect(Vec2 pos) const {
    Node& effect = PoolManager::Instance().GetEtcFromPool(GetData().effect_key);
    if (GetData().effect_key == "lightning") {
        effect.scale = Vec2(0.35f);
        pos.y -= 0.1f;
    }
    effect.position = pos;
}

Task<> Cat::ThrowProjectile(Ref<Unit> target) {
    // Without an effect there is nothing to fly, so the blow lands at once.
    if (GetData().effect_key == NO_EFFECT) co_return target->Hit(*this);
    const Ref<Node> shot = co_await PoolManager::Instance().GetEtcFromPoolAsync(GetData().effect_key);
    // The layer must be set before the shot can touch anything, since OnTouch tells friend from
    // foe by it. Activation comes before Launch because OnEnable clears the flag that stops
    // MoveProjectile.
    shot->layer = LayerOfSide(_isEnemy);
    shot->position = GetPosition();
    shot->SetActive(true);
    shot->Get<Projectile>().Launch(*this, *target, _status->GetAtr());
}

Task<> Cat::ShowShotgunFire() {
    const Ref<Node> fire = co_await PoolManager::Instance().GetEtcFromPoolAsync("shotgun_fire");
    fire->position = GetPosition() + Vec2(Sign(_direction) * 0.75f, 0.3f);
    // The pooled node keeps the sign of its last use. Taking the absolute value first gives -1 for
    // a shooter facing left, whether the old scale was 1 or -1.
    fire->scale.x = std::abs(fire->scale.x) * Sign(_direction);
    fire->SetActive(true);
}

Task<> Cat::Die() {
    GameManager& game = GameManager::Instance();
    if (_isEnemy) game.EnemyUnitKill(GetData().index);
    // A fallen foe and a fallen cat of one's own use different stats, but both pay 1: at a chance
    // of 0.1 a draw of 0.07 pays and one of 0.3 doesn't.
    const float refundChance =
        UserManager::Instance().GetStatMultiplier(_isEnemy ? STAT_TYPE::EARN_COST : STAT_TYPE::RETURN_COST);
    if (refundChance > Random::Game().Value()) game.AddCost(1);

    Node& effect = PoolManager::Instance().GetEtcFromPool("cat_death_effect");
    effect.position = GetPosition() + Vec2(0, _collider->offset.y);
    effect.scale = Vec2(GetData().sprite_id.starts_with("special") ? 1.5f : 1.0f);
    // The body stays in view for the delay below, so the bar is moved away now. Unit::LateUpdate
    // leaves the bars of the dead alone and won't bring it back.
    if (_hpBar) _hpBar->PlaceAt(OFF_SCREEN);

    // Until this ends the cat is dead but still in its team, which is why AttackToTarget asks
    // IsDead.
    co_await Delay(250ms);
    Unit::SetDead();
}

void Cat::PlayHitSfx() { TSManager::Instance().PlayOneTime("sfx_cat_hit"); }

void Cat::PlayDeadSfx() { TSManager::Instance().PlayOneTime("sfx_cat_death"); }

Task<> Cat::PlayAttackSfxAtSwing() {
    co_await Frames(GetData().atk_type == ATTACK_TYPE::BOW ? 8 : 20);
    TSManager::Instance().PlayOneTime(GetData().atk_sfx_key);
}

}  // namespace battle
