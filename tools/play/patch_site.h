#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_folder.h"

class LoopbackServer;

namespace play {

// A web server on this machine that publishes table patches to the game, as the remote document and the patch
// server do. It announces no version until the first Publish.
class PatchSite {
public:
    PatchSite();
    ~PatchSite();

    // A settings file that points a game here.
    const std::filesystem::path& Settings() const { return _settings; }
    // Announces the next version, made of this plain table document, and gives its name.
    std::string Publish(const std::string& document);
    // How often a game has fetched that version's table document.
    int Fetches(const std::string& version) const;
    // How often a game has read the remote document.
    int Polls() const;

private:
    std::unique_ptr<LoopbackServer> _server;
    TempFolder _folder;
    std::filesystem::path _settings;
    int _published = 0;
};

// The built-in table document with one cell set: FIELD of the SHEET row whose index is INDEX. Throws Failure when
// there is no such cell.
std::string BuiltInTablesWith(const std::string& sheet, int index, const std::string& field, const std::string& value);

}  // namespace play
