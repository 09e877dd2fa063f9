#include "shell/save_notice.h"
#include "game/game_fixture.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace {

// On a full disk: what the playtests cannot count, which is how often the game tries to write.
class SaveNoticeTest : public GameFixture {
protected:
    void SetUp() override {
        LaunchHome(R"("_coin": 10)");
        driver.SetStorage(ENOSPC);
        TakeWrites();
    }

    // The files that the game has tried to write since the last call.
    int TakeWrites() { return std::exchange(writes, 0); }

    int writes = 0;
    WriteHook counter{[this](WriteStep step) { writes += step == WriteStep::Create; }};
};

TEST_F(SaveNoticeTest, MinimisingSavesOnceAndAsksNothing) {
    Play("background\nresume\nwait 0.1\nexpect dialog none\nexpect shown savePanel");
    EXPECT_EQ(TakeWrites(), 1);
    EXPECT_EQ(UserManager::Instance().GetSaveProblem(), SAVE_PROBLEM::DISK_FULL);
}

TEST_F(SaveNoticeTest, TheSystemsQuitSavesOnceAndQuitsWithoutAsking) {
    driver.Game().Terminate();
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(TakeWrites(), 1);
    Play("expect saved /_coin == 10");
}

// Not every frame: each failure waits the short while before the next try.
TEST_F(SaveNoticeTest, AFailedSaveIsTriedAgainAfterAShortWaitUntilOneHolds) {
    UserManager::Instance().TrySave();
    TakeWrites();
    for (int round = 0; round < 2; ++round) {
        driver.Wait(SaveNotice::RETRY_WAIT - 0.5s);
        EXPECT_EQ(TakeWrites(), 0);
        driver.Wait(1s);
        EXPECT_EQ(TakeWrites(), 1);
    }
    User().AddCoin(5);
    driver.SetStorage(0);
    Play("until hidden savePanel\nexpect saved /_coin == 15");
    driver.Wait(SaveNotice::RETRY_WAIT * 2);
    EXPECT_EQ(TakeWrites(), 1);
}

// A paused battle stops scaled time; the wait goes on regardless.
TEST_F(SaveNoticeTest, TheWaitRunsOnWhileABattleIsPaused) {
    Play("tap OnClickBattle\nuntil scene 2.GameScene\ntap OnClickPause\nuntil shown PauseDialog");
    ASSERT_EQ(Clock::TimeScale(), 0);
    UserManager::Instance().TrySave();
    TakeWrites();
    driver.Wait(SaveNotice::RETRY_WAIT - 0.5s);
    EXPECT_EQ(TakeWrites(), 0);
    driver.Wait(1s);
    EXPECT_GE(TakeWrites(), 1) << "the preferences may be tried as well";
}

// When the disk was never asked, the player is not told that it refused.
TEST_F(SaveNoticeTest, AFaultOfTheGameIsNotBlamedOnTheDisk) {
    driver.SetStorage(0);
    counter.beforeStep = [](WriteStep) { throw std::runtime_error("out of memory"); };
    UserManager::Instance().TrySave();
    Play("wait 0.1\nexpect text saveReason The progress could not be written.\\nThe cats will try again soon.");
}

// A setting that could not be stored is lost alike, so it is told alike, and tried again alike.
TEST_F(SaveNoticeTest, APreferenceThatCannotBeStoredIsToldAndTriedAgain) {
    Preferences::Instance().SetInt("bgm", 0);
    Play("wait 0.1\nexpect shown savePanel\nexpect text saveReason The disk is full.\\nThe cats will try again soon.");
    EXPECT_EQ(UserManager::Instance().GetSaveProblem(), std::nullopt);
    driver.SetStorage(0);
    Play("until hidden savePanel");
    EXPECT_THAT(ReadFile(driver.DataFolder() / "preferences.json"), testing::HasSubstr(R"("bgm": 0)"));
}

// The next save point clears the notice at once, without waiting for the try.
TEST_F(SaveNoticeTest, TheNextSavePointThatHoldsTakesTheNoticeAway) {
    UserManager::Instance().TrySave();
    Play("wait 0.1\nexpect shown savePanel");
    driver.SetStorage(0);
    UserManager::Instance().TrySave();
    Play("wait 0.1\nexpect hidden savePanel");
}

}  // namespace
