#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/core/singleton.h"
#include "platform/core/task.h"
#include "platform/storage/files.h"

namespace model {

// The patch is switched on, but this document of it is not there.
class DataFileNotFoundException : public platform::FileError {
public:
    explicit DataFileNotFoundException(std::filesystem::path path);
};

// Reads table documents by name: from the downloaded patch while one is in use, else from the assets.
// Needs the Settings, the Preferences and both folders.
class TableFileReader : public platform::Singleton<TableFileReader>, public platform::TaskOwner {
public:
    using Text = std::optional<std::string>;

    // The text as stored, to be passed through VersionManager::Decrypt; empty if there is no such built-in document.
    // Either answer is cached until ClearCache. Throws FileError.
    platform::Task<Text> ReadData(std::string fileName);
    void ClearCache() { _cache.clear(); }

    // The file that an uncached read would open now.
    static std::filesystem::path PathOf(const std::string& fileName);

private:
    static platform::Task<Text> LoadAssetFromDownloadedPath(std::string fileName);
    static Text RuntimeAssetLoad(const std::string& fileName);

    std::map<std::string, Text> _cache;
};

}  // namespace model
