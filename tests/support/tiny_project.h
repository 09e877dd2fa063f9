#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

// A project with next to no assets, to which a test adds those that it is about.
class TinyProject {
public:
    TinyProject();

    std::filesystem::path Path(const std::string& file) const { return _folder.Path() / file; }
    std::filesystem::path Baked() const { return Path("baked"); }

    void Write(const std::string& file, std::string_view content) const;
    // Writes assets/art/ATLAS.svg, with the symbols from its second line on.
    void WriteArt(const std::string& atlas, std::string_view symbols) const;
    // Returns the progress that it has shown.
    std::string Bake() const;

private:
    TempFolder _folder;
};
