#include "platform/storage/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/storage/asset_folder.h"
#include "platform/storage/cipher.h"
#include "platform/storage/files.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The parser's own messages quote the text, which may be a password.
json ParseObject(const fs::path& file) {
    const std::string text = ReadFile(file, Settings::MAX_BYTES);
    try {
        json parsed = json::parse(text);
        if (parsed.is_object()) return parsed;
    } catch (const json::parse_error& error) {
        const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
        throw FileError(file, fmt::format("is not valid JSON (line {})", std::ranges::count(before, '\n') + 1));
    } catch (const json::exception&) {
        throw FileError(file, "is not valid JSON");
    }
    throw FileError(file, "must hold a JSON object");
}

bool IsEmptyOrWebAddress(std::string_view url) {
    return url.empty() || url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

Settings::Settings(const fs::path& overrides) {
    Read(AssetFolder::Path() / "settings.json");
    if (!overrides.empty()) Read(overrides);
}

void Settings::Read(const fs::path& file) {
    json unread = ParseObject(file);
    const auto take = [&](const char* name, auto& field) {
        if (!unread.contains(name)) return;
        try {
            unread[name].get_to(field);
        } catch (const json::exception&) {
            throw FileError(file, fmt::format("\"{}\" has the wrong type", name));
        }
        unread.erase(name);
    };
    take("ES3_ENCRYPT_KEY", ES3_ENCRYPT_KEY);
    take("MAX_SDK_KEY", MAX_SDK_KEY);
    take("MAX_SDK_UNIT_ID", MAX_SDK_UNIT_ID);
    take("CDN_URL", CDN_URL);
    take("patchDocumentSeconds", patchDocumentSeconds);
    take("base64", base64);
    take("DataPath", DataPath);
    take("remoteDocumentUrl", remoteDocumentUrl);
    take("remotePollSeconds", remotePollSeconds);
    take("supportEmail", supportEmail);
    take("termsUrl", termsUrl);
    take("storePrices", storePrices);

    if (!unread.empty()) throw FileError(file, json(unread.begin().key()).dump() + " is not a setting");
    Check(file);
}

void Settings::Check(const fs::path& file) const {
    const auto require = [&](bool holds, std::string_view problem) {
        if (!holds) throw FileError(file, problem);
    };
    require(ES3_ENCRYPT_KEY.size() >= ECB_KEY_SIZE, "\"ES3_ENCRYPT_KEY\" needs at least 16 characters");
    require(IsEmptyOrWebAddress(CDN_URL), "\"CDN_URL\" must be an http or https address");
    require(IsEmptyOrWebAddress(remoteDocumentUrl), "\"remoteDocumentUrl\" must be an http or https address");
    require(IsEmptyOrWebAddress(termsUrl), "\"termsUrl\" must be an http or https address");
    // Written so that NaN fails too.
    require(remotePollSeconds >= MIN_POLL_SECONDS,
            fmt::format("\"remotePollSeconds\" must be at least {}", MIN_POLL_SECONDS));
    require(patchDocumentSeconds >= MIN_DOCUMENT_SECONDS && patchDocumentSeconds <= MAX_DOCUMENT_SECONDS,
            fmt::format("\"patchDocumentSeconds\" must be from {} to {}", MIN_DOCUMENT_SECONDS, MAX_DOCUMENT_SECONDS));
}

}  // namespace platform
