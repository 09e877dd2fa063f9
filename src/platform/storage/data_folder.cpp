#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/storage/files.h"

namespace platform {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (error) throw FileError(_path, "cannot be used as the data folder (" + error.message() + ")");

    // The system releases the lock however the process ends, so a crash leaves none behind.
    _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) == 0) return;

    const int code = errno;
    if (_lock >= 0) close(_lock);
    if (code == EWOULDBLOCK) throw FileError(_path, "another copy of the game is already running on this data folder");
    throw FileError(_path, "cannot be used as the data folder (" + std::generic_category().message(code) + ")");
}

DataFolder::~DataFolder() { close(_lock); }

fs::path DataFolder::DefaultPath() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "pawline";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pawline";
    throw std::runtime_error("there is no home folder to keep the save in: name a folder with --data-dir");
}

}  // namespace platform
