#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/singleton.h"

namespace platform {

// A file could not be read, written or understood. what() is "PATH: PROBLEM".
class FileError : public std::runtime_error {
public:
    FileError(std::filesystem::path path, std::string_view problem);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// All of these throw FileError.

std::string ReadFile(const std::filesystem::path& path);
// Empty only when there is no such file.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& path);
// Creates missing folders. Whatever goes wrong, a power cut included, the file holds its old content or the new one.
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

}  // namespace platform
