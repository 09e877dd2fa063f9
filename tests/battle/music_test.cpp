#include "battle_fixture.h"
#include "model/rules/battle_keys.h"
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

AgeData StoryAge(const char* mapKey) {
    AgeData age;
    age.wave_key = "wave_1";
    age.map_key = mapKey;
    return age;
}

// A story battle plays the music of the number that ends its map key, so anything after the number is refused.
TEST_F(BattleMusic, AStoryMapKeyMustEndInItsNumber) {
    LaunchHome();
    for (const char* key : {"map_3x", "map_3 ", "map_", "map3", "map_boss"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(Utils::GetBattleKeys(DUNGEON_TYPE::STORY, StoryAge(key), 0), std::invalid_argument);
    }
    EXPECT_EQ(Utils::GetBattleKeys(DUNGEON_TYPE::STORY, StoryAge("map_07"), 0).music, "bgm_map_7");
}
