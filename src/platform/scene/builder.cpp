/*
 * Builds a tree of nodes and components from a blueprint, in passes. Make creates everything
 * first, so that binding can link to nodes anywhere in the tree; binding then registers the
 * handlers and queues the actions, and the queued actions are resolved last. Wake is a separate
 * step for the caller, once the constructor has succeeded. The lists of nodes, components and
 * connections carry the state between passes, and point into both the tree and the blueprint.
 */
#include "platform/scene/builder.h"

#include <array>

#include "platform/scene/binder.h"
#include "platform/scene/component_types.h"

namespace platform {
namespace {

struct Anchors {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Fractions of the parent, with y upward: 1 is its top. Equal min and max pin the node to a point,
// while different ones stretch it along that axis.
const std::array<Anchors, 14> ANCHORS{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"top-edge", {0, 1}, {1, 1}},
    {"bottom-edge", {0, 0}, {1, 0}},
    {"left-edge", {0, 0}, {0, 1}},
    {"right-edge", {1, 0}, {1, 1}},
}};

void ApplyAnchors(const Attribute& attribute, Node& node) {
    for (const Anchors& anchors : ANCHORS) {
        if (anchors.name != attribute.value) continue;
        node.anchorMin = anchors.min;
        node.anchorMax = anchors.max;
        return;
    }
    throw ContentError(attribute.where, "unknown anchor " + attribute.value);
}

// Fills the parent but for margins: "all", or "left top right bottom".
void ApplyInset(const Attribute& attribute, Node& node) {
    std::vector<float> margins;
    ReadAttribute(attribute, margins);
    if (margins.size() == 1) margins.resize(4, margins.front());
    if (margins.size() != 4) throw ContentError(attribute.where, "inset needs one number or four");
    // Margins come as left, top, right, bottom. For "10 20 30 40", low is (10, 40) and high is
    // (30, 20), so sizeDelta is (-40, -60). With a pivot of (0.5, 0.5) the position is (10 - 20,
    // 40 - 30) = (-10, 10), which is how far the uneven margins move the centre.
    const Vec2 low(margins[0], margins[3]);
    const Vec2 high(margins[2], margins[1]);
    node.anchorMin = {0, 0};
    node.anchorMax = {1, 1};
    node.sizeDelta = -(low + high);
    node.position = low + node.sizeDelta * node.pivot;
}

void ApplyAttributes(const Attributes& attributes, Node& node) {
    ReadAttribute(attributes, "name", node.name);
    ReadAttribute(attributes, "tag", node.tag);
    ReadAttribute(attributes, "at", node.position);
    ReadAttribute(attributes, "size", node.sizeDelta);
    ReadAttribute(attributes, "pivot", node.pivot);
    ReadAttribute(attributes, "scale", node.scale);
    ReadAttribute(attributes, "rotate", node.rotation);
    ReadAttribute(attributes, "alpha", node.alpha);
    if (const Attribute* anchor = attributes.Find("anchor")) ApplyAnchors(*anchor, node);
    // Comes after the other placement attributes: it needs the pivot, and it replaces any
    // position, size and anchors set above.
    if (const Attribute* inset = attributes.Find("inset")) ApplyInset(*inset, node);

    bool isActive = true;
    ReadAttribute(attributes, "active", isActive);
    node.SetActive(isActive);
}

}  // namespace

Builder::Builder(const Blueprint& blueprint, Node& root) {
    Make(blueprint, root);
    // Runs only after the whole tree exists, since a field may name a node that comes later in the
    // markup.
    for (const MadeComponent& made : _components) Binder(*made.component, *made.markup, *this).Run();
    for (const Connection& connection : _connections) {
        try {
            *connection.action = Action(*connection.from, connection.call->value);
        } catch (const std::invalid_argument& error) {
            // Gives the error the place in the markup where the call was written.
            throw ContentError(connection.call->where, error.what());
        }
    }
}

void Builder::Wake() {
    // Components wake in the order they were made: a node's own before those of its children.
    for (const MadeComponent& made : _components) made.component->Wake();
}

void Builder::Make(const Blueprint& blueprint, Node& node) {
    ApplyAttributes(blueprint.attributes, node);
    // Recorded before the children, so that searches meet the nodes in tree order, parents first.
    _nodes.push_back({&node, blueprint.scope});
    for (const ComponentBlueprint& markup : blueprint.components) {
        std::unique_ptr<Component> component = ComponentTypes::Instance().Create(markup.type);
        if (!component) throw ContentError(markup.where, "there is no component " + markup.type);
        // Keeps the address of the markup, so the blueprint must stay in place until binding and
        // connecting are done.
        _components.push_back({&node.Attach(std::move(component)), &markup});
    }
    for (const Blueprint& child : blueprint.children) Make(child, node.AddChild());
}

// Gives the best-ranked matches, not all of them. Being at or below the asking node counts 2 and
// sharing its scope counts 1, so a node beneath it from another scope (2) beats one elsewhere in
// the same scope (1). Equal ranks are kept together in tree order, and a match of rank 0 is used
// when there is nothing better.
std::vector<Node*> Builder::FindNamed(std::string_view name, const Node& near, Scope scope, bool (*fits)(Node&)) const {
    std::vector<Node*> best;
    int bestRank = 0;
    for (const MadeNode& made : _nodes) {
        if (made.node->name != name || !fits(*made.node)) continue;
        const int rank = (made.node->IsAtOrBelow(near) ? 2 : 0) + (made.scope == scope ? 1 : 0);
        // A better rank discards everything found so far; the check below then skips whatever is
        // worse than the best.
        if (rank > bestRank) best.clear();
        if (rank < bestRank) continue;
        bestRank = rank;
        best.push_back(made.node);
    }
    return best;
}

void Builder::ConnectLater(Action& action, const Node& from, const Attribute& call) {
    // Only pointers are stored, so the action must not move before the constructor fills it in.
    _connections.push_back({&action, &from, &call});
}

}  // namespace platform
