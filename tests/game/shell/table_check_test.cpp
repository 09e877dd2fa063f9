/*
 * Changes one cell of the built-in tables at a time and expects the table check to refuse the
 * result with a message that names the row and the reason. A list of cases holds the cell, its new
 * value and part of the expected message, and a single test runs through them all. Each case
 * builds its tables afresh, so no change carries over to the next. Reading the tables and checking
 * them count as one step, and the refusal may come from either.
 */
#include "shell/patch/table_check.h"
#include "game/game_fixture.h"
#include "model/tables/game_tables.h"
#include "play/patch_site.h"

namespace {

// One change and the refusal that it must cause. For example, UnitData, 0, atk, 1001 sets the
// attack of unit 0 just above its limit of 1000, and the message must contain "has atk 1001
// outside 0 to 1000". To cover a new rule, add a case whose value breaks that rule alone, since an
// earlier check that also fails would answer with its own message.
struct HostileCell {
    const char* sheet;
    // The row to change, which need not be the row that the refusal names. Giving StatData row 2
    // the level 3 makes row 3 the duplicate, and a bad key in AgeData row 1 is reported for the
    // TimeLineData row that uses that age.
    int row;
    const char* field;
    // Kept as text whatever the field holds, so that one type serves numbers, keys and lists such
    // as "[0,1,999]".
    const char* value;
    // What the refusal must say: the row that it names, and why.
    const char* refusal;
};

// One cell of the built-in tables, each of which the game could not start or play with, or would play wrongly.
constexpr HostileCell CASES[]{
    // Units: every number that a battle divides by or moves with.
    {"UnitData", 0, "hp", "0", "UnitData row 0: needs hit points"},
    {"UnitData", 0, "atk", "-1", "UnitData row 0: needs hit points"},
    {"UnitData", 0, "atd", "0", "UnitData row 0: needs hit points"},
    {"UnitData", 0, "atr", "-0.5", "UnitData row 0: needs hit points"},
    {"UnitData", 0, "mvs", "0", "UnitData row 0: needs hit points"},
    {"UnitData", 0, "hp", "3e38", "UnitData row 0: has hp 3e+38 outside 0 to 10000"},
    {"UnitData", 0, "atk", "1001", "UnitData row 0: has atk 1001 outside 0 to 1000"},
    {"UnitData", 0, "atd", "31", "UnitData row 0: has atd 31 outside 0 to 30"},
    {"UnitData", 0, "atr", "21", "UnitData row 0: has atr 21 outside 0 to 20"},
    {"UnitData", 0, "mvs", "3e38", "UnitData row 0: has mvs 3e+38 outside 0 to 20"},
    // Skills.
    {"SkillData", 1, "range", "-1", "SkillData row 1: has a negative range"},
    {"SkillData", 1, "value", "-0.5", "SkillData row 1: has value -0.5 outside 0 to 100"},
    {"SkillData", 9, "value", "300000000", "SkillData row 9: has value 300000000 outside 0 to 100"},
    {"SkillData", 1, "lv_up_value", "-0.1", "SkillData row 1: has lv_up_value -0.1 outside 0 to 1"},
    {"SkillData", 1, "lv_up_value", "5", "SkillData row 1: has lv_up_value 5 outside 0 to 1"},
    {"SkillData", 12, "value", "0.6", "SkillData row 12: weakens by all or more at the top level"},
    {"SkillData", 1, "effect_key", "hit_blunt", "SkillData row 1: \"hit_blunt\" is no template of a skill"},
    // Quests, rewards and the store.
    {"QuestData", 1, "goal_count", "0", "QuestData row 1: has a goal of nothing"},
    {"RewardData", 1001, "amount", "0", "RewardData row 1001: grants an amount of 0 outside 1 to 10000000"},
    {"RewardData", 2001, "amount", "2147483000", "RewardData row 2001: grants an amount of 2147483000 outside"},
    {"StoreData", 1, "purchase_limit", "-1", "StoreData row 1: has a negative time line, age or limit"},
    {"StoreData", 1, "time_line", "-1", "StoreData row 1: has a negative time line, age or limit"},
    {"StoreData", 301, "purchase_limit", "3", "StoreData row 301: renews, but has a limit other than 1"},
    {"StoreData", 101, "reward_list", "[101011,101012,101013,101014,1001]",
     "StoreData row 101: lists 5 rewards, more than a package shows"},
    // Bonuses and their levels.
    {"StatData", 503, "level", "21", "StatData row 503: has a level outside 1 to 20"},
    {"StatData", 2, "level", "3", "StatData row 3: is a second level 3 of COMMON ATK"},
    {"StatData", 503, "level", "7", "StatData: lacks level 3 of RESEARCH NONE ATK"},
    {"StatData", 81, "value", "-0.5", "StatData row 81: has value -0.5 outside 0 to 10"},
    {"StatData", 1, "value", "1e30", "StatData row 1: has value 1e+30 outside 0 to 10"},
    {"ResearchData", 1, "stat_right", "ATK", "ResearchData row 1: names ATK twice"},
    {"CardData", 1, "stat_2", "MVS", "CardData row 1: lacks levels of MVS"},
    // Time lines, ages and what a battle loads by their keys.
    {"TimeLineData", 3, "index", "4", "TimeLineData row 4: is not numbered within 1 to 3"},
    {"TimeLineData", 1, "ages", "[1,2,3,4,5]", "TimeLineData row 1: has 5 ages, not 6"},
    {"AgeData", 1, "units", "[0,1]", "TimeLineData row 1: has not three units"},
    {"AgeData", 3001, "map_key", "map_boss", "STORY level 1: the map key \"map_boss\" does not end in \"_\" and a"},
    {"AgeData", 1, "wave_key", "../waves/wave_1", "the wave key \"../waves/wave_1\" is no plain file name"},
    {"AgeData", 1, "wave_key", "wave_99", "TimeLineData row 1: \"wave_99\" is no asset"},
    // Rows that name rows.
    {"QuestData", 1, "reward_id", "999", "QuestData row 1: needs the RewardData row 999"},
    {"AgeData", 1, "units", "[0,1,999]", "TimeLineData row 1: needs the UnitData row 999"},
    {"AgeData", 100001, "units", "[27,28,999]", "CANDY level 1: needs the UnitData row 999"},
    {"RewardData", 9000002, "item_id", "77", "RewardData row 9000002: needs the CardData row 77"},
    {"RewardData", 9000101, "index", "9000102", "roulette: needs the RewardData row 9000101"},
    // Sprites, templates, texts and sounds.
    {"AgeData", 1, "base_key", "base_99", "TimeLineData row 1: \"base_99\" is no asset"},
    {"UnitData", 0, "effect_key", "hit_none", "UnitData row 0: \"hit_none\" is no asset"},
    {"QuestData", 1, "quest_type", "NONE", "QuestData row 1: \"Desc/none\" is no asset"},
    {"UnitData", 0, "atk_sfx_key", "sfx_none", "UnitData row 0: \"sfx_none\" is no asset"},
};

class TableCheck : public GameFixture {
protected:
    // Runs before the test body, so the game is already at home when the first table is checked.
    TableCheck() { LaunchHome(); }
};

TEST_F(TableCheck, EachHostileCellIsRefusedByItsRow) {
    for (const HostileCell& cell : CASES) {
        // Names the changed cell in a failure, for instance "UnitData 0 hp = 0", as all cases
        // share the assertion below.
        SCOPED_TRACE(fmt::format("{} {} {} = {}", cell.sheet, cell.row, cell.field, cell.value));
        // Wrapped in a callable because the matcher has to make the call itself in order to catch
        // what it throws.
        const auto check = [&] {
            // Held in a variable of its own for the check that follows; the tables that the
            // running game uses are not replaced here.
            model::AllContents tables =
                model::ReadAllTables(play::BuiltInTablesWith(cell.sheet, cell.row, cell.field, cell.value));
            CheckPlayableTables(tables);
        };
        // A case fails if nothing is thrown, if the exception is of another type, or if the
        // message lacks the expected part. Only a part is compared, so a case may stop early, as
        // the one for RewardData row 2001 does at "outside", without repeating the limits.
        EXPECT_THAT(check, testing::ThrowsMessage<model::TableError>(testing::HasSubstr(cell.refusal)));
    }
}

}  // namespace
