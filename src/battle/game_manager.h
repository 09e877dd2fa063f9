#pragma once

#include "battle/team.h"
#include "battle/units/base.h"
#include "battle/units/cat.h"
#include "model/enums.h"
#include "model/tables/wave_data.h"
#include "platform/core/singleton.h"

namespace battle {

enum class GAME_STATE { READY, PLAY, PAUSE, END };

// One battle: its state, its two teams, the fish ("cost") that buy cats, the waves and the coins earned. It lives as
// long as the battle scene, and so do its flows.
class GameManager : public Component, public Singleton<GameManager> {
public:
    // The start (game_manager.cpp) and the end (game_end.cpp).
    Task<> PrepareGame();
    void SetBase();
    void StartGame();
    Task<> CheckAd();
    Task<> CheckBoost();
    Task<> PrepareProjectile();
    // Both do nothing once the battle has ended.
    Task<> BaseKill(bool isEnemy);
    Task<> EndGame(bool isWin);
    // Ends the fighting, and no more: nothing is won or lost.
    void StopFighting();

    GAME_STATE GetGameState() const { return _gameState; }
    void SetGameState(GAME_STATE state) { _gameState = state; }
    // A fault kept the battle from starting, and nothing in it will move.
    bool HasFailedToStart() const { return _hasFailedToStart; }
    // False outside a battle too.
    static bool IsPlaying() { return HasInstance() && Instance()._gameState == GAME_STATE::PLAY; }

    Team& GetPlayerTeam() { return _playerTeam; }
    Team& GetEnemyTeam() { return _enemyTeam; }
    Team& GetTeam(bool isEnemy) { return isEnemy ? _enemyTeam : _playerTeam; }
    // Both go by the unit's side, so they also serve one that is in no team.
    Team& GetMyTeamFromUnit(const Unit& unit) { return GetTeam(unit.IsEnemy()); }
    Team& GetEnemyTeamFromUnit(const Unit& unit) { return GetTeam(!unit.IsEnemy()); }
    void RemoveUnit(Unit& unit) { GetMyTeamFromUnit(unit).Remove(unit); }
    Base& GetPlayerBase() const { return *_myBase; }
    Base& GetEnemyBase() const { return *_enemyBase; }
    const AgeData& GetMyAgeData() const { return _myAgeData; }

    PhysicsMaterial GetCatPhysicsMaterial() const { return _catPhysicsMaterial; }
    Material GetGrayScaleMaterial() const { return _grayScaleMaterialDefault; }
    Material GetGrayScaleMaterialUI() const { return _grayScaleMaterialUI; }

    // Fish, kills and coins (economy.cpp).
    void SetCPS();
    float GetCPS() const { return _costPerSec; }
    // For `time` seconds, fish come 1 + `value` times as fast.
    void SetCpsUpLeftTime(float time, float value);
    float GetCpsUpLeftTime() const { return _cpsUpLeftTime; }
    void AddCost(int cost);
    int GetCost() const { return _cost; }
    float GetCostProgress() const { return _costTime / _costMaxTime; }
    float GetCostTime() const { return _costTime; }
    float GetMaxCostTime() const { return _costMaxTime; }
    // Neither counts after the end.
    void EnemyUnitKill(int unitIndex);
    void AddCoin(LargeNumber amount);
    LargeNumber GetEarnedCoin() const { return _earnedCoin; }
    // What a won boss dropped: rolled as it fell, with the level and the key, and owned by the player from then on.
    const std::vector<int>& GetBossDrop() const { return _bossDrop; }
    int GetMaxEnemyCount() const { return _waveData.GetEnemyCount(); }
    int GetEnemyCount() const { return _enemyCount; }

    // Waves and summons (spawning.cpp).
    Task<> GenerateWave();
    // Only while the battle is being played.
    Task<> CreateMyTeam(int cardIndex);
    Task<Ref<Cat>> CreateEnemyTeam(int unitIndex);
    // `multiplier` strengthens an own cat.
    Task<Ref<Cat>> CreateUnit(int unitIndex, bool isEnemy, Vec2 pos, bool addTeam, float multiplier = 1);
    void CreateHero();
    // A hidden cat of the first card, in no team, which lends the player's skills its side and its damage.
    void CreateRefrenceUnit();
    Unit* GetRefrenceUnit() const { return _refrenceUnit.Get(); }
    SPAWN_DIRECTION GetLastSpawnDirection(bool isEnemy) const;
    void SetLastSpawnDirection(SPAWN_DIRECTION direction, bool isEnemy);

protected:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpBase(Base& base, const AgeData& age, bool isEnemy);
    void AccrueCost(float elapsed);
    Task<> SpawnWave(WaveInfo wave);
    float NextEnemyY() const;
    // Sends "<stage>_game_<kind>", after its twin that is sent once per installation.
    static void SendBattleEvents(std::string_view stage, DUNGEON_TYPE kind);

    Ref<Base> _myBase;
    Ref<Base> _enemyBase;
    Ref<Node> _candyWall;
    PhysicsMaterial _catPhysicsMaterial;
    Material _grayScaleMaterialDefault{};
    Material _grayScaleMaterialUI{};

    GAME_STATE _gameState = GAME_STATE::READY;
    bool _hasFailedToStart = false;
    Team _playerTeam;
    Team _enemyTeam;
    AgeData _myAgeData;
    AgeData _enemyAgeData;

    SPAWN_DIRECTION _myLastSpaenDirection = SPAWN_DIRECTION::NONE;
    SPAWN_DIRECTION _enmyLastSpaenDirection = SPAWN_DIRECTION::NONE;
    WaveData _waveData;
    int _waveIdx = 0;
    float _spawnTime = 0;
    int _enemyCount = 0;

    int _cost = 0;
    float _costPerSec = 0;
    float _costTime = 0;
    float _costMaxTime = 0;
    float _cpsUpLeftTime = 0;
    float _cpsUpValue = 0;

    Ref<Cat> _refrenceUnit;
    bool _isFirstEnemySpawn = false;
    LargeNumber _earnedCoin;
    std::vector<int> _bossDrop;
};

}  // namespace battle
