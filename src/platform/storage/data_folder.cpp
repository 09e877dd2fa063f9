#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/storage/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path LockOf(const fs::path& folder) { return folder / "lock"; }

// The folder, made if need be, and its lock held, or -1 with errno set.
int TakeLock(const fs::path& folder, std::error_code& error) {
    fs::create_directories(folder, error);
    if (error) return -1;
    // The system releases the lock however the process ends, so a crash leaves none behind.
    const int lock = open(LockOf(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    const int code = errno;
    if (lock >= 0) close(lock);
    error = std::error_code(code, std::generic_category());
    return -1;
}

[[noreturn]] void Refuse(const fs::path& folder, std::error_code error) {
    if (error.value() == EWOULDBLOCK) {
        throw FileError(folder, "another copy of the game is already running on this data folder", error);
    }
    throw FileError(folder, "cannot be used as the data folder (" + error.message() + ")", error);
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    _lock = TakeLock(_path, error);
    if (_lock < 0) Refuse(_path, error);
}

DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::DefaultPath() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "pawline";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pawline";
    throw std::runtime_error("there is no home folder to keep the save in: name a folder with --data-dir");
}

void DataFolder::Reclaim() {
    // The lock file that is there now is the one held unless the folder, or the file, was deleted meanwhile.
    struct stat held{};
    struct stat there{};
    if (fstat(_lock, &held) == 0 && stat(LockOf(_path).c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino) {
        return;
    }
    std::error_code error;
    const int lock = TakeLock(_path, error);
    if (lock < 0) Refuse(_path, error);
    close(std::exchange(_lock, lock));
    ++_timesMadeAnew;
}

bool DataFolder::Holds(const fs::path& path) const {
    const fs::path whole = fs::absolute(path).lexically_normal();
    fs::path folder = _path.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return std::mismatch(folder.begin(), folder.end(), whole.begin(), whole.end()).first == folder.end();
}

}  // namespace platform
