#include "shell/save_notice.h"
#include "game/game_fixture.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"
#include "shell/etc_manager.h"
#include "shell/scene_stack.h"
#include "support/without_file_rights.h"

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
    EXPECT_FALSE(driver.Game().Terminate()) << "it tells that the save failed";
    EXPECT_FALSE(driver.Game().HasEndedSaved());
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(TakeWrites(), 1);
    Play("expect saved /_coin == 10");
}

// Nobody could answer in a minimised window: the close ends the game there only when the save holds, and otherwise
// brings the game back to ask, as a shown window asks.
TEST_F(SaveNoticeTest, AMinimisedCloseThatCannotSaveComesBackToAsk) {
    Play("background");
    EXPECT_TRUE(driver.Game().RequestClose()) << "the window is to be shown";
    EXPECT_FALSE(driver.Game().IsInBackground());
    Play(
        "expect text content Leave the game?\\nThe cats will try once more to save your progress.\n"
        "tap OnClickOkay\n"
        "expect text content Your progress is not saved.\\nThe disk is full.\\nLeave anyway, and lose it?\n"
        "tap OnClickCancel\nexpect dialog none");

    driver.SetStorage(0);
    Play("background");
    EXPECT_FALSE(driver.Game().RequestClose()) << "the window stays minimised";
    EXPECT_TRUE(driver.Game().HasEnded());
    EXPECT_TRUE(driver.Game().HasEndedSaved());
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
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

// The next save point clears the notice at once, without waiting for the try, and takes a failed preference along.
TEST_F(SaveNoticeTest, TheNextSavePointThatHoldsTakesTheNoticeAway) {
    UserManager::Instance().TrySave();
    Preferences::Instance().SetInt("bgm", 0);
    Play("wait 0.1\nexpect shown savePanel");
    driver.SetStorage(0);
    UserManager::Instance().TrySave();
    Play("wait 0.1\nexpect hidden savePanel");
    EXPECT_THAT(ReadFile(driver.DataFolder() / "preferences.json"), testing::HasSubstr(R"("bgm": 0)"));
}

using PreferencesNotice = GameFixture;

// A preferences file that the system would not hand over is kept as it is, and the player is told why, until the
// file can be read again: then its choices and the ones made meanwhile are stored together.
TEST_F(PreferencesNotice, AFileThatCannotBeReadIsToldUntilItCanAndThenTakenIn) {
    const std::filesystem::path file = driver.DataFolder() / "preferences.json";
    WriteFileAtomically(file, "{\"sfx\": 0}\n");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        const WithoutFileRights player;
        LaunchHome();
        Preferences::Instance().SetInt("bgm", 0);
        Play("wait 0.1\nexpect text saveReason The saved settings can't be read.\\nThe cats will try again soon.");
        driver.Wait(SaveNotice::RETRY_WAIT * 2);
        Play("expect shown savePanel");
    }
    EXPECT_EQ(ReadFile(file), "{\"sfx\": 0}\n");

    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Play("until hidden savePanel");
    EXPECT_THAT(ReadFile(file), testing::AllOf(testing::HasSubstr(R"("sfx": 0)"), testing::HasSubstr(R"("bgm": 0)")));
}

// Where the notice sits on each screen, and what it hides.
class SaveNoticePlace : public GameFixture {
protected:
    static Rect CanvasRectOf(const Node& node) {
        const Rect local = node.LocalRect();
        const Vec2 a = node.WorldTransform() * local.min * CANVAS_UNITS_PER_WORLD_UNIT;
        const Vec2 b = node.WorldTransform() * local.max * CANVAS_UNITS_PER_WORLD_UNIT;
        return {glm::min(a, b), glm::max(a, b)};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        const Rect both = Intersect(a, b);
        return both.max.x > both.min.x + 1 && both.max.y > both.min.y + 1;
    }
    static bool CoversTheScreen(const Node& node) {
        const Rect rect = CanvasRectOf(node);
        const Vec2 half = Screen::Instance().size * 0.5f - Vec2(1);
        return node.Find<Blocker>() && rect.Contains(-half) && rect.Contains(half);
    }
    static std::string Describe(Node& node) {
        if (const Button* button = node.Find<Button>()) return button->MainAction().Describe();
        return node.name.empty() ? "\"" + play::TextOf(node).value_or("") + "\"" : node.name;
    }

    // The texts, bars and buttons in play that the notice hides: those below a shade that takes the whole screen are
    // not.
    static std::vector<std::string> Hidden() {
        Node& panel = *play::FindShown("savePanel");
        const Rect notice = CanvasRectOf(panel);
        std::vector<std::string> hidden;
        const std::function<void(Node&)> visit = [&](Node& node) {
            if (!node.IsActiveSelf() || node.FindAbove<SaveNotice>()) return;
            if (CoversTheScreen(node)) hidden.clear();
            const bool isRead = node.Find<Text>() && !play::TextOf(node).value_or("").empty();
            const bool isInPlay = isRead || node.Find<Button>() || node.Find<ProgressBar>();
            if (isInPlay && Overlap(notice, CanvasRectOf(node))) hidden.push_back(Describe(node));
            for (const auto& child : node.Children()) visit(*child);
        };
        visit(Stage::Instance().Root());
        return hidden;
    }
};

TEST_F(SaveNoticePlace, HidesNothingThatIsReadOrPressedAndTakesThePressesOnIt) {
    LaunchHome(R"("_timeLine": 1, "_maxEnemyAge": 3, "_gem": 3000, "_unLockUnitList": [0, 1, 2])");
    const Rect arrow = CanvasRectOf(*play::FindShown("leftArr"));
    Play("storage full\nbackground\nresume\nuntil shown savePanel\nuntil shown boostBtn");
    const std::pair<const char*, const char*> screens[]{
        {"home", ""},
        {"evolve", "tap OnClickMenu(1)\nuntil scene Menu_UpgradeScene\ntap tabs#2"},
        {"upgrade", "tap tabs#1"},
        {"ages", "tap tabs#2\ntap OnClickAgeLineInfo\nuntil scene AgeLineScene"},
        {"cards", "back\nuntil scene Menu_UpgradeScene\ntap backBtn\nuntil scene 1.MainScene\ntap OnClickMenu(2)"},
        {"summon", "tap OnClickPull(10)\nuntil shown okayBtn"},
        {"skills", "tap okayBtn\ntap tabs#2"},
        {"hero", "tap tabs#3"},
        {"research", "tap tabs#4"},
        {"packages", "tap backBtn\nuntil scene 1.MainScene\ntap OnClickMenu(3)\nuntil scene Menu_StoreScene"},
        {"gems", "tap tabs#2"},
        {"dungeons", "tap backBtn\nuntil scene 1.MainScene\ntap OnClickMenu(0)\nuntil scene Menu_DungeonScene"},
        {"battle", "tap backBtn\nuntil scene 1.MainScene\ntap OnClickBattle\nuntil scene 2.GameScene\nwait 2"},
        {"result", "autoplay battle\nuntil shown resultObj"},
    };
    for (const auto& [screen, lines] : screens) {
        SCOPED_TRACE(screen);
        Play(std::string(lines) + "\nwait 0.5\nexpect shown savePanel");
        EXPECT_THAT(Hidden(), testing::IsEmpty());
        Node& panel = *play::FindShown("savePanel");
        const Blocker* target = Input::Instance().TargetAt(CanvasRectOf(panel).Center());
        EXPECT_TRUE(target && target->GetNode().IsAtOrBelow(panel)) << "a press on it goes through";
    }
    Play("tap OnClickExit\nuntil scene 1.MainScene");
    // The dungeons' battles have counters of their own.
    for (const DUNGEON_TYPE dungeon : {DUNGEON_TYPE::CANDY, DUNGEON_TYPE::BOSS, DUNGEON_TYPE::STORY}) {
        SCOPED_TRACE(EnumName(dungeon));
        EtcManager::Instance().MoveGameScene(dungeon);
        Play("until scene 2.GameScene\nwait 4\nexpect shown savePanel");
        EXPECT_THAT(Hidden(), testing::IsEmpty());
        LoadScene(MAIN_SCENE);
        Play("until scene 1.MainScene");
    }
    Play("storage ok\nuntil hidden savePanel\nwait 0.1");
    EXPECT_EQ(CanvasRectOf(*play::FindShown("leftArr")), arrow) << "the room goes with the notice";
}

}  // namespace
