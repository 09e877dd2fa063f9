/*
 * Checks which copy of a table document is read and what is done to its text. A preference chooses
 * between the stored patch and the built-in file, the settings give the built-in folder and say
 * whether its text is Base64, and a cache keeps the first answer until ClearCache(). Tests
 * therefore clear the cache after a change they want to see.
 */
#include "model/tables/table_file_reader.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "model/tables/version_manager.h"
#include "platform/storage/base64.h"
#include "support/bounded_step.h"
#include "support/pipe_peer.h"
#include "support/storage_fixture.h"

using namespace model;

namespace {

class TableFileReaderTest : public StorageFixture {
protected:
    TableFileReader::Text Read() { return Finish(reader.ReadData("Doc")); }

    TableFileReader reader;
};

TEST_F(TableFileReaderTest, ThePreferencePicksTheCopyAtEachUncachedRead) {
    WriteFileAtomically(AssetFolder::Path() / "tables/Doc.json", "built in");
    WriteFileAtomically(VersionManager::PatchDataPath() / "Doc.json", "stored");
    EXPECT_EQ(Read(), "built in");

    preferences->SetInt("is_patch_success", 1);
    // The preference has changed, but the cached text still answers.
    EXPECT_EQ(Read(), "built in");
    reader.ClearCache();
    EXPECT_EQ(Read(), "stored");

    reader.ClearCache();
    VersionManager::DeleteAllData();
    // With the patch data deleted the read fails; it does not turn to the built-in copy, which is
    // still there.
    EXPECT_THROW(Read(), DataFileNotFoundException);
}

// The patch is read on a worker, which a pipe in its place would hold for good, and the start with it.
TEST_F(TableFileReaderTest, AStoredPatchThatIsNoRegularFileIsRefused) {
    preferences->SetInt("is_patch_success", 1);
    const std::filesystem::path stored = VersionManager::PatchDataPath() / "Doc.json";
    std::filesystem::create_directories(VersionManager::PatchDataPath());
    {
        // This pipe has a writer, so opening it would succeed; the refusal must come from the
        // file's type.
        const PipePeer writer(stored, PipePeer::Side::WRITER, "stored");
        EXPECT_THAT(ErrorOf([&] { Read(); }), testing::HasSubstr("Doc.json: is a pipe, not a regular file"));
    }
    // With nothing at its other end, as one left in the folder would be, an open that waited would never return.
    std::filesystem::remove(stored);
    ASSERT_EQ(mkfifo(stored.c_str(), 0644), 0);
    EXPECT_THAT(RefusalWithinBound([&] { Read(); }), testing::HasSubstr("Doc.json: is a pipe, not a regular file"));
}

TEST_F(TableFileReaderTest, FollowsTheSettingsToTheBuiltInCopy) {
    settings.base64 = true;
    WriteFileAtomically(AssetFolder::Path() / "sheets/Doc.json", Base64Utils::Encode("decoded"));
    // A missing built-in document gives no text and no exception, unlike a missing patch.
    EXPECT_EQ(Read(), std::nullopt);

    reader.ClearCache();
    // Only the folder after Resources counts, whichever way the slashes lean.
    settings.DataPath = R"(Game\Resources\sheets/)";
    EXPECT_EQ(Read(), "decoded");
}

TEST_F(TableFileReaderTest, WhatDoesNotDecryptComesBackUnchanged) {
    EXPECT_EQ(VersionManager::Decrypt(VersionManager::Encrypt("고양이")), "고양이");
    // Well-formed Base64 alone does not make a text count as encrypted.
    for (const char* text : {"{\"a\": 1}", "", "QUJD", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_EQ(VersionManager::Decrypt(text), text);
    }
}

}  // namespace
