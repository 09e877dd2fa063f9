#pragma once

#include "battle/units/unit.h"

namespace battle {

// A pooled shot. It flies straight, hits the first unit of another layer that it touches, and hides itself.
class Projectile : public Component {
public:
    // Ends any earlier flight. The caller gives the node the shooter's layer.
    void Launch(const Unit& from, const Unit& target, float maxRange);

protected:
    void Bind(Binder& binder) override;
    void OnEnable() override { _isDiabled = false; }
    void OnDisable() override { _isDiabled = true; }

private:
    void AddCollider(Vec2 size);
    Task<> MoveProjectile(float maxDistance);
    void OnTouch(const CircleCollider& other);
    void Splash(const Unit& struck);
    void InActive();

    // Where it starts: ahead of the shooter, and above its feet.
    float x = 0;
    float y = 0;
    float speed = 1;
    bool targetRotation = false;
    int splashTargetCnt = 0;
    float splashRange = 0;
    bool adjustColliderSize = false;
    std::string effectPrefabKey;
    Ref<SpriteRenderer> picture;

    Ref<BoxCollider> _collider2D;
    LargeNumber _damage;
    bool _isEnemy = false;
    Vec2 _startPosition{};
    Vec2 _endPosition{};
    bool _isHit = false;
    bool _isDiabled = false;
};

}  // namespace battle
