// How a life of a cat begins: its strength, its body, its lane and its dress.

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "battle/units/cat.h"
#include "battle/units/rig.h"
#include "model/constants.h"
#include "model/record/user_manager.h"
#include "model/rules/scaling.h"
#include "model/text/asset_keys.h"
#include "platform/core/random.h"

namespace battle {
namespace {

// How many time lines ahead of its level a dungeon's foes are.
int HeadStartOf(DUNGEON_TYPE kind) { return kind == DUNGEON_TYPE::BOSS ? 2 : kind == DUNGEON_TYPE::CANDY ? 1 : 0; }

// Mostly away from the last unit's, so that a side spreads over the lane.
SPAWN_DIRECTION LaneAfter(SPAWN_DIRECTION last) {
    using enum SPAWN_DIRECTION;
    // Never gives the same lane twice running: after DOWN three in four go UP and the rest to
    // CENTER, and UP mirrors this. The first unit of a side, with NONE before it, takes CENTER.
    switch (last) {
        case DOWN: return Random::Game().Value() < 0.75f ? UP : CENTER;
        case CENTER: return Random::Game().Value() < 0.5f ? UP : DOWN;
        case UP: return Random::Game().Value() < 0.75f ? DOWN : CENTER;
        case NONE: break;
    }
    return CENTER;
}

// Sends a unit back towards the spawn height: 0.2 above it gives DOWN, 0.2 below gives UP, and up
// to 0.15 either way counts as the middle.
SPAWN_DIRECTION LaneTowardsMiddle(float y) {
    const float offset = y - Const::UNIT_SPAWN_Y;
    if (offset > 0.15f) return SPAWN_DIRECTION::DOWN;
    return offset < -0.15f ? SPAWN_DIRECTION::UP : SPAWN_DIRECTION::CENTER;
}

// The first row with the weapon wins, so the order of the table matters when several units carry
// the same one.
UnitData CarrierOf(const std::string& weaponKey) {
    for (const RowPtr<UnitData>& row : UnitData::List()) {
        if (row->weapon_key == weaponKey) return *row;
    }
    throw std::out_of_range("no unit carries " + weaponKey);
}

}  // namespace

void Cat::Awake() {
    _animator = GetNode().Get<Animator>();
    // Counted before any effect is attached, so that ClearLastLife can tell the body's own parts
    // from later additions.
    _ownChildCount = GetNode().Children().size();
}

void Cat::InitCat(const UnitData& data, bool isEnemy, float AdditionalMultiplier) {
    // The order matters. Init fills the hit points, which needs the multipliers and the status
    // from InitBody. Dressing comes after Init, because the reset inside it calls EndTasks, and
    // InitSpriteResolver is a task that waits for a frame.
    SetMultipliers(isEnemy, AdditionalMultiplier);
    InitBody(data, false);
    if (HasOwnArt(data)) _hpBarY = 1.45f;
    Init(isEnemy);
    InitSpriteResolver(isEnemy);
}

void Cat::SetMultipliers(bool isEnemy, float AdditionalMultiplier) {
    const UserData& user = User();
    const DUNGEON_TYPE kind = BattleKind();
    if (!isEnemy) {
        // Outside normal battles own cats are reckoned at age 0, whatever age the player has
        // reached.
        const int age = IsNormalBattle() ? user.GetMyAge() : 0;
        _hpMultiplier = Utils::GetMyHpMultiPlier(age, false) * AdditionalMultiplier;
        _atkMultiplier = Utils::GetMyAtkMultiPlier(age, false) * AdditionalMultiplier;
    } else if (IsNormalBattle()) {
        _hpMultiplier = Utils::GetEnemyHpMultiplier(user.GetTimeLine(), user.GetEnemyAge());
        _atkMultiplier = Utils::GetEnemyAtkMultiplier(user.GetTimeLine(), user.GetEnemyAge());
    } else {
        // A stored time line of 3 becomes 5 against a BOSS dungeon, 4 in a CANDY one, and stays 3
        // in the others.
        const int timeLine = user.GetMyDungeonTimeLine(kind) + HeadStartOf(kind);
        _hpMultiplier = Utils::GetDungeonEnemyHpMultiplier(kind, timeLine, user.GetMyDungeonAge(kind));
        _atkMultiplier = Utils::GetDungeonEnemyAtkMultiplier(kind, timeLine, user.GetMyDungeonAge(kind));
    }
}

void Cat::InitHero() {
    const int age = IsNormalBattle() ? User().GetMyAge() : 1;
    _hpMultiplier = Utils::GetMyHpMultiPlier(age, true);
    _atkMultiplier = Utils::GetMyAtkMultiPlier(age, true);
    // The upgrade is a share added on top: 0.25 turns a multiplier of 8 into 10.
    if (const float upgrade = UserManager::Instance().GetStatMultiplier(STAT_TYPE::UPGRADE_HERO); upgrade > 0) {
        _hpMultiplier += _hpMultiplier * upgrade;
        _atkMultiplier += _atkMultiplier * upgrade;
    }

    const int weapon = User().GetWornIndex(Const::HERO_WEAPON);
    SetCat(User().GetWornIndex(Const::HERO_CAT));
    SetHat(User().GetWornIndex(Const::HERO_HAT));
    SetWeapon(weapon);

    // The hero fights in the manner of the unit whose weapon it holds.
    InitBody(CarrierOf(WeaponOfEquipment(weapon).key), true);
    // Needs InitBody first, since GetData reads the status that it fills.
    Rig(GetNode()).ShowBowParts(GetData().atk_type == ATTACK_TYPE::BOW);
    Init(false);
}

// Runs at each start of a life on a body that may have been used before, so components are fetched
// if present and added only if not. SetData has to come before the collider is shaped, as IsBoss
// reads the row it stores.
void Cat::InitBody(const UnitData& data, bool isHero) {
    Node& node = GetNode();
    _status = node.GetOrAdd<UnitStatus>();
    _status->SetData(data, isHero);

    _rigidbody = node.GetOrAdd<Rigidbody>();
    _collider = node.GetOrAdd<CircleCollider>();
    _collider->material = GameManager::Instance().GetCatPhysicsMaterial();
    _collider->radius = IsBoss() ? 0.75f : 0.2f;
    _collider->offset = IsBoss() ? Vec2(0.1f, 0.75f) : Vec2(0.02f, 0.275f);

    _sortingGroup = node.GetOrAdd<SortingGroup>();
    _sortingGroup->sortingLayer = SortingLayer::Cat;
}

void Cat::Reset() {
    // Clears the old life before anything of the new one is chosen. The status is reset before
    // GetMaxHp reads it, and the hit points are full before Unit::Reset goes on to AfterReset.
    ClearLastLife();
    _spawnDirection = ChooseLane();
    _randomMoveTime = Random::Game().Value() + 1;
    _status->Reset();
    _leftHp = GetMaxHp();
    Face(_isEnemy ? DIRECTION::LEFT : DIRECTION::RIGHT);
    Unit::Reset();
}

void Cat::ClearLastLife() {
    // A cat that ended its last life frozen would otherwise stand still in this one, as Move
    // returns while the animator's speed is 0.
    Freeze(false);
    _isAttack = false;
    _attackCheckTime = 0;
    _randomMoveCheckTime = 0;
    _targetCheckTime = std::numeric_limits<float>::max();
    _targetCaptured = false;
    _target = nullptr;
    const auto& children = GetNode().Children();
    // With 6 parts of its own and 8 children now, it hides children 7 and 6 and leaves 0 to 5 as
    // they are.
    for (size_t i = children.size(); i > _ownChildCount; --i) children[i - 1]->SetActive(false);
}

SPAWN_DIRECTION Cat::ChooseLane() const {
    // Here the lane depends on where the unit stands, and the side's last lane is neither read nor
    // changed.
    if (BattleKind() == DUNGEON_TYPE::CANDY) return LaneTowardsMiddle(GetPosition().y);
    GameManager& game = GameManager::Instance();
    const SPAWN_DIRECTION lane = LaneAfter(game.GetLastSpawnDirection(_isEnemy));
    game.SetLastSpawnDirection(lane, _isEnemy);
    return lane;
}

void Cat::AfterReset() {
    // Applied after Reset has reset the status, so the bonus belongs to the new life. Foes get
    // none.
    if (!_isEnemy) AddStatusValue(UNIT_STATUS::MVS, UserManager::Instance().GetStatMultiplier(STAT_TYPE::MVS));
    Unit::AfterReset();
}

Task<> Cat::InitSpriteResolver(bool isEnemy) {
    if (HasOwnArt(GetData())) co_return;
    co_await NextFrame();
    // Read after the wait, so the dress matches the row that the status holds by then.
    const UnitData& data = GetData();
    // Only the fur tells the sides apart; hat and weapon come from the same columns for both.
    SetCat(FurKey(isEnemy ? data.enemy_sprite_id : data.sprite_id));
    SetHat(data.hat_key);
    SetWeapon(Utils::GetTypeString(data), data.weapon_key);
    Rig(GetNode()).ShowBowParts(data.atk_type == ATTACK_TYPE::BOW);
}

void Cat::SetHat(const std::string& key) {
    if (key != "N") Rig(GetNode()).SetHat(key);
}

void Cat::SetCat(const std::string& key) { Rig(GetNode()).SetFur(key); }

void Cat::SetWeapon(const std::string& type, const std::string& key) { Rig(GetNode()).SetWeapon({type, key}); }

// An index without a row becomes an empty key, for which the rig puts on its default hat.
void Cat::SetHat(int dataIndex) { SetHat(KeyOfEquipment(dataIndex)); }

void Cat::SetCat(int dataIndex) { SetCat(KeyOfEquipment(dataIndex)); }

void Cat::SetWeapon(int dataIndex) { Rig(GetNode()).SetWeapon(WeaponOfEquipment(dataIndex)); }

}  // namespace battle
