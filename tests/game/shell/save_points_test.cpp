#include "game/game_fixture.h"

namespace {

struct SavePoint {
    const char* name;
    std::string record;
    // Up to the save point, which is then reached on a full disk.
    std::string before;
    // The save point, and what it goes on to do after the save.
    std::string after;
};

// Each save point plays on when its save fails, so that a full disk never ends a flow halfway: the summon is shown,
// the wheel announces its prize, the next milk count shows, the coins fly, the tutorial goes on.
TEST(SavePoints, EachPlaysOnWhenItsSaveFails) {
    const SavePoint cases[]{
        {"ad summon", R"({"_tutorialStep": 3, "_myAge": 3, "_gem": 100})",
         "wait 3\ntap OnClickMenu(2)\nuntil scene Menu_InvenScene",
         "tap OnClickAdPull\nuntil shown okayBtn\nexpect record /_adCardSummonCount == 1"},
        {"research", R"({"_tutorialStep": 3, "_timeLine": 3, "_itemCount": {"MILK": 3}})",
         "tap OnClickMenu(2)\ntap OnClickBtn(3)\ntap leftStamp#1", "tap OnCliclLevelUp\nexpect text canCount 2"},
        {"roulette", R"({"_tutorialStep": 3, "_myAge": 2})", "tap OnClickRoulette\nwait 0.5",
         "tap OnClickSpin(false)\nuntil dialog ItemAlertDialog"},
        {"offline reward", R"({"_tutorialStep": 3, "_offlineRewardDate": "2026-03-04T05:00:00Z"})",
         "until dialog OfflineRewardDialog\nwait 0.5",
         "back\nexpect event offline_reward\nexpect record /_coin == 192"},
        {"tutorial step", R"({"_tutorialStep": 2})", "until scene 1.MainScene\nwait 1",
         "tap OnClickMenu(1)\nuntil shown tutorial\nexpect event tutorial_2"},
    };
    for (const SavePoint& point : cases) {
        SCOPED_TRACE(point.name);
        play::Driver driver;
        driver.WriteRecord(point.record);
        const std::string saved = driver.SavedRecord();
        play::RunScript(driver, "launch\n" + point.before + "\nstorage full\n" + point.after);
        play::RunScript(driver,
                        "wait 0.1\nexpect shown savePanel\nexpect text saveReason The disk is full.\\nThe cats will "
                        "try again soon.");
        EXPECT_EQ(driver.SavedRecord(), saved);
    }
}

}  // namespace
