/*
 * Runs patching from end to end against a loopback server. A polled map names a version, the patch
 * manager fetches that version's list of names and its table document, stores the document
 * encrypted and puts it in use. A test serves its documents first, then announces the version and
 * steps the game until it settles. Which tables are in use shows in the index of the one card,
 * which the helpers set to the version number. Starting again builds a new Game over the same
 * files, as a restart of the app would.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "model/tables/game_tables.h"
#include "model/tables/patch_copy.h"
#include "model/tables/table_file_reader.h"
#include "platform/core/strings.h"
#include "platform/core/version.h"
#include "platform/services/local_purchases.h"
#include "platform/storage/base64.h"
#include "shell/patch/firebase_manager.h"
#include "shell/patch/patch_manager.h"
#include "support/loopback_server.h"
#include "support/storage_fixture.h"

using namespace model;
using namespace shell;
namespace fs = std::filesystem;

namespace {

// A table document whose one card has this index, by which a test knows whose rows are in use.
std::string Document(const std::string& cardIndex) {
    nlohmann::ordered_json sheets;
    // All eleven sheets are present, ten of them with an index column and no rows, since a
    // document that lacks a sheet is refused.
    for (const char* name : {"AgeData", "CardData", "EquipmentData", "QuestData", "ResearchData", "RewardData",
                             "SkillData", "StatData", "StoreData", "TimeLineData", "UnitData"}) {
        sheets[name]["index:int"] = nlohmann::ordered_json::array();
    }
    // The cell is text, so a test can also pass "two" or "bad cell" to get a document that is good
    // JSON with a bad number in it.
    sheets["CardData"]["index:int"].push_back(cardIndex);
    return nlohmann::ordered_json{{"jsonObject", sheets}}.dump();
}

// No version in these tests has this number, so a card 100 can only have come from the built-in
// file.
constexpr int BUILT_IN = 100;

int CardInUse() { return CardData::List().at(0)->index; }

// Keeps the products of the last Initialize for a test to compare; nothing of the base's own
// Initialize runs.
class RecordingStore : public LocalPurchaseService {
public:
    void Initialize(std::vector<Product> products) override { offered = std::move(products); }

    std::vector<Product> offered;
};

// What an app owns of all this, from one start to its end.
struct Game {
    // Members are built from top to bottom and destroyed from bottom to top, so `patches` comes
    // last and goes first, while the other parts still exist.
    PolledRemoteDocument remote;
    RecordingStore store;
    TableFileReader reader;
    PatchCopy patchCopy;
    GameTables tables;
    FirebaseManager listener;
    // Its documents are stand-ins, with no assets behind them: the rules of the reader are all that they can meet.
    PatchManager patches{VersionManager::DocumentCheck()};
};

// The helpers stack: StartPatched is two calls of StartListening around a PatchTo, and PatchTo is
// an Announce and a Settle. An ASSERT in a helper returns from that helper alone, so the test
// itself runs on after the failure.
class PatchTest : public StorageFixture {
protected:
    void SetUp() override {
        settings.CDN_URL = server.Url();
        settings.remoteDocumentUrl = server.Url("/version.json");
        // A settings file may not go below 1 here. Setting the member directly passes by that
        // check and lets a test see many polls in a short time.
        settings.remotePollSeconds = 0.01;
        WriteFileAtomically(builtInFile, Document(std::to_string(BUILT_IN)));
        // Versions 1 and 2 can be fetched in each test; a test that needs others serves them
        // itself.
        for (const std::string version : {"1", "2"}) ServeVersion(version);
    }

    void ServeVersion(const std::string& version) {
        // The list is the Base64 form of names without their extension, parted by commas, so
        // "GameData" stands for GameData.json in the same folder.
        server.Serve("/" + version + "/meta.bin", Base64Utils::Encode("GameData"));
        server.Serve("/" + version + "/GameData.json", Document(version));
    }

    void Start() {
        // The old Game has to go before the preferences are made anew, and the new Game comes
        // after them, so that no Game lives across the change.
        game.reset();
        preferences.emplace();
        game.emplace();
        Finish(game->patches.LoadTable());
    }

    void StartListening(const std::string& version) {
        Start();
        // The map is in place before listening begins, so the first snapshot already names this
        // version. It is recorded and starts no download.
        ServeMap({{"default", version}});
        game->listener.InitFirebase();
        ASSERT_TRUE(StepUntil([&] { return game->listener.GetPatchVersion() == version; }));
    }

    // Ends with version 1 in use.
    void StartPatched() {
        // Version 0 has no documents and needs none, as it is only recorded; it makes 1 a change.
        // The second start is needed because a first patch comes into use at the next start.
        StartListening("0");
        PatchTo("1");
        StartListening("1");
        ASSERT_EQ(CardInUse(), 1);
    }

    void ServeMap(const nlohmann::json::object_t& map) {
        server.Serve("/version.json", nlohmann::json{{"patch_map", map}}.dump());
    }

    void Announce(const std::string& version) {
        ServeMap({{"default", version}});
        // Waits until the listener knows the version, which says nothing yet about the download.
        ASSERT_TRUE(StepUntil([&] { return game->listener.GetPatchVersion() == version; }));
    }

    void AwaitPolls() {
        const int polls = server.RequestsFor("/version.json");
        // Two more requests and not one: the server counts a request before it answers, so the
        // first alone would not show that its answer had reached the game.
        ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/version.json") >= polls + 2; }));
    }

    void Settle() {
        ASSERT_TRUE(StepUntil([&] { return game->patches.IsSettled(); }));
    }

    void PatchTo(const std::string& version) {
        Announce(version);
        Settle();
    }

    PATCH_STATUS State() const { return game->patches.PatchStatus(); }

    // Everything that the test's folder holds.
    std::map<fs::path, std::string> Files() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
            // Folders count too, with an empty text, so that one added or left behind shows when
            // two results are compared.
            files[entry] = entry.is_regular_file() ? ReadFile(entry) : "";
        }
        return files;
    }

    const fs::path builtInFile = AssetFolder::Path() / "tables/GameData.json";
    const fs::path storedFile = DataFolder::Path() / "tablepatch/data/GameData.json";
    LoopbackServer server;
    // Declared after `server`, so the game is destroyed first, while the server still runs.
    std::optional<Game> game;
};

TEST_F(PatchTest, AFirstPatchIsInUseFromTheNextStartAndALaterOneAtOnce) {
    StartListening("2");
    EXPECT_EQ(State(), PATCH_STATUS::WAIT) << "the first snapshot only records the map";

    PatchTo("1");
    EXPECT_EQ(CardInUse(), BUILT_IN);
    // The patch is on the disk already, though the tables in use are still the built-in ones.
    EXPECT_EQ(ReadFile(storedFile), VersionManager::Encrypt(Document("1")));

    StartListening("1");
    EXPECT_EQ(CardInUse(), 1);
    // With a patch in use since the start, the next one replaces the tables without another start.
    PatchTo("2");
    EXPECT_EQ(CardInUse(), 2);
    EXPECT_EQ(VersionManager::LocalPatchVersion(), "2");
}

TEST_F(PatchTest, WhatThePublishingToolWritesIsAPatch) {
    StartListening("0");
    WriteFileAtomically(temp.Path() / "new.json", Document("7"));
    const fs::path site = temp.Path() / "site";
    // The command goes through a shell, so the quotes keep a path with spaces in one piece.
    const std::string command =
        fmt::format("'{}' '{}/new.json' '{}' 1.1", PUBLISH_PATCH, temp.Path().string(), site.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // version.json goes last: once the map names 1.1, a poll may start the download, and the other
    // two must be there by then.
    for (const std::string file : {"1.1/meta.bin", "1.1/GameData.json", "version.json"}) {
        server.Serve("/" + file, ReadFile(site / file));
    }

    ASSERT_TRUE(StepUntil([] { return VersionManager::IsPatchInUse(); }));
    Start();
    EXPECT_EQ(CardInUse(), 7);
}

TEST_F(PatchTest, OnlyAChangeForThisAppVersionStartsAPatch) {
    StartListening("1");
    // The entry for this app's own version goes before the default, so the map still means 1,
    // which is no change.
    ServeMap({{"default", "2"}, {std::string(AppVersion()), "1"}});
    AwaitPolls();
    // Neither a default nor this app's version is in the map, so it names nothing for this game.
    ServeMap({{"0.0.1", "2"}});
    AwaitPolls();
    server.Serve("/version.json", "{}");
    AwaitPolls();

    EXPECT_EQ(State(), PATCH_STATUS::WAIT);
    EXPECT_EQ(game->listener.GetPatchVersion(), "1");
}

TEST_F(PatchTest, AFailedDownloadChangesNothing) {
    StartPatched();
    // Taken with version 1 in use; the comparison in the loop thus also finds half-written files
    // and changed preferences.
    const auto before = Files();
    const auto serve = [&](const std::string& version, const std::string& names, const std::string& document) {
        server.Serve("/" + version + "/meta.bin", Base64Utils::Encode(names));
        server.Serve("/" + version + "/GameData.json", document);
    };
    serve("cut-off", "GameData", "");
    // Replaces the empty document that `serve` has just set: the list is good, but the document
    // ends before its promised length.
    server.ServeCutOff("/cut-off/GameData.json", Document("2"));
    serve("bad-cell", "GameData", Document("two"));
    // The sheet is still there under another name, so a required one is missing.
    serve("no-sheet", "GameData", Replace(Document("2"), "UnitData", "Other"));
    serve("not-json", "GameData", "<html>");
    // The comma at the end makes a second, empty name. Its document is served as well, so the
    // failure can't be put down to a 404.
    serve("empty-name", "GameData,", Document("2"));
    server.Serve("/empty-name/.json", "{}");
    serve("hostile-name", "GameData,../../preferences", Document("2"));
    server.Serve("/preferences.json", "{}");
    serve("no-tables", "More", Document("2"));
    server.Serve("/no-tables/More.json", "{}");
    // No document is needed, as the list itself can't be decoded.
    server.Serve("/not-base64/meta.bin", "<html>");
    serve("too-long", "GameData", Document("2"));
    // The list begins as a good one; the 8 << 10 = 8192 line breaks after it are what make it too
    // long.
    server.Serve("/too-long/meta.bin", Base64Utils::Encode("GameData") + std::string(8 << 10, '\n'));

    for (const std::string version : {"absent", "cut-off", "bad-cell", "no-sheet", "not-json", "empty-name",
                                      "hostile-name", "no-tables", "not-base64", "too-long", "x/../2"}) {
        SCOPED_TRACE(version);
        PatchTo(version);
        EXPECT_EQ(State(), PATCH_STATUS::PATCH_DOWNLOAD_FAIL);
        // Four requests are one try and three repeats. The count is also 4 where only the document
        // is bad, so each try begins again with the list. "x/../2" is no plain file name and is
        // refused before a request is made.
        EXPECT_EQ(server.RequestsFor("/" + version + "/meta.bin"), IsPlainFileName(version) ? 4 : 0);
        EXPECT_EQ(CardInUse(), 1);
        EXPECT_EQ(Files(), before);
    }

    // Only the downloads go to the dead address; the map still comes from the server, so version 2
    // is announced as usual.
    settings.CDN_URL = LoopbackServer::DeadUrl();
    PatchTo("2");
    EXPECT_EQ(State(), PATCH_STATUS::PATCH_DOWNLOAD_FAIL);
    Start();
    EXPECT_EQ(CardInUse(), 1);
}

TEST_F(PatchTest, OfTheListedDocumentsOnlyTheTablesAreFetchedAndKept) {
    StartPatched();
    server.Serve("/2/meta.bin", Base64Utils::Encode("More,GameData,Huge"));
    server.Serve("/2/More.json", "{}");
    server.Serve("/2/Huge.json", std::string(1 << 20, 'x'));

    PatchTo("2");

    EXPECT_EQ(CardInUse(), 2);
    // Counts can't be negative, so a sum of 0 means that neither document was asked for.
    EXPECT_EQ(server.RequestsFor("/2/More.json") + server.RequestsFor("/2/Huge.json"), 0);
    for (const auto& [file, text] : Files())
        EXPECT_THAT(file.filename().string(),
                    testing::Not(testing::AnyOf(testing::StartsWith("More"), testing::StartsWith("Huge"))));
}

TEST_F(PatchTest, TheGameCanEndDuringASlowDownload) {
    StartPatched();
    server.Hold("/2/GameData.json");
    Announce("2");
    // The request has to reach the server first, or the game could end before its download began.
    ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/2/GameData.json") == 1; }));
    EXPECT_TRUE(game->patches.IsTableLoadDone());

    // Destroys the Game while its request is still held. The new one doesn't listen, so version 2
    // is not announced to it and 1 must remain.
    Start();

    EXPECT_EQ(CardInUse(), 1);
    EXPECT_EQ(VersionManager::LocalPatchVersion(), "1");
}

// A line too slow to bring the list or the document in its time fails the attempt, and what the remote names meanwhile
// goes next.
TEST_F(PatchTest, ASlowDownloadEndsInItsTimeAndANewerVersionGoesNext) {
    StartPatched();
    // At 2 bytes a second the first byte comes after 0.5 s, so a slow answer overruns this limit
    // before it has sent anything.
    settings.patchDocumentSeconds = 0.2;
    for (const std::string version : {"3", "4", "5", "6"}) ServeVersion(version);
    // 26 s at this speed, longer than the test waits for anything.
    server.ServeSlowly("/2/meta.bin", Base64Utils::Encode("GameData,Notes,Credits,Licences,Changes"), 2);
    for (const std::string version : {"4", "5"})
        server.ServeSlowly("/" + version + "/GameData.json", Document(version), 2);

    const std::tuple<std::string, std::string, std::string> slowThenNewer[] = {
        {"2", "meta.bin", "3"},
        {"4", "GameData.json", "6"},
    };
    for (const auto& [slow, file, newer] : slowThenNewer) {
        SCOPED_TRACE(file);
        const std::string path = fmt::format("/{}/{}", slow, file);
        Announce(slow);
        ASSERT_TRUE(StepUntil([&] { return server.RequestsFor(path) == 1; }));
        // Named while the slow request is still open, so the failed attempt is followed by this
        // version and not by a repeat.
        PatchTo(newer);
        EXPECT_EQ(server.RequestsFor(path), 1) << "a version that the remote no longer names";
        EXPECT_EQ(CardInUse(), std::stoi(newer));
    }

    // Nothing newer is named this time, so all four tries run out of time and version 6 stays in
    // use.
    PatchTo("5");
    EXPECT_EQ(State(), PATCH_STATUS::PATCH_DOWNLOAD_FAIL);
    EXPECT_EQ(server.RequestsFor("/5/GameData.json"), 4);
    EXPECT_EQ(CardInUse(), 6);
}

// A version published during a download goes right after it, whether the download brought its version or not, and not
// only at the next poll.
TEST_F(PatchTest, TheRemoteIsAskedAgainAsADownloadEnds) {
    for (const std::string version : {"3", "4"}) ServeVersion(version);
    const std::pair<std::string, std::string> cases[] = {{"2", "3"}, {"absent", "4"}};
    for (const auto& [held, published] : cases) {
        SCOPED_TRACE(held);
        // The round before left this at 1e6, with which the polls that StartPatched waits for
        // would not come.
        settings.remotePollSeconds = 0.01;
        StartPatched();
        server.Hold("/" + held + "/meta.bin");
        Announce(held);
        // From the poll after the next, the remote would not be asked again in this test's time.
        settings.remotePollSeconds = 1e6;
        const int polls = server.RequestsFor("/version.json");
        ASSERT_TRUE(StepUntil([&] { return server.RequestsFor("/version.json") > polls; }));
        // The server counts and answers a request under one lock, so the poll just seen got the
        // old map. Only an extra request can find this one.
        ServeMap({{"default", published}});

        server.Release();
        ASSERT_TRUE(StepUntil([&] { return VersionManager::LocalPatchVersion() == published; }));
        Settle();
        // Frames with real time between them, in which a poll asked for each frame would be seen.
        const int asked = server.RequestsFor("/version.json");
        int frames = 0;
        // The condition runs once for each frame and StepUntil sleeps 200 µs between them, so 300
        // frames take about 60 ms or more.
        ASSERT_TRUE(StepUntil([&] { return ++frames == 300; }));
        EXPECT_LE(server.RequestsFor("/version.json"), asked + 1) << "asked once as the download ended, and no more";
        EXPECT_EQ(CardInUse(), std::stoi(published));
        EXPECT_EQ(server.RequestsFor("/" + held + "/meta.bin"), 1) << "not tried again once the remote named another";
    }
}

TEST_F(PatchTest, GoingBackToTheStoredVersionDownloadsNothing) {
    StartPatched();
    // The download fails and version 1 stays stored, but the remote now names something else, so
    // naming 1 again is a change.
    PatchTo("absent");
    PatchTo("1");

    EXPECT_EQ(State(), PATCH_STATUS::VERSION_CHECK_SUCCESS);
    // The one request is from StartPatched; the return to version 1 adds none.
    EXPECT_EQ(server.RequestsFor("/1/meta.bin"), 1);
}

TEST_F(PatchTest, AVersionWithdrawnDuringItsDownloadIsReplacedAfterIt) {
    StartPatched();
    server.Hold("/2/meta.bin");
    Announce("2");
    Announce("1");
    // The one request counted is from StartPatched. A second would mean that two downloads ran
    // side by side.
    EXPECT_EQ(server.RequestsFor("/1/meta.bin"), 1) << "the request waits its turn";

    server.Release();
    Settle();

    // The withdrawn version is still fetched to its end, and only then does 1 take its place
    // again.
    EXPECT_EQ(server.RequestsFor("/2/GameData.json"), 1);
    EXPECT_EQ(CardInUse(), 1);
    EXPECT_EQ(VersionManager::LocalPatchVersion(), "1");
}

TEST_F(PatchTest, ABrokenStoredPatchGivesWayToTheBuiltInTables) {
    // The stored file is gone, cut to 64 bytes, or correctly encrypted around a bad cell. The last
    // can be decrypted and fails only when the tables are read.
    const std::function<void()> damages[] = {
        [&] { fs::remove(storedFile); },
        [&] { fs::resize_file(storedFile, 64); },
        [&] { WriteFileAtomically(storedFile, VersionManager::Encrypt(Document("bad cell"))); },
    };
    for (const auto& damage : damages) {
        // Each round needs a patch in use again, since the one before ended on the built-in
        // tables.
        StartPatched();
        damage();
        Start();

        EXPECT_TRUE(game->patches.IsTableLoadDone());
        EXPECT_EQ(CardInUse(), BUILT_IN);
        EXPECT_FALSE(VersionManager::IsPatchInUse());
        EXPECT_EQ(VersionManager::LocalPatchVersion(), "1.0.0.0.0");
    }
}

TEST_F(PatchTest, WithoutUsableBuiltInTablesTheFailureNamesTheFile) {
    for (const bool isMissing : {false, true}) {
        // The first round leaves a file that is no JSON, the second no file. The cast to void
        // gives both branches the same type.
        isMissing ? void(fs::remove(builtInFile)) : WriteFileAtomically(builtInFile, "{");
        Start();

        EXPECT_FALSE(game->patches.IsTableLoadDone());
        // Ends the test if there is no failure to look at, as the next line dereferences it.
        ASSERT_TRUE(game->patches.LoadFailure());
        EXPECT_EQ(game->patches.LoadFailure()->file, builtInFile);
    }
}

TEST_F(PatchTest, PaidRowsWithAStoreIdGoOnSale) {
    auto document = nlohmann::ordered_json::parse(Document("1"));
    document["jsonObject"]["StoreData"] = nlohmann::ordered_json::parse(R"({
        "index:int": ["1", "2", "3"], "category:int": ["1", "1", "1"], "reward_list:List<int>": ["[]", "[]", "[]"],
        "time_line:int": ["0", "0", "0"], "age:int": ["0", "0", "0"], "purchase_limit:int": ["0", "0", "0"],
        "reset_type:RESET_TYPE": ["NONE", "NONE", "NONE"], "price_type:PRICE_TYPE": ["MONEY", "AD", "MONEY"],
        "aos_sku:string": ["", "ad", ""], "ios_sku:string": ["", "ad", " gem s"]})");
    WriteFileAtomically(builtInFile, document.dump());

    Start();

    // Row 1 costs money but has no store id, and row 2 has ids but is paid for with an ad, so row
    // 3 alone is offered. Its " gem s" loses its spaces and becomes "gems".
    EXPECT_THAT(game->store.offered, testing::ElementsAre(Product{.id = 3, .name = "p_3", .iosStoreId = "gems"}));
}

}  // namespace
