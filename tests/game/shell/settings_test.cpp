/*
 * Drives the settings panel, the sound manager and the link buttons of a running game through play
 * scripts, and checks what the player would hear or open. Music is judged by the key that the
 * mixer reports after a script has changed scene or tapped a switch. Effects are judged by the
 * driver's running count of plays, so each expected number includes the plays before it.
 */
#include "game/game_fixture.h"
#include "platform/audio/mixer.h"
#include "platform/services/link_opener.h"
#include "shell/sound/ts_manager.h"

namespace {

using Settings = GameFixture;

// With no current music the mixer gives null, which is told here as "silence" so that both states
// compare as text.
std::string Music() { return Mixer::Instance().CurrentMusic() ? Mixer::Instance().CurrentMusic()->key : "silence"; }

TEST_F(Settings, TheMusicSwitchActsAtOnceFollowsTheSceneAndIsRemembered) {
    LaunchHome(R"("_myAge": 1)");
    EXPECT_EQ(Music(), "bgm_lobby");
    Play("tap OnClickSetting\ntap bgmSwitchButton");
    EXPECT_EQ(Music(), "silence");

    // The restart shows that the switch was stored, and the store, which has music of its own,
    // must not break the silence.
    Play("kill\nlaunch\nuntil scene 1.MainScene\ntap OnClickMenu(3)\nuntil scene Menu_StoreScene");
    EXPECT_EQ(Music(), "silence");
    Play("tap OnClickSetting\ntap bgmSwitchButton");
    EXPECT_EQ(Music(), "bgm_shop");
}

TEST_F(Settings, TheStoreGivesBackTheMusicThatWasAskedForWhileItWasOff) {
    driver.WriteRecord(R"({"_tutorialStep": 3, "_myAge": 1, "_gem": 0})");
    Play("launch\nuntil scene 1.MainScene\ntap OnClickSetting\ntap bgmSwitchButton\ntap closeBtn");
    // With 0 gems the pull ends in an alert, whose okay button leads to the store.
    Play(
        "tap OnClickMenu(2)\nuntil scene Menu_InvenScene\ntap OnClickPull(1)\nuntil dialog AlertDialog\ntap "
        "OnClickOkay");
    Play("until scene Menu_StoreScene\ntap OnClickSetting\ntap bgmSwitchButton\ntap closeBtn");
    EXPECT_EQ(Music(), "bgm_shop");
    Play("tap backBtn\nuntil scene Menu_InvenScene");
    EXPECT_EQ(Music(), "bgm_lobby");
}

TEST_F(Settings, AnEffectPlaysOnceAFrameOrOnceAClipAndNotWhenSwitchedOff) {
    LaunchHome();
    TSManager& sound = TSManager::Instance();
    for (int frame = 0; frame < 3; ++frame) {
        // Ten calls in each of 3 frames count as 3 plays, while the roulette clip, still running,
        // counts once.
        for (int i = 0; i < 10; ++i) sound.PlayOneTime("sfx_cat_hit");
        sound.PlaySfx("sfx_roulette", false, true);
        driver.Step();
    }
    EXPECT_EQ(driver.TimesPlayed("sfx_cat_hit"), 3);
    EXPECT_EQ(driver.TimesPlayed("sfx_roulette"), 1);
    // Long enough for the roulette clip to end, so the next call counts as a second play.
    driver.Wait(5s);
    sound.PlaySfx("sfx_roulette", false, true);
    EXPECT_EQ(driver.TimesPlayed("sfx_roulette"), 2);

    Play("tap OnClickSetting\ntap sfxSwitchButton");
    sound.PlayOneTime("sfx_cat_hit");
    EXPECT_EQ(driver.TimesPlayed("sfx_cat_hit"), 3);
}

TEST_F(Settings, TheLinksOpenEscapedAddresses) {
    LaunchHome();
    std::vector<std::string> opened;
    dynamic_cast<SystemLinkOpener&>(LinkOpener::Instance()).interceptor = [&](auto& url) { opened.push_back(url); };
    Play("tap OnClickSetting\ntap OnClickInquiry\ntap OnClickAgreement");
    // The classes that exclude spaces and plus signs force a space to appear as %20, and the body
    // must hold a comma as %2C.
    EXPECT_THAT(opened, testing::ElementsAre(
                            testing::MatchesRegex("mailto:[a-z@.]+\\?subject=A%20question[^ +]*&body=[^ +]*%2C[^ +]*"),
                            testing::StartsWith("https://")));
}

}  // namespace
