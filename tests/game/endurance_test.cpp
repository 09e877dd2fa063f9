/*
 * Puts saving and replaying under strain. The save tests fork the running game, let the child
 * write to the shared data folder until it is killed or fails, and then check from the parent what
 * is on disk. The child changes its own copy of the record, so the parent sees its progress
 * through the file alone. The replay test runs whole scripted sessions and compares their final
 * records.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "game/game_fixture.h"
#include "model/record/record_json.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

using Endurance = GameFixture;

// Gives the exit status of a process that runs the job while this one runs `meanwhile`.
int InChild(const std::function<void()>& job, const std::function<void(pid_t)>& meanwhile) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            job();
        } catch (const FileError&) {
            // _exit skips the exit handlers and destructors that the child inherited, so it cannot
            // print test results or clean up what the parent still uses.
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    meanwhile(child);
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

// tools/soak repeats this.
TEST_F(Endurance, ASaveSurvivesTwentyFiveKills) {
    LaunchHome();
    UserManager::Instance().Save();
    std::mt19937 random{std::random_device()()};
    for (int round = 0; round < 25; ++round) {
        const int before = User().GetGem();
        const int status = InChild(
            [] {
                for (;;) {
                    User().AddGem(1);
                    User().AddCoin(1);
                    UserManager::Instance().Save();
                }
            },
            [&](pid_t child) {
                // The kill lands anywhere in the first 30 milliseconds or so, before, during or
                // between saves.
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
                kill(child, SIGKILL);
            });
        ASSERT_TRUE(WIFSIGNALED(status));
        UserManager::Instance().LoadSaveFile();
        // Equal is allowed, as the child may die before its first save is complete.
        ASSERT_GE(User().GetGem(), before);
        // Both grow by one before each save, so a mixture of two saves would show as a difference.
        ASSERT_EQ(User().GetCoin(), User().GetGem());
    }
}

TEST_F(Endurance, AFolderThatTurnsReadOnlyFailsTheSaveAndKeepsTheOldOne) {
    using std::filesystem::perms;
    LaunchHome(R"("_gem": 5)");
    // The child may run as another user, who must still be able to read the save.
    permissions(driver.DataFolder() / "save.dat", perms::all);
    permissions(driver.DataFolder(), perms{0555});
    const int status = InChild(
        [] {
            // Permissions do not bind root.
            constexpr uid_t NOBODY = 65534;
            if (geteuid() == 0 && seteuid(NOBODY) != 0) abort();
            // Proves that the old save can be read, so the failure comes from writing. An abort
            // ends the child by signal, which the check on its exit status does not accept.
            if (ReadStoredRecord().value()._gem != 5) abort();
            User().AddGem(1);
            UserManager::Instance().Save();
        },
        [](pid_t) {});
    // Made writable again for the parent, whatever the outcome.
    permissions(driver.DataFolder(), perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE);
    Play("expect saved /_gem == 5");
}

std::string RecordAfter(uint64_t seed, bool draws) {
    play::Driver driver;
    driver.seed = seed;
    driver.drawsEveryFrame = draws;
    driver.windowSize = {90, 160};
    play::RunScript(
        driver,
        R"(record {"_tutorialStep": 3, "_myAge": 3, "_gem": 5000, "_costLevel": 40, "_unLockUnitList": [0, 1, 2]}
                               launch
                               until scene 1.MainScene
                               tap OnClickBattle
                               until scene 2.GameScene
                               autoplay battle
                               monkey 150)");
    return driver.LiveRecord();
}

TEST(Replay, ASeedAndAScriptGiveOneRecordWithOrWithoutDrawing) {
    const std::string record = RecordAfter(7, false);
    EXPECT_EQ(RecordAfter(7, true), record);
    // Another seed has to change the record; otherwise the match above would prove nothing about
    // the seed.
    EXPECT_NE(RecordAfter(8, false), record);
}

}  // namespace
