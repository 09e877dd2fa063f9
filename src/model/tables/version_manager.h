#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/tables/game_tables.h"
#include "platform/core/enum_names.h"
#include "platform/core/task.h"

namespace model {

BOOST_DEFINE_ENUM_CLASS(Status, None, Latest, Failed, Patch)

struct VersionCheckResult {
    Status status = Status::None;
    // The version to download, or the stored one.
    std::string message;
};

struct DownloadResult {
    std::string version;
    bool success = false;
    std::string message;
    int64_t responseCode = 0;
};

// The stored table patch: its version, its download and its cipher.
namespace VersionManager {

inline constexpr const char* DEFAULT_VERSION = "1.0.0.0.0";
// Preferences: 1 while tables are read from the stored patch, and that patch's version.
inline constexpr const char* PATCH_SUCCESS_KEY = "is_patch_success";
inline constexpr const char* PATCH_VERSION_KEY = "local_patch_version";

std::filesystem::path VersionPath();
// The folder of the stored documents, within VersionPath.
std::filesystem::path PatchDataPath();
bool IsPatchInUse();
std::string LocalPatchVersion();

// Calls back, if there is a callback, before it returns.
void CheckVersion(const std::string& targetPatchVersion, const std::function<void(VersionCheckResult)>& callback);

// Runs on the main thread, on the tables of a document, which are as they were afterwards; throws to refuse them.
using DocumentCheck = std::function<void(AllContents& tables)>;

// Downloads a version's table document beside the stored one, and swaps it in only if every table loads from it and
// `check` passes it. Of the other documents in the version's list, which the game does not read, none is fetched.
// Calls back once. Any failure leaves the stored documents as they were. It changes no preference.
platform::Task<> DownloadFromS3(std::string version, std::function<void(DownloadResult)> callback,
                                DocumentCheck check = {});
// The names in a server's list of documents. Throws std::runtime_error unless all are safe to make paths of.
std::vector<std::string> ParseDocumentList(const std::string& list);
void DeleteAllData();

std::string Encrypt(std::string_view text);
// Whatever does not decrypt comes back unchanged, as the built-in document does.
std::string Decrypt(std::string_view text);

}  // namespace VersionManager

}  // namespace model
