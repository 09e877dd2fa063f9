#pragma once

#include "platform/render/visual.h"

namespace platform {

// The running visuals of a tree, from back to front. It holds until the tree next changes.
class DrawList {
public:
    struct Item {
        Visual* visual;
        DrawState state;
    };

    void Collect(Node& root);
    void Draw(Painter& painter) const;

    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const size_t group : _sorted) {
            for (const Item& item : _groups[group].items) visit(item);
        }
    }

private:
    struct Group {
        SortingLayer layer;
        int order;
        float depth;
        std::vector<Item> items;
    };

    void Collect(Node& node, DrawState state, size_t group);
    size_t OpenGroup(const DrawState& state);

    // Reused from frame to frame: only those in _sorted are current.
    std::vector<Group> _groups;
    std::vector<size_t> _sorted;
    std::vector<Visual*> _visualsOfNode;
    mutable std::vector<const Item*> _order;  // of drawing, reused
};

}  // namespace platform
