/*
 * Asks AdManager for ads while the driver decides how they behave, and records what the asker is
 * told. The tests cover the answers, the retry after a failed load, removed ads, the ad card, and
 * two things that hang on leaving and resuming the game: the offline reward and the reminder.
 */
#include "platform/services/ads.h"
#include "game/game_fixture.h"
#include "platform/storage/files.h"
#include "shell/ads/ad_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"

namespace {

using testing::ElementsAre;

class Ads : public GameFixture {
protected:
    void Show() {
        AdManager::Instance().ShowAd("test", [this](bool isEarned) { answers.push_back(isEarned); });
    }

    std::vector<bool> answers;
};

TEST_F(Ads, TheAskerHearsOnceWhateverBecomesOfTheAd) {
    LaunchHome();
    // "none" has to come last: its alert stays open, and the other rounds expect no dialog.
    for (const std::string behaviour : {"watch", "skip", "fail", "none"}) {
        Play("wait 3\nads " + behaviour);
        Show();
        Play(behaviour == "none" ? "wait 3\nexpect dialog AlertDialog" : "wait 3\nexpect dialog none");
    }
    // Exactly four answers for four ads, so a second call for any of them would show as an extra
    // entry.
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
}

TEST_F(Ads, ALoadIsTriedTwiceAndOnlyTheLastAskerHears) {
    // Nothing in the store asks for an ad by itself.
    Play("ads none");
    LaunchHome(R"("_myAge": 1)");
    Play("tap OnClickMenu(3)\nuntil scene Menu_StoreScene\nwait 3");
    std::vector<std::string> heard;
    const auto ask = [&](const std::string& who) {
        AdManager::Instance().TryLoadAd([&, who] { heard.push_back(who + " has it"); },
                                        [&, who] { heard.push_back(who + " goes without"); });
    };
    int failures = 0;
    std::function<void()>& onFailure = AdService::Instance().events.loadFailed;
    // Wraps the handler already in place and passes each failure on to it, since the manager needs
    // it to try again.
    onFailure = [&failures, handler = onFailure] { ++failures, handler(); };

    ask("first");
    ask("second");
    Play("wait 5");
    // Both asks share one load with its two tries; separate loads would have failed four times.
    EXPECT_EQ(failures, 2);

    ask("third");
    // Waits for the third ask's first try to fail, so that the ad becomes available just in time
    // for its second.
    ASSERT_TRUE(driver.WaitUntil([&] { return failures == 3; }, 5s));
    Play("ads watch\nwait 5");
    EXPECT_THAT(heard, ElementsAre("second goes without", "third has it"));
}

TEST_F(Ads, OnceRemovedTheyPayAtOnce) {
    Play("ads none");
    LaunchHome(R"("_isAdRemoved": true)");
    EXPECT_TRUE(AdManager::Instance().IsAdLoaded());
    Show();
    // No frame runs between Show and this check, so the answer must come within the call itself.
    EXPECT_THAT(answers, ElementsAre(true));
    Play("expect event ad_watch\nexpect dialog none");
}

TEST_F(Ads, TheCardHoldsTheGameAndPaysOnlyAfterItsCountdown) {
    Play("ads interactive");
    LaunchHome();
    Play("wait 3");
    Show();
    Play("until shown AdCard\nwait 1");
    EXPECT_FALSE(driver.CanTap("OnClickBattle"));
    EXPECT_EQ(Clock::TimeScale(), 0);
    // Skipping before the collect button appears earns nothing, yet it must let the game's time
    // run again.
    Play("tap skipBtn\nwait 3");
    EXPECT_EQ(Clock::TimeScale(), 1);

    Show();
    Play("until shown collectBtn\ntap collectBtn\nuntil event ad_watch");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(Ads, OverlappingOfflineChecksOpenOneDialogAndLeaveTheHomeItsCallbacks) {
    Play("ads none");
    LaunchHome();
    Play(
        "background\nclock +45m\nresume\nbackground\nresume\nwait 3\nexpect dialog none\nads "
        "watch\nbackground\nresume");
    Play("until dialog OfflineRewardDialog\nuntil shown boostBtn");
    // Another check while the dialog is open, this time with empty callbacks; an order of 1 means
    // that no second dialog was stacked on the first.
    EtcManager::Instance().CheckOfflineReward({});
    Play("wait 3");
    EXPECT_EQ(DialogManager::Instance().GetDialogOrder(), 1);
}

TEST_F(Ads, GoingAwaySchedulesTheReminderOnlyWhileTheJarIsNotFull) {
    LaunchHome();
    const auto reminders = [&] {
        const std::string log = ReadFile(driver.DataFolder() / "notifications.log");
        // Split takes a single character, so each phrase is first turned into one. Two reminders
        // give three parts, hence the minus one.
        return Split(Replace(log, "coin jar", "\1"), '\1').size() - 1;
    };
    Play("ads none\nclock +10m\nbackground");
    EXPECT_EQ(reminders(), 1);
    Play("resume\nclock +8h\nbackground");
    // The log keeps its earlier entry, so an unchanged count means that nothing was scheduled this
    // time.
    EXPECT_EQ(reminders(), 1);
}

}  // namespace
