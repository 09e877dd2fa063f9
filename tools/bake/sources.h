#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// A mistake in a source file. what() is "FILE:LINE: PROBLEM".
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, int line, std::string_view problem);
};

// Sorted; none if there is no such folder. An empty extension takes every file. Hidden files are left out.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

// The line, counted from 1, that holds a byte of the text.
int LineAt(std::string_view text, size_t offset);

}  // namespace bake
