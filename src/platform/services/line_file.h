#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

// A journal of bounded size: when full, it becomes PATH.old and starts afresh.
class LineFile {
public:
    explicit LineFile(std::filesystem::path path, uintmax_t maxBytes = 256 << 10)
        : _path(std::move(path)), _maxBytes(maxBytes) {}

    // Adds the line after the date and time. A failure is only logged.
    void Append(std::string_view line) const;

private:
    std::filesystem::path _path;
    uintmax_t _maxBytes;
};

}  // namespace platform
