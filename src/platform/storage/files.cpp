#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const fs::path& path, const std::string& problem, int code = errno,
                       FileAction action = FileAction::Write) {
    throw FileError(path, problem + " (" + std::generic_category().message(code) + ")",
                    std::error_code(code, std::generic_category()), action);
}

[[noreturn]] void FailReading(const fs::path& path) { Fail(path, "cannot be read", errno, FileAction::Read); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

[[noreturn]] void FailNotRegular(const fs::path& path, mode_t mode, FileAction action) {
    throw FileError(path, fmt::format("is {}, not a regular file", KindOf(mode)), {}, action);
}

[[noreturn]] void FailTooLarge(const fs::path& path, uintmax_t limit) {
    const std::string most =
        limit % (1 << 20) == 0 ? fmt::format("{} MB", limit >> 20) : fmt::format("{} bytes", limit);
    throw FileError(path, fmt::format("is larger than {}, more than it should ever hold", most), {}, FileAction::Read);
}

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

// A pipe or a device may keep a plain open waiting for good, so files that anyone could have put there are opened
// without waiting, and only a regular file is taken.
constexpr int WITHOUT_WAITING = O_NONBLOCK | O_NOCTTY;

// Of a file opened WITHOUT_WAITING: refuses anything but a regular file. A failed open keeps its errno.
void RefuseIfNotRegular(const Descriptor& file, const fs::path& path, FileAction action) {
    const int opening = errno;
    struct stat status{};
    // A socket can't be opened at all, nor a folder for writing, nor a pipe while nothing reads it.
    const bool isThere = file.number >= 0 ? fstat(file.number, &status) == 0 : stat(path.c_str(), &status) == 0;
    if (isThere && !S_ISREG(status.st_mode)) FailNotRegular(path, status.st_mode, action);
    errno = opening;
}

void WriteAll(const Descriptor& file, const fs::path& path, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file.number, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(path, "cannot be written");
        content.remove_prefix(written);
    }
}

void Before(WriteStep step) {
    if (WriteHook::HasInstance()) WriteHook::Instance().beforeStep(step);
}

bool RefusesCreation(int code) { return code == EROFS || code == EACCES; }

// Answers as the system would if the fault were real.
void FailIfFaulted(const fs::path& path, WriteStep step) {
    if (!WriteFault::HasInstance() || !WriteFault::Instance().Covers(path)) return;
    const int code = WriteFault::Instance().code;
    if (step == WriteStep::Create && RefusesCreation(code)) Fail(path, "cannot be created", code);
    if (step == WriteStep::Write && !RefusesCreation(code)) Fail(path, "cannot be written", code);
}

// What a write cut short left at the temporary's name, or what someone put there: a file or a link is removed, since
// writing into either could reach another file, even the one being replaced; anything else is refused, as a read
// refuses it.
void ClearTemporary(const fs::path& temporary) {
    struct stat status{};
    // Nothing there, or a folder that can't be looked into, whose answer the creation gives.
    if (lstat(temporary.c_str(), &status) != 0) return;
    if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        FailNotRegular(temporary, status.st_mode, FileAction::Write);
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT) Fail(temporary, "cannot be created");
}

// The temporary is always a new file, never one that was there, nor one that a link leads to.
void WriteAndSync(const fs::path& temporary, std::string_view content) {
    Before(WriteStep::Create);
    FailIfFaulted(temporary, WriteStep::Create);
    ClearTemporary(temporary);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | WITHOUT_WAITING);
    if (file.number < 0) Fail(temporary, "cannot be created");

    Before(WriteStep::Write);
    FailIfFaulted(temporary, WriteStep::Write);
    WriteAll(file, temporary, content);

    Before(WriteStep::Sync);
    if (fsync(file.number) != 0) Fail(temporary, "cannot be written");
}

// Before the folders are made, which would make a deleted data folder anew without its lock.
void ReclaimDataFolderOf(const fs::path& path) {
    if (DataFolder::HasInstance() && DataFolder::Instance().Holds(path)) DataFolder::Instance().Reclaim();
}

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

// A rename is only on the disk once its folder is.
void SyncFolderOf(const fs::path& path) {
    const Descriptor folder(FolderOf(path), O_RDONLY | O_DIRECTORY);
    // EINVAL: this file system has no such thing as syncing a folder.
    if (folder.number < 0 || (fsync(folder.number) != 0 && errno != EINVAL)) Fail(path, "cannot be written");
}

// For file systems that cannot exchange two names.
void ReplaceInTwoSteps(const fs::path& target, const fs::path& source) {
    const fs::path aside = target.string() + ".old";
    std::error_code ignored;
    fs::remove_all(aside, ignored);
    fs::rename(target, aside, ignored);
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        const int code = errno;
        fs::rename(aside, target, ignored);
        Fail(target, "cannot be replaced", code);
    }
    fs::remove_all(aside, ignored);
}

}  // namespace

FileError::FileError(fs::path path, std::string_view problem, std::error_code code, FileAction action)
    : std::runtime_error(path.string() + ": " + std::string(problem)),
      _path(std::move(path)),
      _code(code),
      _action(action) {}

std::string ReadFile(const fs::path& path, uintmax_t limit) {
    std::optional<std::string> content = ReadFileIfPresent(path, limit);
    if (!content) throw FileError(path, "is missing", {}, FileAction::Read);
    return std::move(*content);
}

std::optional<std::string> ReadFileIfPresent(const fs::path& path, uintmax_t limit) {
    const Descriptor file(path, O_RDONLY | WITHOUT_WAITING);
    RefuseIfNotRegular(file, path, FileAction::Read);
    if (file.number < 0 && errno == ENOENT) return std::nullopt;
    if (file.number < 0) FailReading(path);

    // The size that the system gives may be out of date, or none at all for some files, so what is read decides.
    std::string content;
    std::array<char, 1 << 16> buffer;
    while (const ssize_t count = read(file.number, buffer.data(), buffer.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) FailReading(path);
        content.append(buffer.data(), count);
        if (content.size() > limit) FailTooLarge(path, limit);
    }
    return content;
}

void AppendToFile(const fs::path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | WITHOUT_WAITING);
    RefuseIfNotRegular(file, path, FileAction::Write);
    if (file.number < 0) Fail(path, "cannot be written");
    WriteAll(file, path, content);
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    ReclaimDataFolderOf(path);
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (error) Fail(path, "cannot be created", error.value());

    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteAndSync(temporary, content);
        Before(WriteStep::Rename);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) Fail(path, "cannot be replaced");
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    Before(WriteStep::SyncFolder);
    SyncFolderOf(path);
}

void ReplaceFolder(const fs::path& target, const fs::path& source) {
    ReclaimDataFolderOf(target);
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        ReplaceInTwoSteps(target, source);
    }
    SyncFolderOf(target);
    std::error_code ignored;
    fs::remove_all(source, ignored);
}

bool WriteFault::Covers(const fs::path& path) const {
    const fs::path whole = fs::absolute(path).lexically_normal();
    fs::path within = fs::absolute(folder).lexically_normal();
    if (!within.has_filename()) within = within.parent_path();
    return std::mismatch(within.begin(), within.end(), whole.begin(), whole.end()).first == within.end();
}

bool IsPlainFileName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    };
    return !name.empty() && name.size() <= 100 && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

}  // namespace platform
