/*
 * Launches the game on saves, tables and servers that each test prepares, and checks what the
 * splash scene reports, what stays on disk and which tables come into use. The files, the settings
 * path and the served documents are put in place before the launch, and a play script then drives
 * the game to the state under test. Several tests compare the save byte for byte before and after,
 * since a failed start must leave it alone. The network tests count requests at a loopback server
 * to know how far the game has got.
 */
#include "game/game_fixture.h"
#include "model/tables/rows.h"
#include "platform/core/strings.h"
#include "platform/render/camera.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/base64.h"
#include "platform/storage/files.h"
#include "platform/storage/save_file.h"
#include "play/patch_site.h"
#include "shell/patch/patch_manager.h"
#include "support/loopback_server.h"
#include "support/pipe_peer.h"

#include <thread>

namespace {

using testing::HasSubstr;

class StartUp : public GameFixture {
protected:
    // Both the lookup and the text are dereferenced unchecked, so call this only after a script
    // has waited for failureText to be shown.
    static std::string FailureText() { return play::TextOf(*play::FindShown("failureText")).value(); }
};

TEST_F(StartUp, ADamagedSaveIsNamedAndSurvivesEveryWayOfLeaving) {
    driver.WriteRecord(R"({"_gem": 5})");
    const std::filesystem::path save = driver.DataFolder() / "save.dat";
    const std::string damaged = ReadFile(save).substr(0, 100);
    WriteFileAtomically(save, damaged);

    // The wait gives the game time to move on by mistake; it must still be in the splash scene
    // afterwards.
    Play("launch\nuntil shown failureText\nwait 3\nexpect scene 0.SplashScene");
    EXPECT_THAT(FailureText(), HasSubstr(save.string()));
    // With no record, the quit question promises no save.
    Play("back\nbackground\nresume\nclose\nexpect text content Leave the game?\ntap OnClickOkay");
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(ReadFile(save), damaged);
}

// The cause is named, and the advice fits it: what is no save of the game's may be moved away, but a save that the
// system would not hand over may be whole. Either way it stays as it was, and the panel's button quits.
TEST_F(StartUp, AnUnreadableSaveIsToldByWhatWasMetThere) {
    const std::filesystem::path save = driver.DataFolder() / "save.dat";
    const char* moveIt = "To start over, move it away";
    const char* mayBeWhole = "may be whole";
    // Declared outside the cases because the writing end of the pipe must outlive the call that
    // makes it: the game opens the pipe only at the launch.
    std::optional<PipePeer> peer;
    const std::tuple<const char*, std::function<void(const std::string&)>, const char*, const char*> cases[]{
        {"damaged", [&](const std::string& record) { WriteFileAtomically(save, record.substr(0, 100)); },
         "the save is damaged", moveIt},
        {"a pipe", [&](const std::string& record) { peer.emplace(save, PipePeer::Side::WRITER, record); },
         "is a pipe, not a regular file", moveIt},
        {"too large",
         [&](const std::string& record) {
             WriteFileAtomically(save, record);
             // One byte over the limit, the smallest size that must be refused.
             std::filesystem::resize_file(save, SaveFile::MAX_BYTES + 1);
         },
         "is larger than 4 MB", moveIt},
        {"refused", [&](const std::string&) { std::filesystem::create_symlink(save.filename(), save); },
         "cannot be read (Too many levels of symbolic links)", mayBeWhole},
    };
    for (const auto& [name, make, cause, advice] : cases) {
        SCOPED_TRACE(name);
        driver.WriteRecord(R"({"_gem": 5})");
        const std::string record = ReadFile(save);
        // The pipe and the link can only be made at a path that is free, so the valid save goes
        // first; its bytes live on in the record for the cases that reuse them.
        std::filesystem::remove(save);
        make(record);
        // Taken without following links, as the link of the last case points to itself and
        // following it would fail. Comparing the kind after the quit shows that the game put no
        // regular file in the place of a pipe or link.
        const auto kind = std::filesystem::symlink_status(save).type();

        Play("launch\nuntil shown failureText");
        // Each case must give its own advice and not the other one. The comparison is of pointers,
        // which works because the cases hold the very pointers declared above.
        EXPECT_THAT(FailureText(), AllOf(HasSubstr(save.string() + ": " + cause), HasSubstr(advice),
                                         testing::Not(HasSubstr(advice == moveIt ? mayBeWhole : moveIt))));
        Play("tap OnClickQuit");
        EXPECT_FALSE(driver.IsRunning());
        EXPECT_EQ(std::filesystem::symlink_status(save).type(), kind);
        peer.reset();
        std::filesystem::remove(save);
    }
}

// Tables that the record can't be summed with are no fault of the save, so the panel says nothing of it.
TEST_F(StartUp, AFaultOtherThanAnUnreadableSaveSaysThatTheGameCouldNotStart) {
    // The record owns card 1, the same row whose second stat is changed below, so the faulty row
    // is one that this record uses.
    driver.WriteRecord(R"({"_tutorialStep": 3, "_cardList": [{"_index": 1, "_level": 2}]})");
    const std::filesystem::path tables = driver.DataFolder() / "tables";
    WriteFileAtomically(tables / "GameData.json", play::BuiltInTablesWith("CardData", 1, "stat_2", "ATK"));
    driver.settings = driver.DataFolder() / "settings.json";
    // The built-in tables are looked for below the assets; above the root is the root again.
    std::string upToTheRoot;
    // Climbs 64 levels, more than the assets folder is deep, and the absolute path of the tables
    // is then appended to the root.
    for (int level = 0; level < 64; ++level) upToTheRoot += "../";
    WriteFileAtomically(driver.settings, fmt::format(R"({{"DataPath": "{}{}"}})", upToTheRoot, tables.string()));
    const std::filesystem::path save = driver.DataFolder() / "save.dat";
    const std::string record = ReadFile(save);

    Play("launch\nuntil shown failureText\nwait 3\nexpect scene 0.SplashScene");
    EXPECT_THAT(FailureText(), AllOf(HasSubstr("could not start"), HasSubstr("names ATK twice"),
                                     testing::Not(HasSubstr(save.string())), testing::Not(HasSubstr("move"))));
    Play("close\ntap OnClickOkay");
    EXPECT_EQ(ReadFile(save), record);
}

// As on a phone, where the tables load in fewer frames than the iris takes to open.
TEST_F(StartUp, TheTitleIsSeenWholeBeforeTheIrisClosesOnIt) {
    driver.WriteRecord(R"({"_tutorialStep": 3})");
    Play("launch");
    std::optional<float> widest;
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            if (!IsScene("0.SplashScene")) return true;
            const float openness = Camera::Instance().Openness();
            // Nothing is recorded until the iris has been fully closed once, so a camera that
            // starts out open does not count. After readings of 1, 0, 0.4 and 1 the widest is 1;
            // had the iris closed again at 0.4, it would stay 0.4.
            if (openness == 0 || widest) widest = std::max(widest.value_or(0), openness);
            return false;
        },
        10s));
    // An iris that never closed leaves this empty, which also differs from 1 and fails.
    EXPECT_EQ(widest, 1);
}

TEST_F(StartUp, MissingTablesAreNamed) {
    driver.settings = driver.DataFolder() / "settings.json";
    WriteFileAtomically(driver.settings, R"({"DataPath": "nowhere"})");
    Play("launch\nuntil shown failureText");
    EXPECT_THAT(FailureText(), HasSubstr("nowhere/GameData"));
}

TEST_F(StartUp, APatchAnnouncedWhileTheGameRunsIsInUseAfterTheNextStart) {
    LoopbackServer server;
    server.Serve("/remote.json", R"({"patch_map": {"default": "1"}})");
    driver.settings = driver.DataFolder() / "settings.json";
    WriteFileAtomically(driver.settings,
                        fmt::format(R"({{"CDN_URL": "{}", "remoteDocumentUrl": "{}", "remotePollSeconds": 1}})",
                                    server.Url(), server.Url("/remote.json")));
    LaunchHome();
    ASSERT_TRUE(driver.WaitUntil([&] { return server.RequestsFor("/remote.json") >= 2; }, 300s));

    const std::string tables = ReadFile(AssetFolder::Path() / "tables" / "GameData.json");
    // The files of version 2 are served before the document names that version, or a poll in
    // between could send the game after files that are not there yet.
    server.Serve("/2/meta.bin", Base64Utils::Encode("GameData"));
    server.Serve("/2/GameData.json", Replace(tables, "\"base_1\"", "\"base_2\""));
    server.Serve("/remote.json", R"({"patch_map": {"default": "2"}})");
    ASSERT_TRUE(driver.WaitUntil([] { return VersionManager::LocalPatchVersion() == "2"; }, 300s));
    // The new version is already the local one, yet the running game still reads the old row; only
    // the restart below changes it.
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_1");

    Play("kill\nlaunch\nuntil scene 1.MainScene");
    EXPECT_EQ(AgeData::Get(1)->base_key, "base_2");
}

// However long the network takes in real time, the game sees the answer in the frame after it asked.
TEST_F(StartUp, ThePlayedTimeStandsStillWhileTheNetworkAnswers) {
    LoopbackServer server;
    server.Serve("/remote.json", R"({"patch_map": {"default": "1"}})");
    driver.settings = driver.DataFolder() / "settings.json";
    WriteFileAtomically(driver.settings, fmt::format(R"({{"remoteDocumentUrl": "{}", "remotePollSeconds": 1}})",
                                                     server.Url("/remote.json")));
    LaunchHome();
    const auto polls = [&] { return server.RequestsFor("/remote.json"); };
    ASSERT_TRUE(driver.WaitUntil([&] { return polls() >= 2; }, 10s));

    server.Hold("/remote.json");
    // Read once the answers are held, so that the first request above this count is one whose
    // answer has to wait.
    const int before = polls();
    // Releases the answer after half a second of real time from a thread of its own, as this one
    // is busy stepping the game. Declared after the server, it is joined before the server is
    // destroyed.
    const std::jthread answer([&] {
        std::this_thread::sleep_for(500ms);
        server.Release();
    });
    ASSERT_TRUE(driver.WaitUntil([&] { return polls() > before; }, 10s));
    const Seconds asked = driver.PlayedTime();
    ASSERT_TRUE(driver.WaitUntil([&] { return polls() > before + 1; }, 10s));
    // If the 0.5 s of real waiting counted as play, the gap would be about 1.5 s, well outside the
    // tolerance of 0.1.
    EXPECT_NEAR((driver.PlayedTime() - asked).count(), 1, 0.1) << "the next poll is a second of play later";
}

TEST_F(StartUp, TheCloseButtonWorksFromEveryScene) {
    for (const std::string scene :
         {"0.SplashScene", "1.MainScene", "2.GameScene", "Menu_UpgradeScene", "Menu_InvenScene", "Menu_StoreScene",
          "Menu_DungeonScene", "AgeLineScene", "MoveTimeLineScene"}) {
        SCOPED_TRACE(scene);
        if (scene == "0.SplashScene") {
            // Short enough to catch the game while it is still in the splash scene.
            Play("launch\nwait 0.05");
        } else {
            LaunchHome();
            User().AddGem(7);
            LoadScene(scene);
            Play("until scene " + scene);
        }
        // The second close must not stack another question on the first: a single cancel has to
        // leave no dialog. The last close is then confirmed.
        Play("close\nclose\ntap OnClickCancel\nexpect dialog none\nclose\ntap OnClickOkay");
        ASSERT_FALSE(driver.IsRunning());
        // The gems were added in memory just before, so finding 7 on disk shows that quitting from
        // this scene saved them. The splash case adds none.
        if (scene != "0.SplashScene") Play("expect saved /_gem == 7");
    }
}

}  // namespace
