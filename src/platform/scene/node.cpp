/*
 * Works out where a node is from its anchors, pivot and parents, and keeps the tree: who owns whom
 * and which nodes are active. Geometry is computed anew on each call by recursion towards the
 * root, whereas the active flag is stored, and SyncActive pushes it down the tree when a node's
 * own flag or parent changes. A component added to a live node is attached, bound and woken in
 * that order, so Awake finds its fields filled.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/core/type_name.h"
#include "platform/scene/binder.h"
#include "platform/scene/stage.h"

namespace platform {

Vec2 Node::Size() const {
    if (anchorMin == anchorMax || !_parent) return sizeDelta;
    // With anchors 0 and 1 in a parent 200 wide and a sizeDelta of -20, the width is 200 * 1 - 20
    // = 180.
    return _parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 Node::LocalPosition() const {
    if (!_parent) return position;
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    // With both anchors at 0, a parent 200 wide with its pivot at 0.5 and a position of 10, this
    // gives 10 + 200 * (0 - 0.5) = -90.
    return anchor == _parent->pivot ? position : position + _parent->Size() * (anchor - _parent->pivot);
}

Affine Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
    // The root of the tree is never moved.
    if (!_parent || !_parent->_parent) return position;
    return _parent->WorldTransform() * LocalPosition();
}

void Node::SetWorldPosition(Vec2 point) {
    // The share that the anchors add. It is taken off again below, because position does not
    // include it. The node must have a parent.
    const Vec2 anchorOffset = LocalPosition() - position;
    position = _parent->WorldTransform().Unmap(point) - anchorOffset;
}

void Node::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    SyncActive();
}

void Node::SyncActive() {
    const bool isActive = _isActiveSelf && (!_parent || _parent->_isActive);
    if (isActive == _isActive) return;
    _isActive = isActive;
    // The callbacks may add components, and move children elsewhere.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->SyncRunning();
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    for (Node* child : children) child->SyncActive();
}

// Queues a reference, which DestroyDoomed passes over if the node has gone by then.
void Node::Destroy() { Stage::Instance()._doomed.emplace_back(this); }

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

void Node::SetParent(Node& parent) {
    if (_parent == &parent) return;
    parent._children.push_back(Detach());
    // Detach has cleared the parent, so the new one can only be set after it.
    _parent = &parent;
    SyncActive();
}

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(std::make_unique<Node>());
    child.name = std::move(childName);
    child._parent = this;
    // A plain copy is enough, as the new node has no components or children to notify.
    child._isActive = _isActive;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& node) { return node.get() == this; });
    // Ownership is taken out first, or the erase would destroy this node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

Node* Node::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : _children) {
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

Component& Node::AddAwake(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    Binder(added).Run();
    added.Wake();
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("the node \"" + name + "\" has no " + TypeName(type));
}

}  // namespace platform
