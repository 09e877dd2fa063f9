/*
 * Narrows the clip rectangle in canvas units, so nested clips can only shrink it, and looks up
 * sprites by name, throwing for unknown ones.
 */
#include "platform/render/visual.h"

namespace platform {

void ClipToNode(const Node& node, DrawState& state) {
    const Rect bounds = state.transform.Bounds(node.LocalRect());
    state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
}

void ParseValue(std::string_view text, const Sprite*& sprite) {
    sprite = SpriteCatalog::Instance().Find(text);
    if (!sprite) ThrowBadValue(text, "a sprite");
}

}  // namespace platform
