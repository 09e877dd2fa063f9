#include "platform/storage/data_folder.h"
#include "game/game_fixture.h"
#include "platform/storage/preferences.h"
#include "support/storage_fixture.h"

namespace {

using testing::HasSubstr;

// Deleted while the game runs, in sight or minimised, the folder comes back at once with its lock, and a second copy
// is kept out even before that; it comes back with all that it held: the save and the preferences, before any save
// point comes.
TEST(DataFolder, ADeletedDataFolderIsMadeAnewWithItsLockAndWhatItHeld) {
    for (const char* state : {"wait 0.1", "background"}) {
        SCOPED_TRACE(state);
        play::Driver driver;
        driver.WriteRecord(R"({"_tutorialStep": 3, "_coin": 7})");
        play::RunScript(driver, std::string("launch\nuntil scene 1.MainScene\nwait 1\n") + state);
        // As the settings dialog's switch does.
        Preferences::Instance().SetInt("bgm", 0);

        std::filesystem::remove_all(driver.DataFolder());
        // Before the game has made it anew: a minimised one looks only now and then.
        EXPECT_THAT(ErrorOf([&] { DataFolder{driver.DataFolder()}; }), HasSubstr("another copy of the game"));
        play::RunScript(driver, "wait 0.1");
        EXPECT_TRUE(std::filesystem::is_directory(driver.DataFolder()));
        EXPECT_THAT(ErrorOf([&] { DataFolder{driver.DataFolder()}; }), HasSubstr("another copy of the game"));
        EXPECT_THAT(ReadFile(driver.DataFolder() / "preferences.json"), HasSubstr(R"("bgm": 0)"));
        play::RunScript(driver, "expect saved /_coin == 7");
    }
}

}  // namespace
