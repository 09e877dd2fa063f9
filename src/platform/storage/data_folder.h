#pragma once

#include <filesystem>

#include "platform/core/singleton.h"

namespace platform {

// The folder of everything that the game writes. It is locked while this object lives.
class DataFolder : public Singleton<DataFolder> {
public:
    // Creates the folder. Throws FileError if it cannot, or if another copy of the game is using it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    // $XDG_DATA_HOME/pawline, or else ~/.local/share/pawline. Throws std::runtime_error when there is no home.
    static std::filesystem::path DefaultPath();

    static const std::filesystem::path& Path() { return Instance()._path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace platform
