/*
 * Finds nodes in the live scene tree by the names that scripts use, and reads their places and
 * texts. Both the search and the printed tree rest on one walk, parents first, so the order of the
 * lines in the print is the order that "#2" counts in.
 */
#include "play/nodes.h"

#include <fmt/core.h>

#include "platform/render/camera.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace play {
namespace {

using namespace platform;

template <class Visit>
void WalkShown(Node& node, const Visit& visit, int depth = 0) {
    // An inactive node hides all that is below it, so the walk stops here.
    if (!node.IsActiveSelf()) return;
    visit(node, depth);
    for (const auto& child : node.Children()) WalkShown(*child, visit, depth + 1);
}

bool Matches(const Node& node, std::string_view name) {
    if (node.name == name) return true;
    const Button* button = node.Find<Button>();
    if (!button) return false;
    const Action& action = button->MainAction();
    // A handler matches with or without its arguments. The test of the prefix comes first, so the
    // full description is built only for a likely match.
    return action.HandlerName() == name || (name.starts_with(action.HandlerName()) && action.Describe() == name);
}

std::pair<SortingLayer, int> HeightOf(const Node& node) {
    // A node under no canvas ranks as order 0 of the default layer.
    const Canvas* canvas = node.FindAbove<Canvas>();
    return canvas ? std::pair(canvas->sortingLayer, canvas->order) : std::pair(SortingLayer::Default, 0);
}

}  // namespace

Node* FindShown(std::string_view name) {
    const size_t hash = name.find('#');
    std::vector<Node*> matches;
    WalkShown(Stage::Instance().Root(), [&](Node& node, int) {
        if (Matches(node, name.substr(0, hash))) matches.push_back(&node);
    });
    if (hash != std::string_view::npos) {
        int place = 0;
        ParseValue(name.substr(hash + 1), place);
        // Places count from 1: "#2" gives matches[1], and 0 or a place beyond the last gives null.
        return place >= 1 && place <= std::ssize(matches) ? matches[place - 1] : nullptr;
    }
    Node* topmost = nullptr;
    for (Node* match : matches) {
        // With >= the later of two equally high matches wins, the one further on in tree order.
        if (!topmost || HeightOf(*match) >= HeightOf(*topmost)) topmost = match;
    }
    return topmost;
}

Vec2 CenterOf(const Node& node) {
    return node.WorldTransform() * node.LocalRect().Center() * CANVAS_UNITS_PER_WORLD_UNIT;
}

std::optional<std::string> TextOf(Node& node) {
    for (const Text* text : node.FindAllBelow<Text>()) {
        if (text->IsRunning()) return StripMarkup(text->GetText());
    }
    return std::nullopt;
}

std::string DescribeTree() {
    std::string lines;
    WalkShown(Stage::Instance().Root(), [&](Node& node, int depth) {
        std::string line = node.name;
        if (const Button* button = node.Find<Button>()) {
            line += fmt::format(" -> {}{}", button->MainAction().Describe(), button->interactable ? "" : " (disabled)");
        }
        if (node.Find<Text>()) line += fmt::format(" \"{}\"", Replace(TextOf(node).value_or(""), "\n", "\\n"));
        // An empty string padded to twice the depth makes the indent, six spaces at depth 3. A
        // node without name, button or text gets no line, but its children keep their deeper
        // indent.
        if (!line.empty()) lines += fmt::format("{:{}}{}\n", "", 2 * depth, Trim(line));
    });
    return lines;
}

}  // namespace play
