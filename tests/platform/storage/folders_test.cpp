#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/storage_fixture.h"
#include "support/without_file_rights.h"

using testing::HasSubstr;

namespace {

using FoldersTest = StorageFixture;
using PreferencesTest = StorageFixture;

TEST_F(FoldersTest, ADataFolderServesOneGameAtATime) {
    const std::filesystem::path path = temp.Path() / "deep/er";
    std::optional<DataFolder> first(path);
    EXPECT_THAT(ErrorOf([&] { DataFolder{path}; }), HasSubstr("another copy of the game"));

    first.reset();
    EXPECT_NO_THROW(DataFolder{path});
}

// Two copies on one folder would overwrite each other's saves.
TEST_F(FoldersTest, ADeletedDataFolderIsMadeAnewWithItsLockBeforeAnythingIsWrittenThere) {
    const std::filesystem::path save = DataFolder::Path() / "save.dat";
    std::filesystem::remove_all(DataFolder::Path());
    WriteFileAtomically(save, "ours");
    EXPECT_THAT(ErrorOf([&] { DataFolder{DataFolder::Path()}; }), HasSubstr("another copy of the game"));

    // However soon after a deletion a second copy starts, before this one has made the folder anew.
    std::filesystem::remove_all(DataFolder::Path());
    EXPECT_THAT(ErrorOf([&] { DataFolder{DataFolder::Path()}; }), HasSubstr("another copy of the game"));
    // Nor by another way to the same folder.
    std::filesystem::create_directory_symlink(temp.Path(), temp.Path() / "link");
    for (const char* path : {"data/../data/", "link/data"}) {
        EXPECT_THAT(ErrorOf([&] { DataFolder{temp.Path() / path}; }), HasSubstr("another copy of the game")) << path;
    }

    std::shared_ptr<void> other = TakeAsACopyWithTheFolderLockOnly(DataFolder::Path());
    std::ofstream(save) << "theirs";
    EXPECT_THAT(ErrorOf([&] { WriteFileAtomically(save, "ours"); }), HasSubstr("another copy of the game"));
    EXPECT_EQ(ReadFile(save), "theirs");
    EXPECT_NO_THROW(WriteFileAtomically(temp.Path() / "elsewhere", "ours")) << "only the data folder is locked";

    other.reset();
    EXPECT_NO_THROW(WriteFileAtomically(save, "ours")) << "the other copy has gone";
    EXPECT_THAT(ErrorOf([&] { DataFolder{DataFolder::Path()}; }), HasSubstr("another copy of the game"));
}

// The worker that stores a patch writes while the main loop keeps the folder, and a player deletes the folder again and
// again: the game, the only copy, must never take itself for another, nor race on its lock (the thread sanitizer's
// build runs this too).
TEST_F(FoldersTest, AFolderDeletedUnderTwoThreadsIsKeptByTheOnlyCopy) {
    std::atomic<bool> isOver = false;
    std::atomic<int> refusals = 0;
    const auto keepDoing = [&](std::function<void()> step) {
        return std::thread([&, step] {
            while (!isOver) {
                try {
                    step();
                } catch (const std::exception& error) {
                    // A write that the deletion overtook may fail; that is what a save's retry is for.
                    if (std::string_view(error.what()).find("another copy") != std::string_view::npos) ++refusals;
                }
            }
        });
    };
    const std::filesystem::path patch = DataFolder::Path() / "tablepatch" / "data" / "GameData.json";
    std::thread worker = keepDoing([&] { WriteFileAtomically(patch, "{}"); });
    std::atomic<int> timesSeen = 0;
    std::thread mainLoop = keepDoing([&] {
        // As the game asks what to write again, and may well ask before the next step takes the folder anew: the
        // worker may have made it anew meanwhile.
        const int timesBefore = dataFolder.TimesMadeAnew();
        dataFolder.Reclaim();
        timesSeen = std::max(timesBefore, dataFolder.TimesMadeAnew());
        // A frame's time, in which the worker is as likely as not to be the first to find the folder gone.
        std::this_thread::sleep_for(timesSeen % 2 == 0 ? 16ms : 1ms);
    });
    for (int deletion = 0; deletion < 30; ++deletion) {
        std::this_thread::sleep_for(20ms);
        std::error_code ignored;
        std::filesystem::remove_all(DataFolder::Path(), ignored);
    }
    isOver = true;
    worker.join();
    mainLoop.join();

    EXPECT_EQ(refusals, 0);
    EXPECT_GT(timesSeen, 0);
    dataFolder.Reclaim();
    EXPECT_THAT(ErrorOf([&] { DataFolder{DataFolder::Path()}; }), HasSubstr("another copy of the game"));
}

TEST_F(FoldersTest, TheDefaultDataFolderFollowsXdg) {
    setenv("HOME", "/home/cat", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/data/pawline");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/cat/.local/share/pawline");
}

TEST_F(FoldersTest, MissingAssetsAreNamed) {
    EXPECT_THAT(ErrorOf([&] { AssetFolder{temp.Path() / "gone"}; }), HasSubstr("gone: the game's assets are missing"));
}

TEST_F(PreferencesTest, OutlastARunButNeverStopOne) {
    preferences->SetInt("bgm", 0);
    preferences->SetString("version", "7");
    preferences.emplace();
    EXPECT_EQ(preferences->GetInt("bgm", 1), 0);
    EXPECT_EQ(preferences->GetString("version"), "7");
    EXPECT_EQ(preferences->GetInt("version", -1), -1);

    WriteFileAtomically(DataFolder::Path() / "preferences.json", "[1]");
    preferences.emplace();
    EXPECT_FALSE(preferences->HasKey("bgm"));

    const WriteHook fullDisk([](WriteStep) { throw FileError("disk", "is full"); });
    preferences->SetInt("sfx", 5);
    EXPECT_EQ(preferences->GetInt("sfx"), 5);
}

// A file that the system would not hand over may hold every choice of the player's: no store replaces it, and each
// says why, until it can be read again; then its values go under those set meanwhile.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsKeptUntilItCanAndThenTakenIn) {
    namespace fs = std::filesystem;
    const fs::path file = Preferences::GamePath();
    preferences->SetInt("bgm", 0);
    preferences->SetInt("sfx", 0);
    preferences->SetString("local_patch_version", "7");
    const std::string stored = ReadFile(file);
    fs::permissions(file, fs::perms::none);
    {
        const WithoutFileRights player;
        preferences.emplace();
        EXPECT_EQ(preferences->GetInt("bgm", 1), 1) << "the defaults apply meanwhile";
        for (int store = 0; store < 2; ++store) {
            preferences->SetInt("sfx", 1);
            ASSERT_TRUE(preferences->GetStoreFailure());
            EXPECT_EQ(preferences->GetStoreFailure()->what(), file.string() + ": cannot be read (Permission denied)");
            EXPECT_EQ(preferences->GetStoreFailure()->Action(), FileAction::Read);
        }
    }
    EXPECT_EQ(ReadFile(file), stored);

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    {
        const WithoutFileRights player;
        preferences->Store();
    }
    EXPECT_FALSE(preferences->GetStoreFailure());
    preferences.emplace();
    EXPECT_EQ(preferences->GetInt("bgm", 1), 0);
    EXPECT_EQ(preferences->GetInt("sfx"), 1) << "set meanwhile, so over the file's";
    EXPECT_EQ(preferences->GetString("local_patch_version"), "7");
}

// What is no preferences of the game's holds no choice of the player's, and is written over at the first store.
TEST_F(PreferencesTest, AFileThatIsNoPreferencesIsReplaced) {
    const std::pair<const char*, std::string> cases[]{
        {"damaged", R"({"bgm": 0)"},
        {"too large", R"({"bgm": 0})" + std::string(Preferences::MAX_BYTES, ' ')},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        WriteFileAtomically(Preferences::GamePath(), content);
        preferences.emplace();
        EXPECT_FALSE(preferences->HasKey("bgm"));
        preferences->SetInt("sfx", 0);
        EXPECT_FALSE(preferences->GetStoreFailure());
        EXPECT_EQ(ReadFile(Preferences::GamePath()), "{\n  \"sfx\": 0\n}\n");
    }
}

}  // namespace
