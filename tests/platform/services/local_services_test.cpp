/*
 * Checks what the local services leave outside the game: lines in a journal, and links handed to
 * an opener program. The journal is read back from disk, and the opener is either a small script
 * that records its arguments or an interceptor that collects the addresses.
 */
#include "platform/services/local_services.h"

#include <gmock/gmock.h>

#include "support/pipe_peer.h"
#include "support/storage_fixture.h"

namespace fs = std::filesystem;

namespace {

using LocalServicesTest = StorageFixture;

TEST_F(LocalServicesTest, AnEventIsOneLine) {
    const LocalServices services;
    Analytics::Instance().LogEvent("ad_watch", {{"type", "two\nlines"}, {"lv", 3}});

    EXPECT_EQ(ReadFile(DataFolder::Path() / "analytics.log"),
              "2026-03-04T15:00:00Z ad_watch {\"type\":\"two\\nlines\",\"lv\":3}\n");
}

TEST_F(LocalServicesTest, AJournalStaysBoundedAndKeepsItsNewestLines) {
    const LineFile journal(temp.Path() / "log", 100);
    for (int i = 0; i < 50; ++i) journal.Append(std::to_string(i));

    EXPECT_LE(fs::file_size(temp.Path() / "log"), 100u);
    // file_size throws for a missing file, so this also requires that log.old was made.
    EXPECT_LE(fs::file_size(temp.Path() / "log.old"), 100u);
    EXPECT_THAT(ReadFile(temp.Path() / "log"), testing::EndsWith(" 49\n"));
}

// Whatever stands in the data folder in a log's place must not hold the game up, so only a regular file is written.
TEST_F(LocalServicesTest, AJournalThatIsNoRegularFileIsLeftAlone) {
    // With a reader at the pipe, opening it to write would succeed, so a line written there would
    // show up in Received.
    PipePeer reader(DataFolder::Path() / "analytics.log", PipePeer::Side::READER);
    const LocalServices services;
    Analytics::Instance().LogEvent("start_game_default", {});
    EXPECT_EQ(reader.Received(), "");
}

TEST_F(LocalServicesTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const fs::path opener = temp.Path() / "opener";
    // The script ends each argument with a bar, so a link split in two would show two bars. It
    // writes under another name and renames at the end, so the awaited file is complete once it
    // exists.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\" && mv \"$0.part\" \"$0.heard\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    // A shell would act on the brackets, the ampersand, the semicolon and the quote.
    const std::string link = "mailto:a@b.invalid?subject=$(id) x&body=;'";

    SystemLinkOpener links(opener);
    links.OpenURL(link);

    ASSERT_TRUE(StepUntil([&] { return fs::exists(temp.Path() / "opener.heard"); }));
    EXPECT_EQ(ReadFile(temp.Path() / "opener.heard"), link + '|');
}

TEST_F(LocalServicesTest, OnlyWebAndMailAddressesAreOpened) {
    SystemLinkOpener links;
    std::vector<std::string> opened;
    links.interceptor = [&](const std::string& url) { opened.push_back(url); };

    for (const char* url : {"", "--help", "/bin/sh", "file:///etc", "https://a.invalid"}) links.OpenURL(url);

    EXPECT_THAT(opened, testing::ElementsAre("https://a.invalid"));
}

}  // namespace
