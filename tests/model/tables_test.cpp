/*
 * Feeds table documents, built as JSON in memory, to the loader and checks which rows the tables
 * hold afterwards. ReadAllTables() only reads and reports, LoadTablesFrom() replaces the loaded
 * tables one by one, and LoadAllTables() first fetches the document from its file. The fault tests
 * load good tables, spoil one sheet and load again, so the rows still present show how far the
 * load came. The last test does the same kind of check for the text sheet of waves.
 */
#include <nlohmann/json.hpp>

#include "model/tables/table_file_reader.h"
#include "model/tables/wave_data.h"
#include "model_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Json = nlohmann::ordered_json;

class TablesTest : public ModelFixture {
protected:
    // One index column with one row is enough for every sheet here, because a table accepts
    // missing trailing columns.
    TablesTest() {
        for (const char* name : {"Age", "Card", "Equipment", "Quest", "Research", "Reward", "Skill", "Stat", "Store",
                                 "TimeLine", "Unit"}) {
            sheets[std::string(name) + "Data"]["index:int"] = {"1"};
        }
    }

    // The extra member shows that whatever stands beside jsonObject is ignored.
    std::string Document() const { return Json{{"jsonObject", sheets}, {"other", 1}}.dump(); }
    void Publish() { WriteFileAtomically(TableFileReader::PathOf(TABLE_DOCUMENT), Document()); }

    // Loads good tables; then gives one sheet this content, and the first and the last table a row 2.
    void PrepareReload(const char* sheet, const char* content) {
        LoadTablesFrom(Document());
        // Row 2 replaces row 1 in both sheets. Finding it in AgeData shows that the load began,
        // and finding it in UnitData shows that it went on to the end.
        sheets["AgeData"]["index:int"] = sheets["UnitData"]["index:int"] = {"2"};
        sheets[sheet] = Json::parse(content);
    }

    Json sheets;
    TableFileReader reader;
};

TEST_F(TablesTest, ReadsEachKindOfCellByColumnOrder) {
    // Columns are matched by position, so their names are free, while the type after the colon is
    // checked without regard to case or spaces. The first column sets the number of rows, which
    // leaves the third cell of the second column unused.
    sheets["StoreData"] = Json::parse(R"({
        "id : Int32": [" +7 ", "-2"], "b:Int": ["1", "1", "spare"], "c:List<int>": ["[3, 4 ]", "[]"],
        "d:int": ["0", "0"], "e:int": ["0", "0"], "f:int": ["0", "0"], "g:Enum<RESET_TYPE>": ["WEEKLY", "NONE"],
        "h:PRICE_TYPE": ["AD", "GEM"], "i:string": [" a,b ", ""], "j:String": ["", ""], "k:string": ["", ""],
        "l:string": ["", ""], "m:bool": [" TRUE ", "yes"]})");
    // The comma in a float is a thousands separator: 1,250.5 is read as 1250.5. The columns after
    // the fourth are absent, so mvs keeps 0.
    sheets["UnitData"] = Json::parse(
        R"({"a:int": ["0"], "b:Enum<ATTACK_TYPE>": ["GUN"], "c:float": ["1,250.5"], "d:Float": ["-2.5e-1"]})");
    sheets["CardData"] = Json::parse(R"({"index:int": []})");
    ReadAllTables(Document());
    // Reading alone has put nothing in place.
    EXPECT_FALSE(StoreData::isLoaded());
    LoadTablesFrom(Document());

    const StoreData& first = *StoreDataList().at(0);
    EXPECT_EQ(first.index, 7);
    EXPECT_THAT(first.reward_list, ElementsAre(3, 4));
    EXPECT_EQ(first.reset_type, RESET_TYPE::WEEKLY);
    EXPECT_EQ(first.price_type, PRICE_TYPE::AD);
    EXPECT_EQ(first.aos_sku, " a,b ");
    EXPECT_TRUE(first.enable);
    // The list goes by position and the map by index, here a negative one. A bool cell other than
    // "true" in some letter case, such as "yes", is read as false.
    EXPECT_FALSE(StoreDataMap().at(-2)->enable);
    EXPECT_EQ(UnitData::Get(0)->hp, 1250.5f);
    EXPECT_EQ(UnitData::Get(0)->atk, -0.25f);
    EXPECT_EQ(UnitData::Get(0)->mvs, 0.0f);
    EXPECT_TRUE(CardDataList().empty());
    EXPECT_THROW(UnitData::Get(1), std::out_of_range);
}

TEST_F(TablesTest, AMalformedValueCostsOnlyItsOwnTable) {
    // These are cells that cannot be parsed, such as 2147483648, one more than an int holds, or a
    // list without brackets, and a sheet with no columns.
    for (const char* content :
         {R"({"a:int": ["5", ""]})", R"({"a:int": ["1.5"]})", R"({"a:int": ["2147483648"]})",
          R"({"a:int": ["5"], "b:List<int>": [""]})", R"({"a:int": ["5"], "b:List<int>": ["1,2"]})", "{}"}) {
        SCOPED_TRACE(content);
        // PrepareReload changes `sheets`, so the good content is put back before the next round
        // begins.
        const Json good = sheets;
        PrepareReload("TimeLineData", content);
        EXPECT_THAT(ErrorOf([&] { ReadAllTables(Document()); }), HasSubstr("TimeLineData"));
        LoadTablesFrom(Document());
        EXPECT_TRUE(AgeData::Find(2) && UnitData::Find(2));
        // The old row stays and the 5 from the spoiled sheet is not added, while the tables after
        // it still load.
        EXPECT_THAT(TimeLineDataMap(), ElementsAre(testing::Key(1)));
        sheets = good;
    }
}

TEST_F(TablesTest, AnyOtherFaultEndsTheLoadAtItsTable) {
    // These faults are of the sheet's shape: a header without a type or with the wrong one, a cell
    // that is no string, a repeated index, a column shorter than the first, a column too many, or
    // an unknown enum name. Enum names are case-sensitive.
    const std::pair<const char*, const char*> cases[]{
        {"TimeLineData", "null"},
        {"TimeLineData", R"({"index": ["5"]})"},
        {"TimeLineData", R"({"a:float": ["5"]})"},
        {"TimeLineData", R"({"a:int": [5]})"},
        {"TimeLineData", R"({"a:int": ["5", "5"]})"},
        {"TimeLineData", R"({"a:int": ["5", "6"], "b:List<int>": ["[]"]})"},
        {"TimeLineData", R"({"a:int": ["5"], "b:List<int>": ["[1,,2]"]})"},
        {"TimeLineData", R"({"a:int": ["5"], "b:List<int>": ["[]"], "c:int": ["1"]})"},
        {"CardData", R"({"a:int": ["5"], "b:Enum<RARITY>": ["common"]})"},
        {"CardData", R"({"a:int": ["5"], "b:Enum<STAT_TYPE>": ["NONE"]})"},
    };
    for (const auto& [sheet, content] : cases) {
        SCOPED_TRACE(content);
        const Json good = sheets;
        PrepareReload(sheet, content);
        EXPECT_THROW(ReadAllTables(Document()), TableError);
        EXPECT_THAT(ErrorOf([&] { LoadTablesFrom(Document()); }), HasSubstr(sheet));
        // Tables before the fault keep their new rows. The faulty table and those after it keep
        // the old ones, since nothing is rolled back.
        EXPECT_TRUE(AgeData::Find(2));
        EXPECT_TRUE(CardData::Find(1) && TimeLineData::Find(1) && UnitData::Find(1));
        sheets = good;
    }
}

TEST_F(TablesTest, DamagedBytesLoadOrAreATableError) {
    // Deep nesting must end in an error and not exhaust the stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "[]", "7", R"({"jsonObject": 3})", "\xff\xfe",
                                                            R"({"a": )" + deep + R"(, "b": 1, "c": 2})"}) {
        EXPECT_THROW(LoadTablesFrom(text), TableError);
    }
    // A fixed seed makes each run damage the same bytes in the same way.
    RandomStream dice(7);
    const std::string whole = Document();
    for (size_t position = 0; position < whole.size(); ++position) {
        std::string text = whole;
        text[position] = static_cast<char>(dice.Below(256));
        try {
            LoadTablesFrom(text);
        } catch (const TableError& error) {
            EXPECT_STRNE(error.what(), "");
        }
        // Whether or not the load succeeded, list and map must describe the same rows.
        ASSERT_EQ(UnitDataList().size(), UnitDataMap().size());
    }
}

TEST_F(TablesTest, EachFullLoadReadsTheDocumentAgainAndHeldRowsOutliveIt) {
    // With no document published the load ends quietly and leaves the tables unloaded.
    Finish(LoadAllTables());
    EXPECT_FALSE(UnitData::isLoaded());

    Publish();
    Finish(LoadAllTables());
    const RowPtr<UnitData> held = UnitData::Get(1);

    sheets["AgeData"]["index:int"] = sheets["UnitData"]["index:int"] = {"2"};
    Publish();
    // Load(false) is content with the rows already there, while Load(true) reads the document
    // again for this table alone, so AgeData still has row 1.
    Finish(UnitData::Load(false));
    EXPECT_TRUE(UnitData::Find(1));
    Finish(UnitData::Load(true));
    EXPECT_TRUE(UnitData::Find(2) && AgeData::Find(1));
    // The row has left the table, but the pointer keeps it alive.
    EXPECT_EQ(held->index, 1);

    Finish(LoadAllTables());
    sheets.erase("QuestData");
    Publish();
    EXPECT_THROW(Finish(LoadAllTables()), TableError);
}

TEST(WaveData, ReadsItsSheet) {
    const std::string header = "SpawnTime,Quantity,UnitIdx\r\n";
    // Both line endings are accepted and the final one adds no wave. The enemy count is the sum of
    // the quantities, 3 + 5 + 2 = 10.
    const WaveData waves = WaveData::Parse(header + "1,3,0\r\n7.5,5,2\n9,2,1\n");
    EXPECT_EQ(waves.GetWaveCount(), 3);
    EXPECT_EQ(waves.GetEnemyCount(), 10);
    EXPECT_EQ(waves.GetWave(1).SpawnTime, 7.5f);
    EXPECT_EQ(waves.GetWave(1).UnitIdx, 2);

    EXPECT_THAT(ErrorOf([] { WaveData::Parse(""); }), HasSubstr("line 1"));
    for (const char* line : {"1,2", "nan,1,0", "1,x,0", "1,1,-1"}) {
        EXPECT_THAT(ErrorOf([&] { WaveData::Parse(header + line); }), HasSubstr("line 2")) << line;
    }
}

}  // namespace
