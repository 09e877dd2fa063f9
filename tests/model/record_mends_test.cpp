#include <nlohmann/json.hpp>

#include "model/record/record_json.h"
#include "model/record/record_mends.h"
#include "model/rules/prices.h"
#include "model/rules/scaling.h"
#include "model_fixture.h"
#include "platform/storage/save_file.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

using RecordMendsTest = ModelFixture;
using Json = nlohmann::json;

struct HostileRecord {
    // Laid over a new record, as a save that an older build, a hand edit or a clock set ahead left.
    std::string fields;
    // The one field that it breaks, as the mend names it, and what the load leaves there.
    std::string field;
    Json mended;
};

const Json NO_COINS{{"coefficient", 0}, {"magnitude", 0}};

// The fixture's clock reads 2026-03-04T15:00:00Z.
const HostileRecord HOSTILE_RECORDS[]{
    // Ages and time lines that the tables do not hold.
    {R"("_timeLine": -1)", "_timeLine", 0},
    {R"("_timeLine": 2000000000)", "_timeLine", Utils::GetTopTimeLine()},
    {R"("_myAge": 99)", "_myAge", 5},
    {R"("_myAge": -1)", "_myAge", 0},
    {R"("_enemyAge": -5)", "_enemyAge", 0},
    {R"("_enemyAge": 9)", "_enemyAge", 6},
    {R"("_maxEnemyAge": 99)", "_maxEnemyAge", 7},
    {R"("_maxEnemyAge": 0)", "_maxEnemyAge", 1},
    // Levels that no price or table reaches.
    {R"("_cardList": [{"_index": 1, "_level": -5}])", "_cardList/0/_level", 1},
    {R"("_skillList": [{"_index": 1, "_level": 21}])", "_skillList/0/_level", 20},
    {R"("_equipmentList": [{"_index": 1, "_level": 0}])", "_equipmentList/0/_level", 1},
    {R"("_baseLevel": 2000000000)", "_baseLevel", Utils::GetTopBaseLevel()},
    {R"("_costLevel": 2147483647)", "_costLevel", Utils::GetTopCostLevel()},
    {R"("_costLevel": -3)", "_costLevel", 0},
    {R"("_normalCatLevel": -1)", "_normalCatLevel", 0},
    {R"("_dungeonLevel": {"STORY": 0})", "_dungeonLevel/STORY", 1},
    {R"("_dungeonLevel": {"BOSS": 500})", "_dungeonLevel/BOSS", 100},
    {R"("_dungeonMaxLevel": {"CANDY": -2})", "_dungeonMaxLevel/CANDY", 1},
    // Currencies and counts below 0.
    {R"("_coin": -1e300)", "_coin", NO_COINS},
    {R"("_gem": -2147483648)", "_gem", 0},
    {R"("_quest": {"_count": -4, "_lastUpdateTime": "2026-03-04T10:00:00Z"})", "_quest/_count", NO_COINS},
    {R"("_itemCount": {"MILK": -3})", "_itemCount/MILK", 0},
    {R"("_cardList": [{"_index": 1, "_level": 1, "_count": -7}])", "_cardList/0/_count", 0},
    {R"("_dungeonTicket": {"CANDY": -1})", "_dungeonTicket/CANDY", 0},
    {R"("_freeRouletteCount": -2)", "_freeRouletteCount", 0},
    {R"("_purchaseList": [{"_index": 1, "_purchaseCount": -1}])", "_purchaseList/0/_purchaseCount", 0},
    {R"("_leftBoostTime": -30)", "_leftBoostTime", 0},
    // Stamps later than now.
    {R"("_freeRouletteDate": "2100-01-01T00:00:00Z")", "_freeRouletteDate", "2026-03-04T15:00:00Z"},
    {R"("_adRouletteDate": "2026-03-04T15:00:01Z")", "_adRouletteDate", "2026-03-04T15:00:00Z"},
    {R"("_offlineRewardDate": "2100-01-01T00:00:00Z")", "_offlineRewardDate", "2026-03-04T15:00:00Z"},
    {R"("_adCardSummonDate": "2027-01-01T00:00:00Z")", "_adCardSummonDate", "2026-03-04T15:00:00Z"},
    {R"("_adSkillSummonDate": "2027-01-01T00:00:00Z")", "_adSkillSummonDate", "2026-03-04T15:00:00Z"},
    {R"("_dungeonEnterDate": {"CANDY": "2100-01-01T00:00:00Z"})", "_dungeonEnterDate/CANDY", "2026-03-04T15:00:00Z"},
    {R"("_quest": {"_lastUpdateTime": "2100-01-01T00:00:00Z"})", "_quest/_lastUpdateTime", "2026-03-04T15:00:00Z"},
    {R"("_purchaseList": [{"_index": 1, "_purchaseTime": "2100-01-01T00:00:00Z"}])", "_purchaseList/0/_purchaseTime",
     "2026-03-04T15:00:00Z"},
};

Json FieldOf(const UserData& record, const std::string& field) {
    return Json::parse(RecordToJson(record)).at(Json::json_pointer("/" + field));
}

// What the record holds on the way in, once Init has run as at a load.
UserData Loaded(const std::string& fields) {
    UserData record = RecordFromJson("{" + fields + "}");
    record.Init();
    return record;
}

// What the load mends, its stamps last.
std::vector<std::string> MendAsLoaded(UserData& record, UtcTime now) {
    std::vector<std::string> lines = MendLoadedRecord(record);
    std::ranges::move(PullBackStamps(record, now), std::back_inserter(lines));
    return lines;
}

TEST_F(RecordMendsTest, EachHostileRecordIsMendedAtItsFieldAndTellsOnceWhich) {
    for (const HostileRecord& hostile : HOSTILE_RECORDS) {
        SCOPED_TRACE(hostile.fields);
        UserData record = Loaded(hostile.fields);
        EXPECT_THAT(MendAsLoaded(record, now), ElementsAre(StartsWith(hostile.field + " ")));
        EXPECT_EQ(FieldOf(record, hostile.field), hostile.mended);

        // The game's own load does the same.
        SaveFile().Save("UserData", "{" + hostile.fields + "}");
        Relaunch();
        EXPECT_EQ(FieldOf(User(), hostile.field), hostile.mended);
    }
}

// A player who got there by playing finds all as it was: every range ends where the game itself can go.
TEST_F(RecordMendsTest, ARecordAtTheTopOfEveryRangeIsLeftAlone) {
    const std::string top = fmt::format(
        R"("_myAge": 5, "_enemyAge": 6, "_maxEnemyAge": 7, "_timeLine": {}, "_costLevel": {}, "_baseLevel": {},
           "_normalCatLevel": 3, "_cardList": [{{"_index": 1, "_level": 20}}], "_dungeonLevel": {{"CANDY": 100}},
           "_dungeonMaxLevel": {{"BOSS": 101}}, "_coin": {{"coefficient": 999, "magnitude": {}}}, "_gem": 2147483647,
           "_freeRouletteDate": "2026-03-04T15:00:00Z", "_quest": {{"_index": 1}}, "_equipSkillList": [999],
           "_heroEquipments": {{"HeroCat": 999}})",
        Utils::GetTopTimeLine(), Utils::GetTopCostLevel(), Utils::GetTopBaseLevel(), LargeNumber::MAX_MAGNITUDE);
    UserData record = Loaded(top);
    const std::string before = RecordToJson(record);
    EXPECT_THAT(MendAsLoaded(record, now), IsEmpty());
    EXPECT_EQ(RecordToJson(record), before);
}

// A stamp left by a clock that was set ahead: the game sees it on the way in, or on coming back when the clock was put
// right while it was away.
TEST_F(RecordMendsTest, AStampAheadOfTheClockIsPulledBackSoThatACoolDownLastsItsOwnLength) {
    User()._freeRouletteCount = 5;
    User()._freeRouletteDate = now + std::chrono::days(3);
    User()._dungeonEnterDate[DUNGEON_TYPE::CANDY] = now + std::chrono::days(3);
    User()._dungeonTicket[DUNGEON_TYPE::CANDY] = 0;
    EXPECT_THAT(PullBackStamps(User(), now),
                ElementsAre(StartsWith("_freeRouletteDate"), StartsWith("_dungeonEnterDate/CANDY")));
    // Today's spins and tickets were taken today, so they are not given twice; tomorrow renews them.
    EXPECT_EQ(User().GetFreeRouletteCount(), 5);
    EXPECT_EQ(User().GetDungeonTicketCount(DUNGEON_TYPE::CANDY), 0);
    now += std::chrono::days(1);
    EXPECT_EQ(User().GetFreeRouletteCount(), 0);
    EXPECT_EQ(User().GetDungeonTicketCount(DUNGEON_TYPE::CANDY), 2);
}

}  // namespace
