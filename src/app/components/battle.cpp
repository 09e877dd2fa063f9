/*
 * Registers the battle's component types, the physics bodies and on-screen widgets among them,
 * with the registry it is handed; the skills go in separately, through AddSkillComponents.
 */
#include "app/components/components.h"
#include "battle/game_manager.h"
#include "battle/pool_manager.h"
#include "battle/screen/ui_manager.h"
#include "battle/units/projectile.h"
#include "platform/physics/physics_world.h"

namespace app {

void AddBattleComponents(platform::ComponentTypes& types) {
    using namespace battle;
    types.Add<PhysicsWorld, Rigidbody, CircleCollider, BoxCollider>();
    types.Add<GameManager, PoolManager, Base, Projectile>();
    types.Add<UIManager, Card, CatForUI, HpBar, HpText, HitFlash>();
}

}  // namespace app
