/*
 * Interrupts, starves and damages the save file, and checks that a load then gives a whole entry
 * or an error that names the file. Most steps use a new SaveFile, so what Load returns comes from
 * the disk. WriteHook is called with each WriteStep and can throw or kill the process there, and
 * it is gone at the end of its scope, so the next round's first save goes through.
 */
#include "platform/storage/save_file.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>

#include "support/storage_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using SaveFileTest = StorageFixture;

constexpr WriteStep STEPS[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                               WriteStep::SyncFolder};

// The hook runs before its step, so a stop at Rename still leaves the old file in place. Only at
// SyncFolder has the new one taken over.
const char* Survivor(WriteStep interrupted) { return interrupted == WriteStep::SyncFolder ? "new" : "old"; }

TEST_F(SaveFileTest, KeepsAnyBytesByKeyAndShowsNoneOfThem) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "gems".
    const std::string bytes("gems\0\xff", 6);
    EXPECT_EQ(SaveFile().Load("a"), std::nullopt);

    SaveFile().Save("a", bytes);
    SaveFile().Save("b", "");

    EXPECT_EQ(SaveFile().Load("a"), bytes);
    EXPECT_EQ(SaveFile().Load("b"), "");
    EXPECT_EQ(SaveFile().Load("c"), std::nullopt);
    EXPECT_THAT(ReadFile(SaveFile().Path()), Not(HasSubstr("gems")));
}

TEST_F(SaveFileTest, AFailureAtAnyStepIsAnErrorAndLeavesAWholeEntry) {
    for (const WriteStep step : STEPS) {
        SaveFile().Save("a", "old");
        const WriteHook hook([step](WriteStep next) {
            if (next == step) throw FileError("disk", "is full");
        });
        EXPECT_THROW(SaveFile().Save("a", "new"), FileError);
        EXPECT_EQ(SaveFile().Load("a"), Survivor(step));
    }
}

TEST_F(SaveFileTest, BeingKilledAtAnyStepLeavesAWholeEntry) {
    for (const WriteStep step : STEPS) {
        SaveFile().Save("a", "old");
        const WriteHook hook([step](WriteStep next) {
            if (next == step) std::raise(SIGKILL);
        });
        // The statement runs in a child process, so the kill spares the test, which then reads the
        // files that the child left.
        EXPECT_EXIT(SaveFile().Save("a", "new"), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(SaveFile().Load("a"), Survivor(step));
    }
}

// A real refusal of the system in the middle of the write, as a full disk gives: here the limit of a file's size.
TEST_F(SaveFileTest, AWriteThatTheDiskRefusesIsAnError) {
    SaveFile().Save("a", "old");
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    // The 8192 bytes saved below exceed this limit. The hard limit stays as it was, so the soft
    // one can be raised again.
    const rlimit small{.rlim_cur = 4096, .rlim_max = unlimited.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = ErrorOf([] { SaveFile().Save("a", std::string(8192, 'x')); });
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, ignored);

    EXPECT_THAT(error, HasSubstr("save.dat.tmp: cannot be written (File too large)"));
    EXPECT_EQ(SaveFile().Load("a"), "old");
}

TEST_F(SaveFileTest, AnyDamageNamesTheFileAndIsNeverWrittenOver) {
    const SaveFile save;
    save.Save("a", "record");
    const std::string whole = ReadFile(save.Path());
    EXPECT_THROW(SaveFile(save.Path(), "another password").Load("a"), FileError);

    for (size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= 1;
        // For each position, one file with a single bit flipped there and one cut off before it.
        // At 0 the cut file is empty, which counts as damage and not as a missing save.
        for (const std::string& damaged : {flipped, whole.substr(0, i)}) {
            WriteFileAtomically(save.Path(), damaged);
            ASSERT_THAT(ErrorOf([&] { save.Load("a"); }), HasSubstr("save.dat: the save is damaged")) << i;
            // A save onto a damaged file must fail too, and leave its bytes as they are.
            ASSERT_THROW(save.Save("a", "fresh"), FileError);
            ASSERT_EQ(ReadFile(save.Path()), damaged);
        }
    }
}

}  // namespace
