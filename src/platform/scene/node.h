#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace platform {

// An object of the scene tree, owned by its parent. In the world its units are world units; below a Canvas they are
// canvas units, and it is a rectangle as well.
class Node : public Referable {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    // Where the pivot is, from the anchor.
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    // Multiplies the opacity of all that it and its children draw.
    float alpha = 1;
    // Moves only its picture, in its parent's units: for smoothing between physics steps.
    Vec2 drawOffset{};

    // Anchors are shares of the parent's rectangle; apart, they stretch this one. The pivot is a share of its own.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors span.
    Vec2 sizeDelta{};

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    Rect LocalRect() const;
    // Where the pivot is, from the parent's pivot.
    Vec2 LocalPosition() const;
    Affine LocalTransform() const { return Affine::From(LocalPosition(), rotation, scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 point);

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return _isActiveSelf; }
    // It and every node above it are active.
    bool IsActive() const { return _isActive; }
    // At the end of this frame; asking twice is harmless.
    void Destroy();

    Node* Parent() const { return _parent; }
    bool IsAtOrBelow(const Node& ancestor) const;
    // Keeps its local position; it becomes the last child.
    void SetParent(Node& parent);
    Node& AddChild(std::string childName = {});
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    // The first of that name among it and all below it, or null.
    Node* Find(std::string_view wanted);

    // Visits it and all below it, active or not, depth first.
    template <class Visit>
    void Walk(const Visit& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T& Add() {
        return static_cast<T&>(AddAwake(std::make_unique<T>()));
    }
    // Null when it has none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // Throws std::logic_error when it has none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    // On it or the nearest node above it, or null.
    template <class T>
    T* FindAbove() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindAbove<T>();
    }
    // On it and all below it, active or not, depth first.
    template <class T>
    std::vector<T*> FindAllBelow() {
        std::vector<T*> all;
        Walk([&](Node& node) {
            if (T* found = node.Find<T>()) all.push_back(found);
        });
        return all;
    }

private:
    friend class Builder;
    friend class Stage;

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAwake(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void SyncActive();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _isActiveSelf = true;
    bool _isActive = true;
};

}  // namespace platform
