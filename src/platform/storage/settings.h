#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/core/singleton.h"

namespace platform {

// What differs from one distribution of the game to another. Each field has its name in settings.json.
class Settings : public Singleton<Settings> {
public:
    // The most that a settings file is read to: the built-in one holds under 1 KB.
    static constexpr uintmax_t MAX_BYTES = 1 << 20;
    // A download is bounded to the millisecond, and a bound of more than a day is as good as none.
    static constexpr double MIN_DOCUMENT_SECONDS = 0.001;
    static constexpr double MAX_DOCUMENT_SECONDS = 24 * 3600;
    // A shorter poll would have every running game ask the site several times a second.
    static constexpr double MIN_POLL_SECONDS = 1;

    // Reads the AssetFolder's settings.json and lays `overrides`, if given, over it.
    // Throws FileError for a missing or malformed file, one that is no regular file or is larger than MAX_BYTES, an
    // unknown name or an unusable value.
    explicit Settings(const std::filesystem::path& overrides = {});

    // The password of the save; its first 16 bytes are also the key of the stored table patch.
    std::string ES3_ENCRYPT_KEY;
    // The ad service's key, and its one rewarded-ad unit.
    std::string MAX_SDK_KEY;
    std::string MAX_SDK_UNIT_ID;

    // The base address of the server that holds table patches.
    std::string CDN_URL;
    // How long the download of a patch's table document may take, on a slow line, before it counts as failed; its list
    // is given as long at most. From MIN_DOCUMENT_SECONDS to MAX_DOCUMENT_SECONDS.
    double patchDocumentSeconds = 300.0;
    // Whether table documents are Base64 text.
    bool base64 = false;
    // The folder of the built-in table documents, within the assets.
    std::string DataPath;

    // The document that maps app versions to table versions. With no address, nothing is polled.
    std::string remoteDocumentUrl;
    // At least MIN_POLL_SECONDS. The end of a patch's download asks at once, since it may have outlasted a change.
    double remotePollSeconds = 60.0;

    std::string supportEmail;
    std::string termsUrl;

    // The price texts of the stand-in store, by store id.
    std::map<std::string, std::string> storePrices;

private:
    void Read(const std::filesystem::path& file);
    void Check(const std::filesystem::path& file) const;
};

}  // namespace platform
