/*
 * Finds source files for the planning of jobs, and turns a place in a text into the FILE:LINE form
 * that errors show.
 */
#include "bake/sources.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {

SourceError::SourceError(const fs::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem)) {}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
        if (extension.empty() || path.extension() == extension) files.push_back(path);
    }
    // Directories are walked in no set order; sorting gives the same list, and so the same hashes,
    // on each run.
    std::ranges::sort(files);
    return files;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace bake
