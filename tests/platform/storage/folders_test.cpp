#include <gmock/gmock.h>

#include <cstdlib>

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
