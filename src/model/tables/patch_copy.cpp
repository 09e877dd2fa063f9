/*
 * Keeps the patch folder's files in memory as bytes, and puts them back under the same names on
 * request.
 */
#include "model/tables/patch_copy.h"

#include "model/tables/version_manager.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace model {

using namespace platform;
namespace fs = std::filesystem;

void PatchCopy::Take() {
    _files.clear();
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(VersionManager::PatchDataPath())) {
            // Folders inside the patch folder are skipped, since a bare file name is the key.
            if (entry.is_regular_file()) _files[entry.path().filename().string()] = ReadFile(entry.path());
        }
    } catch (const std::exception& error) {
        // Half a patch must not be written back, so a failure midway drops the files already read.
        _files.clear();
        LogError("The table patch could not be copied, and will not be written again: {}", error.what());
    }
}

void PatchCopy::WriteBack() const {
    try {
        // With nothing held, this writes nothing.
        for (const auto& [name, content] : _files) WriteFileAtomically(VersionManager::PatchDataPath() / name, content);
    } catch (const FileError& error) {
        LogError("The table patch could not be written again: {}", error.what());
    }
}

}  // namespace model
