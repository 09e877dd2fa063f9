/*
 * Checks what the home scene shows for a given state of the record: arrows, planet, red dots, time
 * scale and the age overview. Tests change the record directly or by script, then either load the
 * scene again or let some time pass, and read the nodes found by name. Named() and HasDot()
 * dereference what they find, so the scene has to be up and the node present.
 */
#include <fmt/core.h>

#include "game/game_fixture.h"
#include "platform/anim/tween_animation.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace {

class Home : public GameFixture {
protected:
    static Node& Named(std::string_view name) { return *Stage::Instance().Root().Find(name); }
    static bool HasDot(std::string_view button) { return play::FindShown(button)->Find("redDot")->IsActive(); }
    static const Sprite* PlanetSprite() { return Named("planet").Get<Image>().sprite; }

    void ReloadHome() {
        LoadScene("1.MainScene");
        Play("wait 0.5");
    }
};

TEST_F(Home, ArrowsReachOnlyTheAgesThatAreOpen) {
    const struct {
        int maxEnemyAge, enemyAge;
        bool left, right;
    } cases[] = {{1, 0, false, false}, {3, 2, true, false}, {3, 1, true, true},
                 {6, 0, false, true},  {7, 5, true, false}, {7, 6, true, false}};
    LaunchHome();
    for (const auto& [maxEnemyAge, enemyAge, left, right] : cases) {
        SCOPED_TRACE(fmt::format("age {} of {}", enemyAge, maxEnemyAge));
        User().SetMaxEnemyAge(maxEnemyAge);
        User().SetEnemyAge(enemyAge);
        // The record was changed behind the scene's back, so the scene is built anew before its
        // arrows are read.
        ReloadHome();
        EXPECT_EQ(Named("leftArr").Get<Button>().interactable, left);
        EXPECT_EQ(Named("rightArr").Get<Button>().interactable, right);
    }
}

TEST_F(Home, ThePlanetChangesFromAnyAngleAndIgnoresTapsMeanwhile) {
    LaunchHome(R"("_maxEnemyAge": 6)");
    int age = 0;
    // The angles lie at rest, on both sides of a half turn, and below zero.
    for (const float angle : {0.0f, 179.99f, 180.0f, -30.0f}) {
        SCOPED_TRACE(angle);
        const Sprite* before = PlanetSprite();
        // Otherwise the planet's own animation could turn it away from the angle set here.
        Named("planet").Get<TweenAnimation>().Pause();
        Named("planet").rotation = angle;
        Play("tap OnClickNextAge\ntap OnClickNextAge\nwait 1");
        // Two taps raise the age by one, because the second falls into the change. Four rounds end
        // at age 4, still below the last open one.
        EXPECT_EQ(User().GetEnemyAge(), ++age);
        EXPECT_NE(PlanetSprite(), before);
    }
}

TEST_F(Home, MenuDotsShowWhatIsReady) {
    LaunchHome(R"("_coin": 1999)");
    for (const char* menu : {"OnClickMenu(1)", "OnClickMenu(2)", "OnClickMenu(3)"}) EXPECT_FALSE(HasDot(menu)) << menu;
    // Makes 2000 coins, enough for the first menu's dot, which must appear without a reload.
    User().AddCoin(1);
    Play("wait 1.1");
    EXPECT_TRUE(HasDot("OnClickMenu(1)"));

    User().SetMyAge(1);
    ReloadHome();
    EXPECT_FALSE(HasDot("OnClickMenu(1)"));
    EXPECT_TRUE(HasDot("OnClickMenu(2)"));
    EXPECT_TRUE(HasDot("OnClickMenu(3)"));

    // With the ad summons used up, the second menu has nothing ready until the higher age below.
    for (int i = 0; i < Const::AD_SUMMON_LIMIT; ++i) User().AddAdCardSummonCount();
    ReloadHome();
    EXPECT_FALSE(HasDot("OnClickMenu(2)"));
    User().SetMyAge(3);
    ReloadHome();
    EXPECT_TRUE(HasDot("OnClickMenu(2)")) << "skills have opened";
}

TEST_F(Home, TheRouletteDotReturnsWhenASpinHasCooledDown) {
    LaunchHome(R"("_myAge": 2)");
    EXPECT_TRUE(HasDot("rouletteBtn"));
    User().AddRouletteCount(false);
    User().AddRouletteCount(true);
    // The wait brings this to about 296 seconds, and the next step to about 302, so the cool-down
    // has to end between the two.
    Play("clock +295s\nwait 1.1");
    EXPECT_FALSE(HasDot("rouletteBtn"));
    Play("clock +5s\nwait 1.1");
    EXPECT_TRUE(HasDot("rouletteBtn"));
}

TEST_F(Home, ABattlesBoostEndsInTheLobby) {
    LaunchHome(R"("_leftBoostTime": 300)");
    Play("tap OnClickBattle\nuntil scene 2.GameScene\nwait 1");
    // Without a boost running here, the last check would hold by itself.
    ASSERT_GT(Clock::TimeScale(), 1);
    Play("tap OnClickPause\ntap OnClickOkay\nuntil scene 1.MainScene");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(Home, TheAgeOverviewShowsHowFarThePlayerHasCome) {
    LaunchHome(R"("_myAge": 2)");
    Play("tap OnClickMenu(1)\ntap OnClickBtn(1)\ntap OnClickAgeLineInfo\nwait 1");
    // Pages count from 0 like the ages, so age 2 opens on page 2.
    EXPECT_EQ(Named("scrollView").Get<SnapScrollView>().CurrentPage(), 2);

    std::vector<float> barLengths;
    std::vector<bool> locked;
    for (const auto& page : Named("scrollView").Children().at(0)->Children()) {
        const Node& bar = *page->Find("progressBars");
        // Pages with a hidden bar add no length, so six pages give three bars below.
        if (bar.IsActive()) barLengths.push_back(bar.Size().x);
        locked.push_back(page->Find("locks")->IsActive());
        // An age's picture must be grey exactly when its lock is shown.
        EXPECT_EQ(page->Find("ageImages")->Get<Image>().material == Material::Grey, locked.back());
    }
    EXPECT_THAT(barLengths, testing::ElementsAre(480, 480, 156));
    EXPECT_THAT(locked, testing::ElementsAre(false, false, false, true, true, true));
}

}  // namespace
