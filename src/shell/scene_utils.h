#pragma once

#include "platform/ui/image.h"
#include "shell/prelude.h"

// The helpers of Utils that need the scene tree.
namespace model::Utils {

// The first node below `parent` with the tag, depth first; null when there is none.
Node* FindChild(const Node& parent, std::string_view tag);
// Those below a tagged node are left out.
std::vector<Node*> FindAllChild(const Node& parent, std::string_view tag);
// Throws std::out_of_range for a name other than "Default", "UI", "Player" and "Enemy".
void ChangeLayersRecursively(Node& trans, const std::string& newLayerName);
// The scale that fits the image into an item cell's picture.
float GetEquipmentScale(const Image& targetIcon);

}  // namespace model::Utils
