/*
 * Appends lines stamped with UTC time and sets a full file aside. A FileError is logged and not
 * passed on, so the caller carries on without that line.
 */
#include "platform/services/line_file.h"

#include <fmt/chrono.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace platform {

void LineFile::Append(std::string_view line) const {
    const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
    const std::string entry = fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(now.time_since_epoch().count()), line);

    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(_path, error);
    // With a limit of 1000, a file of 990 bytes and an entry of 20 make 1010, so the file is
    // renamed and the entry begins a new one. If the size can't be read, as for a file not yet
    // made, nothing is renamed.
    if (!error && size + entry.size() > _maxBytes) std::filesystem::rename(_path, _path.string() + ".old", error);

    try {
        AppendToFile(_path, entry);
    } catch (const FileError& failure) {
        LogDebug("{}", failure.what());
    }
}

}  // namespace platform
