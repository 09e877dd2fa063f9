/*
 * Serves table versions to the game from a local server and counts the requests for them. A
 * settings file of its own points the game at that server, and Publish puts up a new version for
 * the game to find at its next poll. BuiltInTablesWith makes a document to publish, from the
 * installed tables with one cell changed.
 */
#include "play/patch_site.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "platform/storage/base64.h"
#include "platform/storage/files.h"
#include "play/driver.h"
#include "support/loopback_server.h"

namespace play {

using namespace platform;

PatchSite::PatchSite() : _server(std::make_unique<LoopbackServer>()), _settings(_folder.Path() / "settings.json") {
    // A document that names a version is only recorded by a game that has just started: the next one is a patch.
    _server->Serve("/version.json", R"({"patch_map": {"default": "0"}})");
    const nlohmann::json settings{
        {"CDN_URL", _server->Url()}, {"remoteDocumentUrl", _server->Url("/version.json")}, {"remotePollSeconds", 1}};
    WriteFileAtomically(_settings, settings.dump());
}

PatchSite::~PatchSite() = default;

std::string PatchSite::Publish(const std::string& document) {
    // Versions run "1", "2" and so on, after the "0" that the constructor serves.
    const std::string version = std::to_string(++_published);
    _server->Serve(fmt::format("/{}/meta.bin", version), Base64Utils::Encode("GameData"));
    _server->Serve(fmt::format("/{}/GameData.json", version), document);
    // The version is named last: the game may poll at any moment, and must find the files of a
    // version once it hears of it.
    _server->Serve("/version.json", nlohmann::json{{"patch_map", {{"default", version}}}}.dump());
    return version;
}

int PatchSite::Fetches(const std::string& version) const {
    return _server->RequestsFor(fmt::format("/{}/GameData.json", version));
}

namespace {

// A header is "name:type".
nlohmann::ordered_json& Column(nlohmann::ordered_json& sheet, const std::string& name) {
    for (const auto& column : sheet.items()) {
        // For "index:int" this compares "index". A header without a colon is compared whole.
        if (column.key().substr(0, column.key().find(':')) == name) return column.value();
    }
    throw Failure(fmt::format("the sheet has no column {}", name));
}

}  // namespace

int PatchSite::Polls() const { return _server->RequestsFor("/version.json"); }

std::string BuiltInTablesWith(const std::string& sheet, int index, const std::string& field, const std::string& value) {
    auto document = nlohmann::ordered_json::parse(ReadFile(app::InstalledAssets() / "tables" / "GameData.json"));
    if (!document.at("jsonObject").contains(sheet)) throw Failure("there is no sheet " + sheet);
    // A reference, so that the change below lands in the document that is returned.
    nlohmann::ordered_json& columns = document["jsonObject"][sheet];
    const nlohmann::ordered_json& indexes = Column(columns, "index");
    // The sheet is stored by columns, and its index column holds text, so row 12 is looked up as
    // "12". Its position there is the row's position in the other columns too.
    const auto row = std::ranges::find(indexes, nlohmann::ordered_json(std::to_string(index)));
    if (row == indexes.end()) throw Failure(fmt::format("{} has no row {}", sheet, index));
    // The value goes in as a string, whatever the type in the header. A column too short for the
    // row throws.
    Column(columns, field).at(row - indexes.begin()) = value;
    return document.dump();
}

}  // namespace play
