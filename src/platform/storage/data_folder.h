#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "platform/core/singleton.h"
#include "platform/storage/files.h"

namespace platform {

// The folder of everything that the game writes. It is locked while this object lives, twice: by a lock file inside
// it, and by a lock on its name that no deletion of the folder takes away, so that a copy started at once on a folder
// deleted under a running one is refused as well as one started on the folder as it is.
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
    // Cheap while nothing has changed. Every write below the folder calls it first, from whichever thread writes.
    void Reclaim();
    // How often Reclaim has made the folder anew: what it held before is gone. Any thread may ask.
    int TimesMadeAnew() const { return _timesMadeAnew; }
    // Whether the path is below the folder.
    bool Holds(const std::filesystem::path& path) const;

private:
    std::filesystem::path _path;
    // Held for the whole run: what stands for the folder's name, whatever becomes of the folder.
    int _nameLock = -1;
    // The lock file inside the folder, taken anew with the folder.
    std::mutex _reclaiming;
    int _lock = -1;
    std::atomic<int> _timesMadeAnew = 0;
};

// Whether the error is the refusal that the data folder gives when another copy of the game holds it.
bool IsHeldByAnotherCopy(const FileError& error);

}  // namespace platform
