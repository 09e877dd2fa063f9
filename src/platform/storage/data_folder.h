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

    // A folder that was deleted is made anew, with its lock taken again, so that a second copy can't start on it.
    // Throws FileError as the constructor does when that fails, as when another copy has taken the new one already.
    // Cheap while nothing has changed. Every write below the folder calls it first.
    void Reclaim();
    // How often Reclaim has made the folder anew: what it held before is gone.
    int TimesMadeAnew() const { return _timesMadeAnew; }
    // Whether the path is below the folder.
    bool Holds(const std::filesystem::path& path) const;

private:
    std::filesystem::path _path;
    int _lock = -1;
    int _timesMadeAnew = 0;
};

}  // namespace platform
