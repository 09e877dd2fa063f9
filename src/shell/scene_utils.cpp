/*
 * Searches below a node by tag, moves a whole subtree to a layer, and works out a picture's scale;
 * the tag searches never test the starting node itself.
 */
#include "shell/scene_utils.h"

#include <algorithm>
#include <map>

#include "model/constants.h"

namespace model::Utils {

Node* FindChild(const Node& parent, std::string_view tag) {
    for (const auto& child : parent.Children()) {
        if (child->tag == tag) return child.get();
        if (Node* found = FindChild(*child, tag)) return found;
    }
    return nullptr;
}

std::vector<Node*> FindAllChild(const Node& parent, std::string_view tag) {
    std::vector<Node*> all;
    for (const auto& child : parent.Children()) {
        const std::vector<Node*> found = child->tag == tag ? std::vector{child.get()} : FindAllChild(*child, tag);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

void ChangeLayersRecursively(Node& trans, const std::string& newLayerName) {
    static const std::map<std::string, int> LAYERS{
        {"Default", 0}, {"UI", 5}, {"Player", Const::PLAYER_LAYER}, {"Enemy", Const::ENEMY_LAYER}};
    // The name is looked up once, before the walk begins, so an unknown name throws with no layer
    // changed.
    trans.Walk([layer = LAYERS.at(newLayerName)](Node& node) { node.layer = layer; });
}

float GetEquipmentScale(const Image& targetIcon) {
    constexpr float BOX = 86;
    const Vec2 size = targetIcon.GetNode().Size();
    // The longer side decides: a 172 by 100 image gives 86 / 172 = 0.5 and is drawn 86 by 50.
    return BOX / std::max(size.x, size.y);
}

}  // namespace model::Utils
