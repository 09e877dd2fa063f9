// How units come onto the field: waves, summons and the hero.

#include "battle/game_manager.h"
#include "battle/lineup.h"
#include "battle/pool_manager.h"
#include "battle/units/boss.h"
#include "model/constants.h"
#include "model/text/asset_keys.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/stage.h"

namespace battle {
namespace {

constexpr Seconds GAP_WITHIN_A_WAVE = 1250ms;
constexpr float HERO_SPAWN_X = -4.3f;
constexpr float BOSS_SPAWN_Y = -0.1f;
const Vec2 OUT_OF_SIGHT(999, 999);

}  // namespace

Task<> GameManager::GenerateWave() {
    try {
        for (;; ++_waveIdx) {
            if (_waveIdx >= _waveData.GetWaveCount()) {
                // Only a normal battle starts over from its first wave. The clock goes back to 0
                // with it, or the first delay would come out negative.
                if (!IsNormalBattle()) co_return;
                _waveIdx = 0;
                _spawnTime = 0;
            }
            const WaveInfo wave = _waveData.GetWave(_waveIdx);
            co_await SpawnWave(wave);
            // The battle may have ended during the waits of SpawnWave, which does not look at the
            // state itself.
            if (_gameState == GAME_STATE::END) co_return;
            _spawnTime = wave.SpawnTime;
        }
    } catch (const std::exception& error) {
        // Whatever is thrown while a wave is read or spawned ends the waves, and the battle goes
        // on without them.
        LogDebug("No more waves: {}", error.what());
    }
}

Task<> GameManager::SpawnWave(WaveInfo wave) {
    // Spawn times count from the start of the round, so only the difference is waited for: waves
    // at 3 and 10 seconds wait 3 and then 7. The gaps between units come on top, 5 seconds for a
    // wave of four.
    co_await Delay(Seconds(wave.SpawnTime - _spawnTime));
    // The wave names a place in the enemy age's list, not the unit's own index.
    const int unitIndex = _enemyAgeData.units.at(wave.UnitIdx);
    for (int i = 0; i < wave.Quantity; ++i) {
        co_await CreateEnemyTeam(unitIndex);
        co_await Delay(GAP_WITHIN_A_WAVE);
    }
}

Task<> GameManager::CreateMyTeam(int cardIndex) {
    if (_gameState != GAME_STATE::PLAY) co_return;
    const Vec2 pos(-Const::UNIT_SPAWN_X, Const::UNIT_SPAWN_Y + Random::Game().Range(-0.2f, 0.2f));
    co_await CreateUnit(_myAgeData.units.at(cardIndex), false, pos, true);
}

Task<Ref<Cat>> GameManager::CreateEnemyTeam(int unitIndex) {
    const Vec2 pos(Const::UNIT_SPAWN_X, NextEnemyY());
    // Set after the height is chosen, so the first enemy of a CANDY battle stands at the usual
    // height and only later ones are scattered.
    _isFirstEnemySpawn = true;
    return CreateUnit(unitIndex, true, pos, true);
}

float GameManager::NextEnemyY() const {
    if (BattleKind() == DUNGEON_TYPE::BOSS) return BOSS_SPAWN_Y;
    if (BattleKind() == DUNGEON_TYPE::CANDY && _isFirstEnemySpawn) return Random::Game().Range(-2.75f, 1.5f);
    return Const::UNIT_SPAWN_Y;
}

Task<Ref<Cat>> GameManager::CreateUnit(int unitIndex, bool isEnemy, Vec2 pos, bool addTeam, float multiplier) {
    const UnitData data = UnitRow(unitIndex);
    const Ref<Node> body = co_await PoolManager::Instance().GetUnitFromPoolAsync(data);
    body->position = pos;
    body->SetActive(true);
    // A pooled body may still have the component from an earlier use, which InitCat then sets up
    // afresh.
    Cat& cat = Cat::IsBossRow(data) ? body->GetOrAdd<Boss>() : body->GetOrAdd<Cat>();
    cat.InitCat(data, isEnemy, multiplier);
    // Joins last, so that no search of the team meets a unit that is not yet initialised.
    if (addTeam) GetTeam(isEnemy).Add(cat);
    co_return cat;
}

void GameManager::CreateHero() {
    Node& body = Instantiate("cat_default");
    body.position = {HERO_SPAWN_X, Const::UNIT_SPAWN_Y};
    body.SetActive(true);
    Cat& hero = body.GetOrAdd<Cat>();
    hero.InitHero();
    _playerTeam.Add(hero);
}

// This unit joins no team and stays hidden. It exists to lend its damage and its side to the
// player's skills.
void GameManager::CreateRefrenceUnit() {
    const UnitData data = UnitRow(_myAgeData.units.at(0));
    Node& body = Instantiate(Utils::GetUnitAddrKey(data));
    body.position = OUT_OF_SIGHT;
    _refrenceUnit = body.GetOrAdd<Cat>();
    _refrenceUnit->InitCat(data, false, 1);
    body.SetActive(false);
}

SPAWN_DIRECTION GameManager::GetLastSpawnDirection(bool isEnemy) const {
    return isEnemy ? _enmyLastSpaenDirection : _myLastSpaenDirection;
}

void GameManager::SetLastSpawnDirection(SPAWN_DIRECTION direction, bool isEnemy) {
    (isEnemy ? _enmyLastSpaenDirection : _myLastSpaenDirection) = direction;
}

}  // namespace battle
