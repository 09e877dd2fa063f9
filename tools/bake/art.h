#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "bake/bitmap.h"
#include "bake/sources.h"

namespace bake {

// A top-level <symbol> of an SVG file: one sprite.
struct Drawing {
    std::string name;
    std::string atlas;
    std::array<double, 4> viewBox{};             // x, y, width, height
    std::optional<std::array<double, 4>> slice;  // left, top, right, bottom
    double density = 0;                          // pixels per unit
    fs::path file;
    int line = 0;
    std::shared_ptr<const std::string> library;  // the content of its file, after the house style and stock shapes

    double Width() const { return viewBox[2]; }
    double Height() const { return viewBox[3]; }
    // With premultiplied alpha. Throws SourceError.
    Bitmap Render(int width, int height) const;
};

// The drawings of every SVG file below the folder, by atlas. Throws SourceError.
std::map<std::string, std::vector<Drawing>> ReadArt(const fs::path& folder);

}  // namespace bake
