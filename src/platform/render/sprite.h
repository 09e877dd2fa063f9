#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/singleton.h"
#include "platform/render/shape_edge.h"

namespace platform {

// One picture of an atlas. It is baked at several levels, each half the size of the one before.
struct AtlasPage {
    static constexpr int LEVELS = 3;

    std::string atlas;
    std::filesystem::path stem;
    bool opaque = false;

    std::filesystem::path File(int level) const;
};

// The borders of a nine-slice, in art units.
struct Slice {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// A run of bands, drawn as one quad round them: what lies between two neighbouring edges holds all of the sprite that
// shows there.
struct ShapePiece {
    Rect box;                      // in shares of the sprite's box
    std::vector<ShapeEdge> edges;  // from the bottom up, in shares of the piece's box
};

struct Sprite {
    std::string name;
    Rect bounds;  // art units round the pivot
    std::optional<Slice> slice;
    // Whether the middle of the nine-slice hides whatever is under it, also when it is filtered.
    bool isMiddleSolid = false;
    const AtlasPage* page = nullptr;
    Rect uv;            // where bounds.min and bounds.max lie on the page, whose y runs down
    float density = 1;  // pixels per art unit at level 0
    // Outside its pieces a sprite is clear. Empty when it is drawn as a whole box.
    std::vector<ShapePiece> shape;
    // In shares of the box: where the sprite hides whatever is under it, also when it is filtered.
    std::vector<Rect> solid;
};

// Every baked sprite, without its pixels: it needs no window. Sprites live as long as the catalog.
class SpriteCatalog : public Singleton<SpriteCatalog> {
public:
    // Throws FileError when the atlases are missing or damaged.
    explicit SpriteCatalog(const std::filesystem::path& baked);

    // Null if there is none. "sheet[name]" finds the sprite `name`.
    const Sprite* Find(std::string_view name) const;
    // Throws std::out_of_range if there is none.
    const Sprite& Get(std::string_view name) const;
    // Both are sorted by name.
    std::vector<const Sprite*> Group(std::string_view atlas) const;
    std::vector<const Sprite*> All() const;

private:
    void ReadIndex(const std::filesystem::path& file);

    std::deque<AtlasPage> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace platform
