#pragma once

#include <map>

#include "platform/anim/ease.h"
#include "platform/assets/markup.h"
#include "platform/core/singleton.h"

namespace platform {

// Positions and the rotation are added to the node's resting pose, scales and alpha multiply it; a node is active
// while `active` is at least one half.
BOOST_DEFINE_ENUM_CLASS(Property, x, y, rotate, scale, scaleX, scaleY, alpha, active)

// One property of one node, which any clip of a set may move.
struct Channel {
    // Empty for the animator's own node.
    std::string node;
    Property property;
    std::string where;
};

struct Key {
    float time = 0;
    float value = 0;
    // Of the way to this key.
    Ease ease = Ease::InOutSine;
};

struct Track {
    size_t channel;
    std::vector<Key> keys;

    float ValueAt(float time) const;
};

struct ClipEvent {
    float time;
    std::string call;
    std::string where;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    // The clip that follows one that does not loop; without one, the last pose holds.
    std::string next;
    std::vector<Track> tracks;
    // In the order of their times.
    std::vector<ClipEvent> events;
};

// The states of one animator.
struct ClipSet {
    std::vector<Clip> clips;
    std::vector<Channel> channels;

    const Clip* Find(std::string_view name) const;
};

class ClipLibrary : public Singleton<ClipLibrary> {
public:
    // Takes an <animations> document. Throws ContentError.
    void Add(const Element& document);
    const std::map<std::string, ClipSet, std::less<>>& Sets() const { return _sets; }

private:
    std::map<std::string, ClipSet, std::less<>> _sets;
};

void ParseValue(std::string_view text, const ClipSet*& set);

}  // namespace platform
