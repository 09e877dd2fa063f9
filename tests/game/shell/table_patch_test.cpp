#include <nlohmann/json.hpp>

#include "app/game.h"
#include "game/game_fixture.h"
#include "model/tables/version_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "play/patch_site.h"
#include "shell/etc_manager.h"
#include "shell/patch/patch_manager.h"

namespace {

using testing::HasSubstr;
using Document = nlohmann::ordered_json;

// Patches from the driver's site to a game that is at home, and that owns the first card.
class TablePatch : public GameFixture {
protected:
    void LaunchServed() {
        driver.ServePatches();
        LaunchHome(R"("_cardList": [{"_index": 1, "_level": 2}])");
    }

    // Gives what the game logged meanwhile.
    static std::string Logged(const std::function<void()>& step) {
        testing::internal::CaptureStderr();
        step();
        return testing::internal::GetCapturedStderr();
    }

    static std::string Edited(const std::function<void(Document&)>& edit) {
        Document document = Document::parse(ReadFile(app::InstalledAssets() / "tables" / "GameData.json"));
        edit(document.at("jsonObject"));
        return document.dump();
    }

    std::filesystem::path StoredTables() const { return driver.DataFolder() / "tablepatch" / "data" / "GameData.json"; }

    static std::string BaseKeyPatch(const std::string& baseKey) {
        return play::BuiltInTablesWith("AgeData", 1, "base_key", baseKey);
    }

    // Ends at home with the first patch in play.
    void LaunchPatched() {
        LaunchServed();
        driver.PublishPatch(BaseKeyPatch("base_2"));
        // The first patch is read from the next start on; a later one replaces it at once.
        Play("kill\nlaunch\nuntil scene 1.MainScene\nwait 1");
        ASSERT_EQ(AgeData::Get(1)->base_key, "base_2");
    }

    static constexpr const char* ENTER_BATTLE = "tap OnClickBattle\nuntil scene 2.GameScene\nwait 2";
    static constexpr const char* LEAVE_BATTLE = "back\ntap OnClickOkay\nuntil scene 1.MainScene\nwait 1";
};

TEST_F(TablePatch, WhatAStartOrABattleCouldNotUseIsRefusedWholeAndTheLogSaysWhy) {
    const std::pair<std::string, std::string> cases[]{
        {play::BuiltInTablesWith("CardData", 1, "stat_2", "ATK"), "CardData row 1: a card names ATK twice"},
        {Edited([](Document& sheets) {
             for (auto& column : sheets.at("TimeLineData")) column = Document::array();
         }),
         "TimeLineData: has no rows"},
        {Edited([](Document& sheets) { sheets.at("UnitData").erase("effect_key:string"); }), "UnitData row 0:"},
        {play::BuiltInTablesWith("UnitData", 0, "mvs", "0"), "UnitData row 0:"},
        {play::BuiltInTablesWith("UnitData", 3, "mvs", "-2.5"), "UnitData row 3:"},
        {play::BuiltInTablesWith("RewardData", 1001, "amount", "-1005000"),
         "RewardData row 1001: grants an amount of -1005000"},
    };
    LaunchServed();
    for (const auto& [document, why] : cases) {
        SCOPED_TRACE(why);
        const std::string logged = Logged([&] { driver.PublishPatch(document); });
        EXPECT_THAT(logged, HasSubstr(why));
        EXPECT_THAT(logged,
                    testing::Not(HasSubstr(why.substr(0, why.find(':') + 1) + " " + why.substr(0, why.find(':')))))
            << "the row is named once";
        EXPECT_FALSE(std::filesystem::exists(StoredTables()));
        EXPECT_FALSE(VersionManager::IsPatchInUse());
    }

    Play("tap OnClickBattle\nuntil scene 2.GameScene\nwait 2\nback\ntap OnClickOkay\nuntil scene 1.MainScene");
    for (int start = 0; start < 2; ++start) {
        Play("kill\nlaunch\nuntil scene 1.MainScene");
        EXPECT_FALSE(VersionManager::IsPatchInUse());
        EXPECT_EQ(CardData::Get(1)->stat_2, STAT_TYPE::NONE);
        EXPECT_GT(UnitData::Get(0)->mvs, 0);
        EXPECT_GT(RewardData::Get(1001)->amount, 0);
    }
}

TEST_F(TablePatch, AStoredPatchThatNoLongerPlaysIsSwitchedOffAtTheNextStart) {
    LaunchServed();
    driver.PublishPatch(BaseKeyPatch("base_2"));
    ASSERT_TRUE(VersionManager::IsPatchInUse());
    // As a game of another version might have stored it.
    WriteFileAtomically(StoredTables(),
                        VersionManager::Encrypt(play::BuiltInTablesWith("CardData", 1, "stat_2", "ATK")));

    Play("kill");
    EXPECT_THAT(Logged([&] { Play("launch\nuntil scene 1.MainScene"); }),
                AllOf(HasSubstr("CardData row 1"), HasSubstr("The tables in use are the built-in ones")));
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(VersionManager::IsPatchInUse());
        EXPECT_EQ(AgeData::Get(1)->base_key, "base_1");
        EXPECT_EQ(CardData::Get(1)->stat_2, STAT_TYPE::NONE);
        Play("kill\nlaunch\nuntil scene 1.MainScene");
    }
}

// Switched off after this start had read it, the patch is no longer what a data folder made anew is given back.
TEST_F(TablePatch, ARecordThatFailsToLoadWithAPatchIsTriedOnTheBuiltInTablesAndThePatchStaysOff) {
    LaunchServed();
    driver.PublishPatch(BaseKeyPatch("base_2"));
    Play("kill");
    const std::filesystem::path save = driver.DataFolder() / "save.dat";
    WriteFileAtomically(save, ReadFile(save).substr(0, 100));

    EXPECT_THAT(Logged([&] { Play("launch\nuntil shown failureText"); }), HasSubstr("Table patch 1 is switched off"));
    EXPECT_FALSE(VersionManager::IsPatchInUse());
    EXPECT_THAT(play::TextOf(*play::FindShown("failureText")).value(), HasSubstr(save.string()));

    std::filesystem::remove_all(driver.DataFolder());
    Play("wait 0.1");
    ASSERT_TRUE(std::filesystem::exists(driver.DataFolder() / "preferences.json"));
    EXPECT_FALSE(std::filesystem::exists(StoredTables()));
}

// A game that ends in the battle, by the window's close or a kill, starts again with what the disk holds, by its name.
TEST_F(TablePatch, APatchThatArrivesInABattleIsRecordedAtOnce) {
    LaunchServed();
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"1", "base_2", "close\ntap OnClickOkay"},
        {"2", "base_3", "kill"},
    };
    for (const auto& [version, baseKey, end] : cases) {
        SCOPED_TRACE(end);
        const std::string before = AgeData::Get(1)->base_key;
        Play(ENTER_BATTLE);
        driver.PublishPatch(BaseKeyPatch(baseKey));
        EXPECT_TRUE(VersionManager::IsPatchInUse());
        EXPECT_EQ(VersionManager::LocalPatchVersion(), version);
        EXPECT_EQ(AgeData::Get(1)->base_key, before);

        Play(end + "\nlaunch\nuntil scene 1.MainScene\nwait 1");
        EXPECT_EQ(AgeData::Get(1)->base_key, baseKey);
        EXPECT_EQ(VersionManager::LocalPatchVersion(), version);
        EXPECT_EQ(driver.PatchFetches(version), 1);
    }
}

// A data folder deleted under the game gets the stored patch back with the rest of what it held: one just stored, whose
// tables wait for the next start, and then one that a start read.
TEST_F(TablePatch, ADeletedDataFolderIsGivenItsPatchBack) {
    const std::filesystem::path folder = driver.DataFolder();
    const std::pair<const char*, std::function<void()>> deletions[] = {
        {"in sight", [&] { std::filesystem::remove_all(folder); }},
        {"minimised",
         [&] {
             Play("background");
             std::filesystem::remove_all(folder);
         }},
        // Still under way as the game makes the folder anew, it goes on to what it had listed, written back by then.
        {"under way",
         [&] {
             std::filesystem::remove_all(folder);
             driver.Step();
             for (const char* file : {"tablepatch", "preferences.json", "save.dat"}) {
                 ASSERT_TRUE(std::filesystem::exists(folder / file)) << file;
                 std::filesystem::remove_all(folder / file);
             }
         }},
    };
    LaunchServed();
    driver.PublishPatch(BaseKeyPatch("base_2"));
    for (const auto& [deletion, deleteFolder] : deletions) {
        SCOPED_TRACE(deletion);
        deleteFolder();
        Play("wait 0.1\nexpect saved /_tutorialStep == 3\nkill\nlaunch\nuntil scene 1.MainScene\nwait 1");
        EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");
        EXPECT_EQ(VersionManager::LocalPatchVersion(), "1");
        EXPECT_EQ(driver.PatchFetches("1"), 1);
    }
}

// A folder deleted as the player leaves is made anew by the save on the way out, and the rest goes back into it too, so
// that the next start plays the patch in use with the player's preferences: once more after a deletion still under way,
// which goes on to take what it had listed, here as the save is written again.
TEST_F(TablePatch, AWayOutDuringADeletionLeavesTheFolderWhole) {
    const std::filesystem::path folder = driver.DataFolder();
    const std::pair<const char*, std::function<void()>> ways[]{
        // As the window's loop does, which ends then.
        {"the system's quit",
         [&] {
             driver.Game().Terminate();
             driver.Kill();
         }},
        {"the quit question", [&] { Play("close\ntap OnClickOkay"); }},
        {"the window closed while minimised", [&] { Play("background\nclose"); }},
    };
    LaunchServed();
    driver.PublishPatch(BaseKeyPatch("base_2"));
    for (const auto& [way, leave] : ways) {
        for (const bool isUnderWay : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", way, isUnderWay ? ", deletion under way" : ""));
            Preferences::Instance().SetInt("bgm", 0);
            std::optional<WriteHook> deletionGoesOn;
            bool isDeletionOver = !isUnderWay;
            EtcManager::Instance().SetOnQuit([&] {
                std::filesystem::remove_all(folder);
                deletionGoesOn.emplace([&](WriteStep step) {
                    if (isDeletionOver || step != WriteStep::Create || !exists(folder / "preferences.json")) return;
                    for (const char* file : {"tablepatch", "preferences.json", "save.dat"}) remove_all(folder / file);
                    isDeletionOver = true;
                });
            });
            leave();
            ASSERT_FALSE(driver.IsRunning());
            deletionGoesOn.reset();

            ASSERT_TRUE(std::filesystem::exists(StoredTables()));
            EXPECT_THAT(ReadFileIfPresent(folder / "preferences.json").value_or(""), HasSubstr(R"("bgm": 0)"));
            Play("launch\nuntil scene 1.MainScene\nwait 1\nexpect saved /_tutorialStep == 3");
            EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");
            EXPECT_EQ(Preferences::Instance().GetInt("bgm", 1), 0);
            EXPECT_EQ(driver.PatchFetches("1"), 1);
        }
    }
}

// Tables read before a battle began, in the frames that reading takes, wait for its end as well.
TEST_F(TablePatch, TheSwapLooksForABattleAtTheMomentItHappens) {
    LaunchPatched();
    driver.AnnouncePatch(BaseKeyPatch("base_3"));
    ASSERT_TRUE(driver.WaitUntil(
        [] { return PatchManager::Instance().PatchStatus() == PATCH_STATUS::PATCH_DOWNLOAD_SUCCESS; }, 60s));
    EtcManager::Instance().MoveGameScene(DUNGEON_TYPE::DEFAULT);
    Play("until scene 2.GameScene\nwait 2");
    EXPECT_EQ(VersionManager::LocalPatchVersion(), "2");
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");

    Play(LEAVE_BATTLE);
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_3");
}

// The version that is stored already is read again, which for a first patch brings its tables into play.
TEST_F(TablePatch, TheStoredVersionAnsweredInABattleIsReadAfterIt) {
    LaunchServed();
    driver.PublishPatch(BaseKeyPatch("base_2"));
    ASSERT_EQ(AgeData::Get(1)->base_key, "base_1");
    Play(ENTER_BATTLE);

    PatchManager::Instance().StartPatch();
    ASSERT_EQ(PatchManager::Instance().PatchStatus(), PATCH_STATUS::VERSION_CHECK_SUCCESS);
    Play("wait 2");
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_1");

    Play(LEAVE_BATTLE);
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");
}

// The candy dungeon's sweets are looked up in the tables as the battle goes; new tables must not pull them away.
TEST_F(TablePatch, TablesThatArriveInABattleTakeEffectOnceThePlayerIsOutOfIt) {
    driver.ServePatches();
    LaunchHome(R"("_timeLine": 3, "_normalCatLevel": 20, "_eliteCatLevel": 20)");
    driver.PublishPatch(BaseKeyPatch("base_2"));
    Play("kill\nlaunch\nuntil scene 1.MainScene\nwait 1");
    ASSERT_EQ(AgeData::Get(1)->base_key, "base_2");

    Play("tap OnClickMenu(0)\ntap OnClickDungeonEnterance(0)\ntap OnClickEnter\nuntil scene 2.GameScene\nwait 2");
    driver.PublishPatch(BaseKeyPatch("base_3"));
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");
    Play("tap OnClickHero\nautoplay battle\nexpect scene 2.GameScene");
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");

    const std::string logged = Logged([&] { Play("tap OnClickExit\nuntil scene Menu_DungeonScene\nwait 1"); });
    EXPECT_THAT(logged, HasSubstr("The tables in use are those of table patch 2"));
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_3");
}

}  // namespace
