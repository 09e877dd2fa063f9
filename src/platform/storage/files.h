#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/singleton.h"

namespace platform {

// What was being done to the file when it failed.
enum class FileAction { Read, Write };

// A file could not be read, written or understood. what() is "PATH: PROBLEM".
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, std::string_view problem, std::error_code code = {},
              FileAction action = FileAction::Write);

    const std::filesystem::path& Path() const { return _path; }
    // The system's answer, when it was the system that refused; empty when the file itself is at fault: it was read
    // but not understood, or it is no regular file, or it is larger than any such file should be.
    std::error_code Code() const { return _code; }
    // Reading, for a file that could not be read or understood.
    FileAction Action() const { return _action; }

private:
    std::filesystem::path _path;
    std::error_code _code;
    FileAction _action;
};

// All of these throw FileError.

// The most that a read takes unless its caller names less: about three times the largest table patch that a download
// can store, a document of 16 MB kept as Base64 cipher text.
constexpr uintmax_t READ_LIMIT = 64 << 20;

// Both read a regular file whole. Anything else there, such as a pipe, a device or a folder, is refused at once,
// without waiting on it, and so is a file of more than `limit` bytes: neither can hang or swamp the game.
std::string ReadFile(const std::filesystem::path& path, uintmax_t limit = READ_LIMIT);
// Empty only when there is no such file.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path, uintmax_t limit = READ_LIMIT);
// Adds to the end of a regular file, made if missing. Refuses anything else there, as a read does.
void AppendToFile(const std::filesystem::path& path, std::string_view content);
// Creates missing folders. Whatever goes wrong, a power cut included, the file holds its old content or the new one.
// The new content goes into a file made new beside it, PATH.tmp, and never through a link: a file or a link at that
// name is removed first, and anything else there is refused. A link at PATH itself is replaced, not written through.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
// Moves the folder `source` to `target` in one step, then removes the folder that was there.
void ReplaceFolder(const std::filesystem::path& target, const std::filesystem::path& source);

// Whether a name from outside is safe as one segment of a path and of an address: up to 100 ASCII letters, digits,
// dots, dashes and underscores, not starting with a dot.
bool IsPlainFileName(std::string_view name);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

// While one exists, it is called before each step of WriteFileAtomically, so that a test can throw or die there.
class WriteHook : public Singleton<WriteHook> {
public:
    explicit WriteHook(std::function<void(WriteStep)> hook) : beforeStep(std::move(hook)) {}

    std::function<void(WriteStep)> beforeStep;
};

// While one exists, every WriteFileAtomically below `folder` fails with the system error `code`, at the step where the
// system gives it: EROFS and EACCES as the file is created (a read-only folder), any other, such as ENOSPC (a full
// disk), as it is written. For tests and playtests; the game never makes one.
class WriteFault : public Singleton<WriteFault> {
public:
    WriteFault(std::filesystem::path folder, int code) : folder(std::move(folder)), code(code) {}

    // Whether a write to this path fails.
    bool Covers(const std::filesystem::path& path) const;

    const std::filesystem::path folder;
    const int code;
};

}  // namespace platform
