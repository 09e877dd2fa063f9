/*
 * Puts WriteFileAtomically under a WriteFault that fails writes below one folder with a chosen
 * error code. Each code goes through the same round: an old file is written, the new write fails,
 * the old content is checked, and the write is repeated without the fault.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "support/storage_fixture.h"

using testing::HasSubstr;

namespace {

using WriteFaultTest = StorageFixture;

// The switch answers as the system does, so the error says why and carries the system's own code.
TEST_F(WriteFaultTest, WritesInTheFolderFailAsTheSystemWouldAndKeepTheOldContent) {
    const std::filesystem::path file = DataFolder::Path() / "save.dat";
    const std::filesystem::path outside = temp.Path() / "shot.png";
    const std::pair<int, const char*> cases[]{
        {ENOSPC, "cannot be written (No space left on device)"},
        {EROFS, "cannot be created (Read-only file system)"},
        {EIO, "cannot be written (Input/output error)"},
    };
    for (const auto& [code, problem] : cases) {
        SCOPED_TRACE(code);
        WriteFileAtomically(file, "old");
        {
            // The inner block bounds the fault's life: the write of "new" after it can succeed
            // only once the fault is gone.
            const WriteFault fault(temp.Path() / "data/", code);
            try {
                WriteFileAtomically(file, "new");
                ADD_FAILURE() << "the write went through";
            } catch (const FileError& error) {
                EXPECT_EQ(error.Code(), std::error_code(code, std::generic_category()));
                EXPECT_THAT(error.what(), HasSubstr(problem));
            }
            // A path beside the folder must still work while the fault is on.
            EXPECT_NO_THROW(WriteFileAtomically(outside, "elsewhere"));
        }
        EXPECT_EQ(ReadFile(file), "old");
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
        WriteFileAtomically(file, "new");
        EXPECT_EQ(ReadFile(file), "new");
    }
}

}  // namespace
