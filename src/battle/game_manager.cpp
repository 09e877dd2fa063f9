/*
 * Sets a battle up and keeps it running. Start refreshes the player's stats and calls PrepareGame,
 * which picks both sides' ages, reads the waves, places map and bases, and moves _gameState to
 * PLAY through StartGame. From then on Update accrues fish while the state is PLAY, and coroutines
 * beside it see to the ad, the boost and the projectile effects.
 */
#include "battle/game_manager.h"

#include <set>

#include "battle/lineup.h"
#include "battle/pool_manager.h"
#include "battle/screen/ui_manager.h"
#include "model/record/events.h"
#include "model/record/user_manager.h"
#include "model/rules/battle_keys.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "platform/storage/files.h"
#include "shell/ads/ad_manager.h"
#include "shell/sound/ts_manager.h"
#include "shell/sp_manager.h"

namespace battle {
namespace {

constexpr float MAP_SCALE = 2.085f;
constexpr float BOOSTED_TIME_SCALE = 1.75f;

}  // namespace

void GameManager::Bind(Binder& binder) {
    BIND(_myBase, _enemyBase, _candyWall, _catPhysicsMaterial, _grayScaleMaterialDefault, _grayScaleMaterialUI);
}

void GameManager::Awake() {
    if (!IsInstance()) GetNode().Destroy();
}

void GameManager::Start() {
    // Until the battle is under way, any fault on the way leaves it without one: the pause must still lead out.
    _hasFailedToStart = true;
    UserManager& users = UserManager::Instance();
    users.RefreshAllStats();
    UIManager::Instance().Init();
    PrepareGame();
    // StartGame takes the state out of READY, so READY here means that PrepareGame broke off
    // before reaching it.
    _hasFailedToStart = _gameState == GAME_STATE::READY;
    if (std::exchange(users.IsFromSplash, false)) Camera::Instance().TransitionEnter();
}

void GameManager::Update() {
    if (_gameState == GAME_STATE::PLAY) AccrueCost(Clock::DeltaTime());
}

void GameManager::OnDestroy() {
    // A surplus manager that Awake removed must not reset the kind of the battle still being
    // played.
    if (IsInstance()) UserManager::Instance().CurrentDungeonType = DUNGEON_TYPE::DEFAULT;
}

// Nothing is awaited in here, as Start reads _gameState right after the call.
Task<> GameManager::PrepareGame() {
    const DUNGEON_TYPE kind = BattleKind();
    _myAgeData = OwnAge(kind);
    _enemyAgeData = EnemyAge(kind);
    const int dungeonAge = kind == DUNGEON_TYPE::DEFAULT ? 0 : User().GetMyDungeonAge(kind);
    const Utils::BattleKeys keys = Utils::GetBattleKeys(kind, _enemyAgeData, dungeonAge);
    // Guarded, so that a wave file that can't be read or parsed doesn't keep the map and bases
    // from being set up.
    RunGuarded([&] { _waveData = WaveData::Parse(ReadFile(keys.wavePath)); });
    TSManager::Instance().PlayBgm(keys.music, 0, true);

    Node& map = Instantiate(_enemyAgeData.map_key);
    map.position = {};
    map.scale = Vec2(MAP_SCALE);

    SetBase();
    _waveIdx = 0;
    _enemyCount = 0;
    SetCPS();
    StartGame();
    PrepareProjectile();
    UIManager::Instance().UpdateCostUI();
    SendBattleEvents("start", kind);
    co_return;
}

// Only a DEFAULT battle sets up an enemy base and adds it to the enemy team; the player's base is
// set up in every kind.
void GameManager::SetBase() {
    const DUNGEON_TYPE kind = BattleKind();
    if (kind == DUNGEON_TYPE::CANDY) _candyWall->SetActive(true);
    if (kind == DUNGEON_TYPE::CANDY || kind == DUNGEON_TYPE::STORY) {
        _enemyBase->SetShown(false);
        UIManager::Instance().UpdateEnemyCount();
    }
    if (kind == DUNGEON_TYPE::DEFAULT) SetUpBase(*_enemyBase, _enemyAgeData, true);
    SetUpBase(*_myBase, _myAgeData, false);
}

void GameManager::SetUpBase(Base& base, const AgeData& age, bool isEnemy) {
    base.SetSprite(SpManager::Instance().GetSprite(age.base_key));
    base.Init(isEnemy);
    base.SetDirection(isEnemy ? DIRECTION::LEFT : DIRECTION::RIGHT);
    GetTeam(isEnemy).Add(base);
}

void GameManager::StartGame() {
    _gameState = GAME_STATE::PLAY;
    CheckAd();
    CheckBoost();
    GenerateWave();
    RunGuarded([this] { CreateRefrenceUnit(); });
}

Task<> GameManager::CheckAd() {
    if (!IsNormalBattle()) co_return;
    co_await Delay(1000ms);
    if (User().GetTutorialStep() == 0) co_return;
    // The ad may finish loading after this manager is gone, so the callback is tied to its life.
    AdManager::Instance().TryLoadAd(WhileAlive(this, [] { UIManager::Instance().ShowAdIcon(); }), {});
}

// Each turn takes 1 from the boost time and waits an unscaled second, so the faster clock doesn't
// use it up sooner: 10 lasts ten real seconds. A pause holds the loop before the next turn, and
// any state but PLAY after that ends it.
Task<> GameManager::CheckBoost() {
    while (User().GetTutorialStep() > 2) {
        const bool isBoosted = User().GetLeftBoostTime() > 0;
        if (isBoosted) User().AddLeftBoostTime(-1);
        Clock::SetTimeScale(isBoosted ? BOOSTED_TIME_SCALE : 1);

        co_await UnscaledDelay(1s);
        co_await Until([this] { return _gameState != GAME_STATE::PAUSE; });
        if (_gameState != GAME_STATE::PLAY) co_return;
    }
}

// One effect a frame, so that the first frames stay short.
Task<> GameManager::PrepareProjectile() {
    // Units can share an effect, within an age or across both, so the set lets each key load once.
    std::set<std::string> loaded;
    for (const AgeData* age : {&_myAgeData, &_enemyAgeData}) {
        co_await NextFrame();
        for (const int unitIndex : age->units) {
            const std::string key = UnitRow(unitIndex).effect_key;
            if (key.empty() || !loaded.insert(key).second) continue;
            PoolManager::Instance().LoadEtcToPool(key);
            co_await NextFrame();
        }
    }
}

void GameManager::SendBattleEvents(std::string_view stage, DUNGEON_TYPE kind) {
    // The enumerator's name becomes part of the event's, so renaming one changes what is sent:
    // "start" with BOSS gives start_game_boss.
    Utils::SendEventWithFirst(fmt::format("{}_game_{}", stage, ToLower(EnumName(kind))));
}

}  // namespace battle
