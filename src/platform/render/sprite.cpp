/*
 * Reads the baked atlas indexes into pages and sprites, and finds sprites by name. The constructor
 * goes through the JSON files of the atlas folder, and ReadIndex stores each page before its
 * sprites, since they point to it. The lookups hand out pointers into the catalog's own map.
 */
#include "platform/render/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace platform {
namespace {

using Four = std::array<float, 4>;

// The page must outlive the sprite, which keeps its address. A missing required key throws a JSON
// exception, which the catalog's constructor turns into a FileError.
Sprite ReadSprite(const nlohmann::json& entry, const AtlasPage& page, Vec2 pageSize) {
    const auto [x, y, width, height] = entry.at("viewBox").get<Four>();
    const auto [left, top, columns, rows] = entry.at("pixels").get<Four>();
    // The view box runs down and bounds run up, so y changes sign and the ends swap: y -10 with
    // height 30 gives bounds from -20 to 10. The uv keeps the page's direction, so uv.min takes
    // the lower edge of the pixels, top + rows, and has the larger y.
    Sprite sprite{.name = entry.at("name"),
                  .bounds = {{x, -y - height}, {x + width, -y}},
                  .page = &page,
                  .uv = {Vec2(left, top + rows) / pageSize, Vec2(left + columns, top) / pageSize},
                  .density = entry.at("density")};
    for (const auto& edges : entry.value("shape", nlohmann::json::array())) {
        // One edge alone holds nothing.
        if (edges.size() < 2) continue;
        ShapePiece& piece = sprite.shape.emplace_back();
        Rect& box = piece.box;
        // The sides start crossed over, at 1 and 0, so that the edges below can pull them to their
        // own extremes. The height comes from the first and last edge alone, which relies on the
        // edges being listed from the bottom up.
        box = {{1, edges.front().at(0)}, {0, edges.back().at(0)}};
        for (const auto& edge : edges) {
            const auto [y, left, right] = edge.get<std::array<float, 3>>();
            piece.edges.push_back({y, left, right});
            box.min.x = std::min(box.min.x, left);
            box.max.x = std::max(box.max.x, right);
        }
        const Vec2 size = box.Size();
        // A piece without width or height would divide by zero below, so it is taken out again.
        if (!(size.x > 0 && size.y > 0)) {
            sprite.shape.pop_back();
            continue;
        }
        // The piece's corners are exactly 0 and 1 of its box.
        for (ShapeEdge& edge : piece.edges) {
            // From shares of the sprite's box to shares of the piece's: in a box from 0.2 to 0.6
            // across, a left of 0.3 becomes 0.1 / 0.4 = 0.25.
            edge = {(edge.y - box.min.y) / size.y, (edge.left - box.min.x) / size.x, (edge.right - box.min.x) / size.x};
        }
    }
    for (const auto& part : entry.value("solid", nlohmann::json::array())) {
        const auto [left, bottom, right, top] = part.get<Four>();
        sprite.solid.push_back({{left, bottom}, {right, top}});
    }
    if (entry.contains("slice")) {
        const auto borders = entry["slice"].get<Four>();
        sprite.slice = {borders[0], borders[1], borders[2], borders[3]};
        sprite.isMiddleSolid = entry.value("solidMiddle", false);
    }
    return sprite;
}

}  // namespace

// The level goes between the stem's name and the extension: a stem ending in "ui" gives "ui.1.png"
// for level 1.
std::filesystem::path AtlasPage::File(int level) const { return fmt::format("{}.{}.png", stem.string(), level); }

SpriteCatalog::SpriteCatalog(const std::filesystem::path& baked) {
    const auto folder = baked / "atlases";
    if (!is_directory(folder)) throw FileError(folder, "the atlases are missing");
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        try {
            ReadIndex(file.path());
        } catch (const nlohmann::json::exception& error) {
            // The parser's error does not know the file, so it is thrown again with the path.
            throw FileError(file.path(), error.what());
        }
    }
}

void SpriteCatalog::ReadIndex(const std::filesystem::path& file) {
    for (const auto& entry : nlohmann::json::parse(ReadFile(file))) {
        // A deque does not move its elements when it grows at the end, so the page pointers in
        // sprites read earlier stay good. A vector would break them.
        _pages.push_back({.atlas = file.stem(),
                          .stem = file.parent_path() / entry.at("name").get<std::string>(),
                          .opaque = entry.at("opaque")});
        const Vec2 size(entry.at("width").get<float>(), entry.at("height").get<float>());
        for (const auto& sprite : entry.at("sprites")) {
            // The first sprite read under a name stays; emplace ignores later ones with the same
            // name.
            _sprites.emplace(sprite.at("name"), ReadSprite(sprite, _pages.back(), size));
        }
    }
}

const Sprite* SpriteCatalog::Find(std::string_view name) const {
    if (const size_t open = name.find('['); open != name.npos && name.ends_with(']')) {
        // For "ui[ok]" the bracket is at 2 and the size is 6, so two characters from 3 on are
        // kept: "ok".
        name = name.substr(open + 1, name.size() - open - 2);
    }
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

const Sprite& SpriteCatalog::Get(std::string_view name) const {
    if (const Sprite* sprite = Find(name)) return *sprite;
    throw std::out_of_range(fmt::format("there is no sprite \"{}\"", name));
}

std::vector<const Sprite*> SpriteCatalog::Group(std::string_view atlas) const {
    // Filtering keeps the order of All, which is the map's order by name.
    auto sprites = All();
    std::erase_if(sprites, [&](const Sprite* sprite) { return sprite->page->atlas != atlas; });
    return sprites;
}

std::vector<const Sprite*> SpriteCatalog::All() const {
    std::vector<const Sprite*> sprites;
    for (const auto& [name, sprite] : _sprites) sprites.push_back(&sprite);
    return sprites;
}

}  // namespace platform
