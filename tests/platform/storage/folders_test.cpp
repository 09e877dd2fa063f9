#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "support/storage_fixture.h"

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

    std::filesystem::remove_all(DataFolder::Path());
    std::optional<DataFolder> other(std::in_place, DataFolder::Path());
    std::ofstream(save) << "theirs";
    EXPECT_THAT(ErrorOf([&] { WriteFileAtomically(save, "ours"); }), HasSubstr("another copy of the game"));
    EXPECT_EQ(ReadFile(save), "theirs");
    EXPECT_NO_THROW(WriteFileAtomically(temp.Path() / "elsewhere", "ours")) << "only the data folder is locked";

    other.reset();
    EXPECT_NO_THROW(WriteFileAtomically(save, "ours")) << "the other copy has gone";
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

}  // namespace
