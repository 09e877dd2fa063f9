/*
 * Keeps the path absolute, so that a later change of the working directory does not move it.
 */
#include "platform/storage/asset_folder.h"

#include "platform/storage/files.h"

namespace platform {

AssetFolder::AssetFolder(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {
    // With an error code, a path that cannot be examined counts as missing instead of throwing
    // another exception.
    std::error_code ignored;
    if (!std::filesystem::is_directory(_path, ignored)) {
        throw FileError(_path, "the game's assets are missing (./run builds them)");
    }
}

}  // namespace platform
