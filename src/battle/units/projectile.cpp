/*
 * Carries a pooled shot from its shooter to a hit or to the end of its reach. Launch fixes side,
 * damage and path, MoveProjectile then sets the position frame by frame, and OnTouch deals the
 * damage and the splash. A hit and a spent flight both finish in InActive, which hides the shot
 * and may leave an effect behind.
 */
#include "battle/units/projectile.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/pool_manager.h"

namespace battle {

void Projectile::Bind(Binder& binder) {
    BIND(x, y, speed, targetRotation, splashTargetCnt, splashRange, adjustColliderSize, effectPrefabKey, picture);
}

void Projectile::Launch(const Unit& from, const Unit& target, float maxRange) {
    // A flight left over from the last use would go on moving this same node.
    EndTasks();
    const Vec2 size = picture->LocalBounds().Size() * picture->GetNode().scale;
    if (!_collider2D) AddCollider(size);
    _isEnemy = from.IsEnemy();
    // Taken at launch, so what happens to the shooter later doesn't change the blow.
    _damage = from.GetDamage();
    _isHit = false;

    _startPosition = from.GetPosition() + Vec2(x * Sign(from.GetDirection()), y);
    const Vec2 aim = DirectionTo(_startPosition, target.GetCollider().WorldCircle().center);
    // The end lies one picture length beyond the reach: a range of 4 and a length of 0.5 give a
    // path of 4.5, of which MoveProjectile stops the shot once it is past 4.
    _endPosition = _startPosition + (size.x + maxRange) * aim;
    GetNode().position = _startPosition;
    if (targetRotation) GetNode().rotation = AngleOf(aim);
    // A shot with no reach ends where it starts.
    if (!(maxRange > 0)) return InActive();
    MoveProjectile(maxRange);
}

void Projectile::AddCollider(Vec2 size) {
    _collider2D = GetNode().Add<BoxCollider>();
    _collider2D->area = adjustColliderSize ? Vec2(size.x * 0.5f, size.y) : size;
    // A picture 2 long gets a box 1 long, shifted by -0.5.
    if (adjustColliderSize) _collider2D->offset.x = -0.25f * size.x;
    _collider2D->onTouch = [this](const CircleCollider& other) { OnTouch(other); };
}

Task<> Projectile::MoveProjectile(float maxDistance) {
    const double launchTime = Clock::Time();
    // The share also ends a shot that had no direction to fly in.
    for (float share = 0; share < 1 && glm::distance(_startPosition, GetNode().position) <= maxDistance;) {
        share = std::min(static_cast<float>(Clock::Time() - launchTime) * speed / maxDistance, 1.0f);
        GetNode().position = _startPosition + (_endPosition - _startPosition) * share;
        co_await NextFrame();
        // The node was disabled during the wait, so the flight ends without hiding it again or
        // leaving an effect.
        if (_isDiabled) co_return;
    }
    InActive();
}

void Projectile::OnTouch(const CircleCollider& other) {
    if (_isHit || other.GetNode().layer == GetNode().layer) return;
    Unit* struck = other.GetNode().Find<Unit>();
    // Returns without using up the shot, which flies on past anything that isn't a unit in play.
    if (!struck || !struck->IsInit()) return;
    struck->Hit(_damage);
    Splash(*struck);
    InActive();
    _isHit = true;
}

void Projectile::Splash(const Unit& struck) {
    // Counts only units that are hit. They are taken in the team's order, not by distance, and
    // each gets the full damage.
    int hitsLeft = splashTargetCnt;
    for (const Ref<Unit>& unit : GameManager::Instance().GetTeam(!_isEnemy)) {
        if (hitsLeft <= 0) return;
        if (unit.Get() == &struck || unit->DistanceTo(struck) >= splashRange) continue;
        unit->Hit(_damage);
        --hitsLeft;
    }
}

void Projectile::InActive() {
    SetShown(false);
    if (!effectPrefabKey.empty()) PoolManager::Instance().GetEtcFromPool(effectPrefabKey).position = GetNode().position;
}

}  // namespace battle
