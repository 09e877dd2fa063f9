#pragma once

#include "platform/scene/node.h"

namespace play {

// NAME is a node's name or a button's handler, as "OnClickCard" or "OnClickCard(0)". Gives the topmost shown match, or
// with "#2" after it the second in tree order; null when there is none.
platform::Node* FindShown(std::string_view name);

// In canvas units.
platform::Vec2 CenterOf(const platform::Node& node);

// The text of the node, or of the first shown node below it that has one, without markup.
std::optional<std::string> TextOf(platform::Node& node);

// The shown nodes with their names, handlers and texts, one to a line.
std::string DescribeTree();

}  // namespace play
