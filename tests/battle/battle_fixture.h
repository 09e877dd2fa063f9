#pragma once

#include "battle/game_manager.h"
#include "battle/pool_manager.h"
#include "battle/screen/ui_manager.h"
#include "game/game_fixture.h"
#include "shell/scene_stack.h"

using namespace battle;

// A running battle, into which a test puts units by hand. The first wave is seconds away.
class BattleFixture : public GameFixture {
protected:
    // Rows of UnitData.
    static constexpr int CLUBBER = 0;
    static constexpr int SPEAR_THROWER = 1;
    static constexpr int PLASMA_GUNNER = 17;
    static constexpr int MACHINE_GUNNER = 32;
    static constexpr int BULLDOG_BOSS = 101004;
    static constexpr bool OWN = false;
    static constexpr bool FOE = true;
    static constexpr double DEADLY = 1e30;

    void StartBattle(DUNGEON_TYPE kind = DUNGEON_TYPE::DEFAULT, const std::string& fields = {}) {
        LaunchHome(fields);
        UserManager::Instance().CurrentDungeonType = kind;
        LoadScene(GAME_SCENE);
        Play("until scene 2.GameScene\nwait 0.1");
    }

    static GameManager& Battle() { return GameManager::Instance(); }

    static Cat& Place(int row, bool isEnemy, Vec2 position, float multiplier = 1) {
        return *Battle().CreateUnit(row, isEnemy, position, true, multiplier).await_resume();
    }
    // One that stands still and never strikes.
    static Cat& PlaceDummy(bool isEnemy, Vec2 position) {
        Cat& dummy = Place(CLUBBER, isEnemy, position);
        dummy.Freeze(true);
        dummy.AddStatusValue(UNIT_STATUS::HP, 99);
        // The buff heals it beyond its new maximum.
        dummy.Hit(dummy.GetLeftHp() - dummy.GetMaxHp());
        return dummy;
    }

    static double DamageTaken(const Unit& unit) { return (unit.GetMaxHp() - unit.GetLeftHp()).ToDouble(); }

    // Kills each foe as it comes, to the end of the waves.
    void WinDungeon() {
        const auto killFoes = [] {
            for (const Ref<Unit>& foe : Battle().GetEnemyTeam()) foe->Hit(DEADLY);
            return Battle().GetGameState() == GAME_STATE::END;
        };
        ASSERT_TRUE(driver.WaitUntil(killFoes, 300s));
    }
};
