#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/render/camera.h"

namespace platform {
namespace {

// A place of no number would be drawn nowhere, and its depth would break the order of the sort.
bool IsFinite(const Affine& transform) {
    const float sum = transform.xAxis.x + transform.xAxis.y + transform.yAxis.x + transform.yAxis.y +
                      transform.origin.x + transform.origin.y;
    return std::isfinite(sum);
}

// The cache lines from `first` to the end of the object.
template <class Object>
void Prefetch(const Object& object, const void* first) {
    constexpr size_t CACHE_LINE = 64;
    const auto* end = reinterpret_cast<const char*>(&object + 1);
    for (const auto* line = static_cast<const char*>(first); line < end; line += CACHE_LINE) __builtin_prefetch(line);
}

template <class Object>
void Prefetch(const Object& object) {
    Prefetch(object, &object);
}

// Its names come first, and are not needed to draw it: asking for less leaves more room for what is.
void Prefetch(const Node& node) { Prefetch(node, &node.position); }

void PrefetchComponents(const Node& node) {
    for (const auto& component : node.Components()) Prefetch(*component);
}

}  // namespace

void DrawList::Collect(Node& root) {
    _sorted.clear();
    const DrawState top{.transform = Affine::From({}, 0, Vec2(CANVAS_UNITS_PER_WORLD_UNIT))};
    Collect(root, top, OpenGroup(top));
    std::sort(_sorted.begin(), _sorted.end(), [this](size_t a, size_t b) {
        return std::tie(_groups[a].layer, _groups[a].order, _groups[a].depth, a) <
               std::tie(_groups[b].layer, _groups[b].order, _groups[b].depth, b);
    });
}

void DrawList::Collect(Node& node, DrawState state, size_t group) {
    if (!node.IsActiveSelf()) return;
    state.transform = state.transform * Affine::From(node.LocalPosition() + node.drawOffset, node.rotation, node.scale);
    if (!IsFinite(state.transform)) return;
    state.alpha *= node.alpha;
    state.opensGroup = false;

    // A crowd's nodes lie all over memory: asked for early, they arrive while the one before is done. A node's
    // components are asked for once it is there, while its older sibling is collected.
    const auto& children = node.Children();
    for (const auto& child : children) Prefetch(*child);
    _visualsOfNode.clear();
    for (const auto& component : node.Components()) {
        if (!component->IsRunning() || !component->IsDrawing()) continue;
        auto* visual = static_cast<Visual*>(component.get());
        visual->Affect(state);
        _visualsOfNode.push_back(visual);
    }
    if (state.opensGroup) group = OpenGroup(state);
    for (Visual* visual : _visualsOfNode) {
        // Made in place: an item made aside and copied in is read back before its writes are done, which stalls.
        Item& item = _groups[group].items.emplace_back();
        item.visual = visual;
        item.state = state;
    }

    for (size_t child = 0; child < children.size(); ++child) {
        if (child + 1 < children.size()) PrefetchComponents(*children[child + 1]);
        Collect(*children[child], state, group);
    }
}

size_t DrawList::OpenGroup(const DrawState& state) {
    const size_t index = _sorted.size();
    _sorted.push_back(index);
    if (index == _groups.size()) _groups.emplace_back();
    Group& group = _groups[index];
    group.layer = state.layer;
    group.order = state.order;
    group.depth = state.layer == SortingLayer::Cat ? -state.transform.origin.y : 0;
    group.items.clear();
    return index;
}

void DrawList::Draw(Painter& painter) const {
    const Vec2 shake = Camera::HasInstance() ? Camera::Instance().ShakeOffset() : Vec2();
    std::optional<Rect> clip;
    // The visuals lie all over memory: each is asked for a few items before it draws.
    constexpr size_t VISUAL_AHEAD = 8;
    _order.clear();
    ForEach([&](const Item& item) { _order.push_back(&item); });
    for (size_t index = 0; index < _order.size(); ++index) {
        if (index + VISUAL_AHEAD < _order.size()) Prefetch(*_order[index + VISUAL_AHEAD]->visual);
        Item item = *_order[index];
        if (item.state.alpha <= 0) continue;
        if (item.state.clip != clip) {
            if (clip) painter.PopClip();
            clip = item.state.clip;
            if (clip) painter.PushClip(*clip);
        }
        if (item.state.layer < SortingLayer::UI) item.state.transform.origin += shake;
        item.visual->Draw(painter, item.state);
    }
    if (clip) painter.PopClip();
}

}  // namespace platform
