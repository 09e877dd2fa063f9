#include "platform/storage/data_folder.h"
#include "game/game_fixture.h"
#include "support/storage_fixture.h"

namespace {

using DataFolderTest = GameFixture;

// Deleted while the game runs, the folder comes back at once, and still keeps a second copy out.
TEST_F(DataFolderTest, ADeletedDataFolderIsMadeAnewWithItsLock) {
    LaunchHome();
    std::filesystem::remove_all(driver.DataFolder());
    Play("wait 0.1");
    EXPECT_TRUE(std::filesystem::is_directory(driver.DataFolder()));
    EXPECT_THAT(ErrorOf([&] { DataFolder{driver.DataFolder()}; }), testing::HasSubstr("another copy of the game"));

    Play("background\nresume\nexpect saved /_tutorialStep == 3");
}

}  // namespace
