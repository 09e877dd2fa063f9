#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pawline-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
