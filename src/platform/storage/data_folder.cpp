#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// What the folder's locks answer when another copy holds one.
const std::error_code HELD_BY_ANOTHER_COPY(EWOULDBLOCK, std::generic_category());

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

// One name for one folder, however it is reached: through a link or a relative path, before and after a deletion.
std::string NameOf(const fs::path& folder) {
    std::error_code error;
    fs::path whole = fs::weakly_canonical(folder, error);
    if (error) whole = folder;
    // What doesn't exist yet is taken as written, a last slash too.
    whole = whole.lexically_normal();
    if (!whole.has_filename()) whole = whole.parent_path();
    const std::string& text = whole.native();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    // A digest, since a path may be far longer than a socket's name.
    std::string name = "pawline/data-folder/";
    for (unsigned int at = 0; at < size; ++at) name += fmt::format("{:02x}", digest[at]);
    return name;
}

// The folder's name held, or -1 with `error` set: an abstract Unix socket bound to that name, which lives outside the
// file system, so that no deletion reaches it, and which the system frees however the process ends.
int TakeNameLock(const fs::path& folder, std::error_code& error) {
    const std::string name = NameOf(folder);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // A first byte of 0 puts the name in the abstract namespace.
    std::copy(name.begin(), name.end(), address.sun_path + 1);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const int lock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lock >= 0 && bind(lock, reinterpret_cast<const sockaddr*>(&address), length) == 0) return lock;
    const int code = errno;
    if (lock >= 0) close(lock);
    error = code == EADDRINUSE ? HELD_BY_ANOTHER_COPY : std::error_code(code, std::generic_category());
    return -1;
}

[[noreturn]] void Refuse(const fs::path& folder, std::error_code error) {
    if (error == HELD_BY_ANOTHER_COPY) {
        throw FileError(folder, "another copy of the game is already running on this data folder", error);
    }
    throw FileError(folder, "cannot be used as the data folder (" + error.message() + ")", error);
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    _nameLock = TakeNameLock(_path, error);
    if (error == HELD_BY_ANOTHER_COPY) Refuse(_path, error);
    // Where a sandbox allows no such socket, the lock inside the folder still keeps a second copy out, but for the
    // moment after a deletion.
    if (error) LogError("The data folder's name can't be locked, only the folder itself: {}", error.message());

    error.clear();
    _lock = TakeLock(_path, error);
    if (_lock >= 0) return;
    if (_nameLock >= 0) close(_nameLock);
    Refuse(_path, error);
}

DataFolder::~DataFolder() {
    close(_lock);
    if (_nameLock >= 0) close(_nameLock);
}

fs::path DataFolder::DefaultPath() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "pawline";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/pawline";
    throw std::runtime_error("there is no home folder to keep the save in: name a folder with --data-dir");
}

void DataFolder::Reclaim() {
    // A worker's write and the main loop meet here: one makes the folder anew, and the other then finds its lock held.
    const std::lock_guard reclaiming(_reclaiming);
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

bool IsHeldByAnotherCopy(const FileError& error) { return error.Code() == HELD_BY_ANOTHER_COPY; }

}  // namespace platform
