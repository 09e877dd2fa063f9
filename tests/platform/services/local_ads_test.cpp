/*
 * Plays whole rounds of loading and showing an ad against the local service and compares the
 * events, in order, as one string. Each event callback adds its word and a space to _heard. Settle
 * lets a second of frames pass, then hands the string over and empties it, so a check sees only
 * what came since the last one. Where a presenter is set, the test keeps the card and decides when
 * it is clicked, earned or closed.
 */
#include "platform/services/local_ads.h"

#include "support/core_fixture.h"

namespace {

class LocalAdsTest : public CoreFixture {
protected:
    void SetUp() override {
        const auto note = [this](const char* name) { return [this, name] { _heard += std::string(name) + ' '; }; };
        ads.events = {note("loaded"),  note("loadFailed"), note("displayed"),     note("clicked"),
                      note("revenue"), note("hidden"),     note("displayFailed"), note("reward")};
        // Ads are also asked for while the game is paused.
        Clock::SetTimeScale(0);
        ads.Initialize();
        StepFor(1s);
    }

    std::string Settle() {
        StepFor(1s);
        return std::exchange(_heard, {});
    }

    std::string LoadAndShow() {
        ads.LoadRewardedAd("unit");
        // A second request before the first is answered must add no event: the cases expect a
        // single "loaded" or "loadFailed".
        ads.LoadRewardedAd("unit");
        StepFor(1s);
        ads.ShowRewardedAd("unit");
        return Settle();
    }

    LocalAdService ads;

private:
    std::string _heard;
};

TEST_F(LocalAdsTest, AnswersUnattended) {
    const std::pair<AdBehaviour, const char*> cases[] = {
        {AdBehaviour::Watch, "loaded displayed revenue reward hidden "},
        {AdBehaviour::Skip, "loaded displayed revenue hidden "},
        {AdBehaviour::None, "loadFailed displayFailed "},
        {AdBehaviour::Fail, "loaded displayFailed "},
        {AdBehaviour::Interactive, "loaded displayFailed "},
    };
    // No presenter is set here, so Interactive has nobody to show its card and ends as Fail does.
    for (const auto& [behaviour, events] : cases) {
        ads.SetBehaviour(behaviour);
        EXPECT_EQ(LoadAndShow(), events) << EnumName(behaviour);
        // A show uses the ad up even when it fails to display, so the next behaviour starts with
        // nothing loaded.
        EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
    }
}

TEST_F(LocalAdsTest, NoneDropsALoadedAd) {
    ads.LoadRewardedAd("unit");
    Settle();
    ASSERT_TRUE(ads.IsRewardedAdReady("unit"));
    ads.SetBehaviour(AdBehaviour::None);
    EXPECT_FALSE(ads.IsRewardedAdReady("unit"));
}

TEST_F(LocalAdsTest, ACardClosesOnceEvenIfItIsDestroyed) {
    AdShowing card;
    ads.presenter = [&](AdShowing showing) { card = std::move(showing); };

    EXPECT_EQ(LoadAndShow(), "loaded displayed revenue ");
    card.click();
    card.close(true);
    card.close(false);
    EXPECT_EQ(Settle(), "clicked reward hidden ");

    LoadAndShow();
    // Letting go of the card without closing it counts as a close with nothing earned: "hidden"
    // comes, "reward" does not.
    card = {};
    EXPECT_EQ(Settle(), "hidden ");
}

// A card that has run its course says so while it stays up, and the reward is raised then, once, however the card
// closes. A card of an earlier show has no say in a later one.
TEST_F(LocalAdsTest, ARewardEarnedUnderTheCardIsRaisedOnceBeforeItCloses) {
    AdShowing card;
    ads.presenter = [&](AdShowing showing) { card = std::move(showing); };
    for (const bool isClosedAsEarned : {true, false}) {
        LoadAndShow();
        card.earn();
        card.earn();
        EXPECT_EQ(Settle(), "reward ");
        card.close(isClosedAsEarned);
        EXPECT_EQ(Settle(), "hidden ");
    }

    LoadAndShow();
    // A copy outlives its own show, so it can be used while the next one is up.
    const AdShowing earlier = card;
    earlier.close(false);
    Settle();
    LoadAndShow();
    earlier.earn();
    EXPECT_EQ(Settle(), "");
    card.close(false);
    EXPECT_EQ(Settle(), "hidden ");
}

}  // namespace
