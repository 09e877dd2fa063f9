#include "battle_fixture.h"
#include "shell/sound/ts_manager.h"

using BattleMusic = BattleFixture;

// The table check asks for the same music, so a story map must end in its number.
TEST_F(BattleMusic, EachKindOfBattlePlaysItsOwnMusic) {
    const std::pair<DUNGEON_TYPE, const char*> cases[]{
        {DUNGEON_TYPE::DEFAULT, "bgm_map_1"},
        {DUNGEON_TYPE::CANDY, "bgm_map_candy"},
        {DUNGEON_TYPE::BOSS, "bgm_map_boss"},
        {DUNGEON_TYPE::STORY, "bgm_map_3"},
    };
    for (const auto& [kind, music] : cases) {
        SCOPED_TRACE(music);
        StartBattle(kind, R"("_dungeonLevel": {"STORY": 11}, "_dungeonMaxLevel": {"STORY": 11})");
        EXPECT_EQ(TSManager::Instance().GetCurrentBgm(), music);
        EXPECT_EQ(Battle().GetGameState(), GAME_STATE::PLAY);
        Play("kill");
    }
}
