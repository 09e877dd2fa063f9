#pragma once

#include <filesystem>

#include "platform/core/singleton.h"

namespace platform {

// The folder of the baked assets: settings.json, tables/, text/, waves/ and the rest. The game only reads it.
class AssetFolder : public Singleton<AssetFolder> {
public:
    // Throws FileError if there is no such folder.
    explicit AssetFolder(const std::filesystem::path& path);

    static const std::filesystem::path& Path() { return Instance()._path; }

private:
    std::filesystem::path _path;
};

}  // namespace platform
