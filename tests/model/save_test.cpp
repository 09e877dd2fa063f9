/*
 * Drives the player's record through the save file on disk: written, read back by a relaunch,
 * interrupted at a write step, or damaged. Several tests change the live record through User(),
 * save it through the manager and call Relaunch(), so that the checks after it see what the file
 * gave back and not what memory still held. Faults come from objects that act on writes while they
 * live, so some stand in a block of their own. Save() throws when it fails, while TrySave()
 * returns false and leaves the cause to GetSaveProblem().
 */
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

#include "model/record/record_json.h"
#include "model_fixture.h"
#include "platform/storage/save_file.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using SaveTest = ModelFixture;
using Json = nlohmann::ordered_json;

// No field has its new-record value, and `_updatedAt` is the fixture's time.
constexpr const char* FULL_RECORD = R"({
    "_myAge": 2, "_enemyAge": 6, "_maxEnemyAge": 7, "_timeLine": 4,
    "_coin": {"coefficient": 0.30000000000000004, "magnitude": 41}, "_gem": 1234, "_costLevel": 5, "_baseLevel": 6,
    "_normalCatLevel": 8, "_eliteCatLevel": 9, "_unLockUnitList": [0, 2, 1],
    "_cardList": [{"_index": 9, "_level": 2, "_count": 3}, {"_index": 1, "_level": 20, "_count": 0}],
    "_skillList": [{"_index": 3, "_level": 4, "_count": 5}], "_equipSkillList": [3], "_cardSummonCount": 10,
    "_skillSummonCount": 11, "_tutorialStep": 3,
    "_quest": {"_index": 4, "_count": {"coefficient": 1.5, "magnitude": 1}, "_lastUpdateTime": "2026-03-04T01:02:03.004Z"},
    "_isAdRemoved": true, "_adCardSummonCount": 1, "_adSkillSummonCount": 2, "_isFirstBoost": false,
    "_leftBoostTime": 12.300000190734863,
    "_purchaseList": [{"_index": 101, "_purchaseCount": 2, "_purchaseTime": "2025-12-31T23:59:59Z"}],
    "_equipmentList": [{"_index": 7, "_level": 1, "_count": 8}], "_heroEquipments": {"HeroCat": 7, "HeroHat": 12},
    "_dungeonLevel": {"CANDY": 3, "STORY": 2}, "_dungeonMaxLevel": {"BOSS": 101}, "_dungeonTicket": {"BOSS": 0},
    "_dungeonAdTicket": {"BOSS": 1}, "_dungeonEnterDate": {"CANDY": "0001-01-01T00:00:00Z", "BOSS": "2026-03-04T00:00:00Z"},
    "_itemCount": {"MILK": 17}, "_researchList": [{"_index": 1, "_levelMap": {"LEFT": 3, "RIGHT": 1}}],
    "_rouletteTotalCount": 14, "_freeRouletteCount": 5, "_adRouletteDate": "2026-03-01T00:00:00Z",
    "_freeRouletteDate": "2026-03-02T00:00:00Z", "_updatedAt": "2026-03-04T15:00:00Z",
    "_offlineRewardDate": "2024-02-29T12:00:00Z", "_adCardSummonDate": "2026-02-01T00:00:00Z",
    "_adSkillSummonDate": "2026-02-02T00:00:00Z"})";

// The fixture has already started the manager with no save present. The new record exists only in
// memory, its quest stamped with the fixture's clock, until something asks for a save.
TEST_F(SaveTest, AFirstRunWritesNothing) {
    EXPECT_TRUE(manager->IsFromSplash);
    EXPECT_EQ(User().GetQuest()._lastUpdateTime, now);
    EXPECT_FALSE(std::filesystem::exists(SaveFile().Path()));
}

// The text is put in the file directly, read by a relaunch and written again by the manager. A
// field that the reader or the writer forgets would come back with its new-record value, which
// differs from the one given here.
TEST_F(SaveTest, EveryFieldComesBackUnchangedAndInOrder) {
    SaveFile().Save("UserData", FULL_RECORD);
    Relaunch();
    EXPECT_EQ(User().GetGem(), 1234);
    manager->Save();
    // Both sides are compact text from an ordered JSON type, so a changed key order fails as
    // surely as a changed value. It also holds numbers to their last digit: 0.30000000000000004
    // must not shrink to 0.3.
    EXPECT_EQ(SaveFile().Load("UserData"), Json::parse(FULL_RECORD).dump());
    // The file does not hold the record as plain text, so field names cannot be found in its
    // bytes.
    EXPECT_THAT(ReadFile(SaveFile().Path()), testing::Not(HasSubstr("_gem")));
}

TEST_F(SaveTest, MissingFieldsKeepTheirNewValues) {
    // A bare number is accepted for a LargeNumber, as well as the object with coefficient and
    // magnitude. The quest shows that the rule holds inside nested objects too: only its count is
    // given, and its index stays 1.
    const UserData record = RecordFromJson(R"({"_coin": 1500, "_quest": {"_count": 2}})");
    EXPECT_EQ(record.GetCoin(), 1500);
    EXPECT_EQ(record.GetQuest().GetIndex(), 1);
    EXPECT_THAT(record.GetUnLockUnitList(), ElementsAre(0));
    EXPECT_EQ(record.GetOfflineRewardDate(), now);
}

TEST_F(SaveTest, AFailedSaveIsAnErrorAndLeavesOneWholeRecord) {
    using enum WriteStep;
    // Rename is the step that puts the new record in place. A failure up to and including it
    // leaves the old file, while one in SyncFolder comes after it, so the new record is on disk
    // although Save() threw.
    for (const WriteStep failing : {Create, Write, Sync, Rename, SyncFolder}) {
        // Brings the file level with memory at the start of each round, so that `before` is also
        // the gem count on disk.
        manager->Save();
        const int before = User().GetGem();
        // Gems and coins rise together, so a record put together from two saves would show as
        // unequal amounts after the relaunch.
        User().AddGem(1);
        User().AddCoin(1);
        {
            const WriteHook hook([&](WriteStep step) {
                if (step == failing) throw FileError("disk", "is full");
            });
            EXPECT_THROW(manager->Save(), FileError);
        }
        Relaunch();
        EXPECT_EQ(User().GetGem(), failing == SyncFolder ? before + 1 : before);
        EXPECT_EQ(User().GetCoin(), User().GetGem());
    }
}

// Runs `undo` when the last copy goes.
std::shared_ptr<void> Until(std::function<void()> undo) {
    // The pointer is null and only the deleter matters: shared_ptr calls the deleter it was given
    // even for a null pointer, which unique_ptr would not do.
    return {nullptr, [undo = std::move(undo)](void*) { undo(); }};
}

// The cause decides what the player is told; only a save that reaches the disk clears it. Whatever it is, TrySave
// plays on.
TEST_F(SaveTest, AFailedSaveKeepsItsCauseUntilOneSucceeds) {
    using enum SAVE_PROBLEM;
    using Fault = std::function<std::shared_ptr<void>()>;
    // Each entry is a function that sets its fault up when called. Were the faults made along with
    // the table, they would all be in force at once.
    const auto diskSays = [](int code) -> Fault {
        return [code] { return std::make_shared<WriteFault>(DataFolder::Path(), code); };
    };
    const auto hookThrows = [](auto error) -> Fault {
        return [error] { return std::make_shared<WriteHook>([error](WriteStep) { throw error; }); };
    };
    // The save that is there must be read before a new one is written.
    const Fault unreadable = [] {
        // A directory takes the place of the save, so reading it fails although the path exists.
        // This needs a save to move aside, which the save before the loop and the successful one
        // that ends each round provide.
        const std::filesystem::path path = SaveFile().Path();
        std::filesystem::rename(path, path.string() + ".aside");
        std::filesystem::create_directory(path);
        // The directory has to go first, since a file cannot be renamed onto a directory.
        return Until([path] {
            std::filesystem::remove(path);
            std::filesystem::rename(path.string() + ".aside", path);
        });
    };
    // The folder was deleted, and another copy of the game, one that only its lock file keeps out, made it anew before
    // this one could.
    const Fault taken = [] {
        // The old save is deleted with its folder. The round can still end in a successful save,
        // because the manager holds the whole record in memory and writes it anew once the lock is
        // released.
        std::filesystem::remove_all(DataFolder::Path());
        return TakeAsACopyWithTheFolderLockOnly(DataFolder::Path());
    };
    // The first five causes are told apart by the system's error code. The last two carry no such
    // code, and are INTERNAL even when the error is a FileError.
    const std::tuple<const char*, Fault, SAVE_PROBLEM> cases[]{
        {"full", diskSays(ENOSPC), DISK_FULL},
        {"quota", diskSays(EDQUOT), DISK_FULL},
        {"read-only", diskSays(EROFS), READ_ONLY},
        {"refused", diskSays(EACCES), READ_ONLY},
        {"broken", diskSays(EIO), OTHER},
        {"unreadable", unreadable, UNREADABLE},
        {"taken", taken, IN_USE},
        {"not the disk", hookThrows(std::runtime_error("out of memory")), INTERNAL},
        {"no answer", hookThrows(FileError("save.dat", "was not written")), INTERNAL},
    };
    EXPECT_EQ(manager->GetSaveProblem(), std::nullopt);
    manager->Save();
    for (const auto& [name, fault, problem] : cases) {
        SCOPED_TRACE(name);
        {
            // Holds the fault until the end of this block, so the TrySave() after it meets a
            // working disk.
            const auto faulty = fault();
            User().AddGem(1);
            EXPECT_FALSE(manager->TrySave());
            EXPECT_EQ(manager->GetSaveProblem(), problem);
            // Save() meets the same fault and reports it by throwing. The cause kept from
            // TrySave() must still stand afterwards.
            EXPECT_ANY_THROW(manager->Save());
            EXPECT_EQ(manager->GetSaveProblem(), problem);
        }
        EXPECT_TRUE(manager->TrySave());
        EXPECT_EQ(manager->GetSaveProblem(), std::nullopt);
    }
}

// Only a read of the game's own save tells of an unreadable save: a fault of another file in the folder, or of a
// write, is told as what it is, and the save may well be whole.
TEST_F(SaveTest, OnlyAReadOfTheSaveItselfIsAnUnreadableSave) {
    const std::filesystem::path save = SaveFile::GamePath();
    const std::filesystem::path preferences = DataFolder::Path() / "preferences.json";
    const std::filesystem::path patch = DataFolder::Path() / "tablepatch" / "meta.bin";
    // With this code an error means that the system refused access. The cases without a code stand
    // for a file that could be read but whose content was wrong.
    const std::error_code refused(EACCES, std::generic_category());
    using enum UNREADABLE_SAVE;
    // Path, action and code decide together. The same refusal is UNREADABLE for a read of the
    // save, PREFERENCES_UNREADABLE for a read of the preferences, and READ_ONLY for a read of the
    // patch or a write of the save.
    const std::tuple<FileError, std::optional<UNREADABLE_SAVE>, SAVE_PROBLEM> cases[]{
        {FileError(save, "is damaged", {}, FileAction::Read), DAMAGED, SAVE_PROBLEM::UNREADABLE},
        {FileError(save, "was refused", refused, FileAction::Read), REFUSED, SAVE_PROBLEM::UNREADABLE},
        {FileError(preferences, "is damaged", {}, FileAction::Read), std::nullopt,
         SAVE_PROBLEM::PREFERENCES_UNREADABLE},
        {FileError(preferences, "was refused", refused, FileAction::Read), std::nullopt,
         SAVE_PROBLEM::PREFERENCES_UNREADABLE},
        {FileError(patch, "is damaged", {}, FileAction::Read), std::nullopt, SAVE_PROBLEM::INTERNAL},
        {FileError(patch, "was refused", refused, FileAction::Read), std::nullopt, SAVE_PROBLEM::READ_ONLY},
        {FileError(save, "was not written", refused, FileAction::Write), std::nullopt, SAVE_PROBLEM::READ_ONLY},
    };
    for (const auto& [error, unreadable, problem] : cases) {
        SCOPED_TRACE(error.what());
        EXPECT_EQ(UnreadableSaveOf(error), unreadable);
        EXPECT_EQ(SaveProblemOf(error), problem);
    }
}

// A purchase is granted whether or not its save holds: the player paid for it.
TEST_F(SaveTest, ARewardListIsGrantedOnAFullDisk) {
    SetRows<RewardData>({{{}, 1, ITEM_TYPE::GEM, "", 20}});
    const WriteFault fault(DataFolder::Path(), ENOSPC);
    // The gems are added in memory before the save fails. The failure is not thrown to the caller
    // but stays visible as the save problem, which a later save can clear.
    EXPECT_NO_THROW(manager->SaveRewardList({1}));
    EXPECT_EQ(User().GetGem(), 20);
    EXPECT_EQ(manager->GetSaveProblem(), SAVE_PROBLEM::DISK_FULL);
}

// Numbers written around the record's operations, as a flow might: the save mends them rather than fail, and the
// record that comes back holds what it showed, or the nearest it can hold.
TEST_F(SaveTest, ASaveNeverFailsOnAValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    UserData& user = User();
    // These assignments go past the setters, which would cap or floor some of the values, so the
    // mending has to happen on the way to the file.
    user._coin = inf;
    user._quest._count = nan;
    user._leftBoostTime = static_cast<float>(inf);
    user._realGem = -5;
    user._itemCount[ITEM_TYPE::MILK] = -3;
    user._cardList = {{7, 2, -4}};
    user._dungeonTicket[DUNGEON_TYPE::CANDY] = -1;
    EXPECT_TRUE(manager->TrySave());

    // Reads the file into a separate record and leaves the live one as it is, so that the two can
    // be compared below.
    const UserData stored = *ReadStoredRecord();
    // Infinity becomes a number with the highest magnitude and a coefficient above 1, so great
    // wealth stays great. NaN and an infinite boost time become 0, as do the negative counts.
    EXPECT_GT(stored.GetCoin(), LargeNumber(1, LargeNumber::MAX_MAGNITUDE));
    EXPECT_EQ(stored.GetQuest()._count, 0);
    EXPECT_EQ(stored.GetLeftBoostTime(), 0);
    EXPECT_EQ(stored._gem, 0);
    EXPECT_EQ(stored.GetItemCount(ITEM_TYPE::MILK), 0);
    EXPECT_EQ(stored.GetCard(7)->GetCount(), 0);
    EXPECT_EQ(stored._dungeonTicket.at(DUNGEON_TYPE::CANDY), 0);
    EXPECT_EQ(RecordToJson(stored), RecordToJson(User())) << "what is shown is what was saved";

    // The sign matters: negative infinity is mended to 0, as other negative amounts are.
    user._coin = -inf;
    EXPECT_TRUE(manager->TrySave());
    EXPECT_EQ(ReadStoredRecord()->GetCoin(), 0);
}

TEST_F(SaveTest, ADamagedSaveIsReportedAndLeftAlone) {
    // A refused save also blocks saving. Otherwise the manager would replace a file it could not
    // read with a record that lacks the player's progress, so the bytes are compared before and
    // after.
    const auto expectRefusal = [&](const char* problem) {
        const std::string bytes = ReadFile(SaveFile().Path());
        EXPECT_THAT([&] { Relaunch(); }, testing::ThrowsMessage<FileError>(HasSubstr(problem)));
        EXPECT_ANY_THROW(manager->Save());
        EXPECT_EQ(ReadFile(SaveFile().Path()), bytes);
    };
    // Problems inside the record are named by their JSON path, as in /_cardList/1/_level for the
    // second card; the empty first card is accepted. 4294967296 is 2 to the power of 32 and does
    // not fit an int, 1e300 fits a double but not a float, and February has no 30th.
    const std::pair<std::string, const char*> cases[]{
        {R"({"_gem": 1)", "not JSON"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "not an object"},
        {R"({"_gem": "1"})", "/_gem"},
        {R"({"_gem": 4294967296})", "/_gem"},
        {R"({"_gems": 1})", "/_gems"},
        {R"({"_coin": {"coefficient": null, "magnitude": 0}})", "/_coin"},
        {R"({"_leftBoostTime": 1e300})", "/_leftBoostTime"},
        {R"({"_cardList": [{}, {"_level": 1.5}]})", "/_cardList/1/_level"},
        {R"({"_itemCount": {"CHEESE": 1}})", "/_itemCount/CHEESE"},
        {R"({"_updatedAt": "2026-02-30T00:00:00Z"})", "/_updatedAt"},
    };
    for (const auto& [entry, problem] : cases) {
        // Written through SaveFile and not through the manager, which refuses to save once a
        // relaunch has failed.
        SaveFile().Save("UserData", entry);
        expectRefusal(problem);
    }
    // Here the file itself is no save, so there is no field to name and the message gives the
    // file.
    WriteFileAtomically(SaveFile().Path(), "not a save at all");
    expectRefusal("save.dat");
}

TEST_F(SaveTest, ARewardListGrantsWhatHasARowAndSavesOnce) {
    using enum ITEM_TYPE;
    SetRows<RewardData>({{{}, 1, COIN, "", 50},
                         {{}, 2, GEM, "", 20},
                         {{}, 3, CARD, "7", 1},
                         {{}, 4, SKILL, "8", 1},
                         {{}, 5, EQUIPMENT, "9", 1},
                         {{}, 6, MILK, "", 3},
                         {{}, 7, OTHER, "item_no_ads", 1},
                         {{}, 8, OTHER, "item_hat", 1},
                         {{}, 9, CARD, "seven", 1}});
    // Row 8 exists but grants no ad removal: among the OTHER rewards the item's name decides. Row
    // 9 fails because its text is not a number, and 99 because it has no row.
    manager->SaveReaward(8);
    EXPECT_FALSE(User().IsAdRemoved());
    EXPECT_THROW(manager->SaveReaward(9), std::invalid_argument);
    EXPECT_THROW(manager->SaveReaward(99), std::out_of_range);

    int writes = 0;
    // Each file written passes Rename once, so counting that step counts the saves.
    const WriteHook hook([&](WriteStep step) { writes += step == WriteStep::Rename; });
    // 99 has no row. Alone it throws, but in a list it is passed over and the rewards after it are
    // still granted.
    manager->SaveRewardList({1, 99, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(writes, 1);
    Relaunch();
    EXPECT_EQ(User().GetCoin(), 50);
    EXPECT_EQ(User().GetGem(), 20);
    EXPECT_EQ(User().GetItemCount(MILK), 3);
    EXPECT_TRUE(User().HasCard(7) && User().HasSkill(8) && User().HasEquipment(9) && User().IsAdRemoved());
}

}  // namespace
