/*
 * Reads sets of clips from markup into the ClipLibrary and computes the value of a track at a
 * time. Add works down from set to clip to tracks and keys, and stores a set only once it has been
 * checked whole. The clips of a set share one list of channels, each a node and a property, and a
 * track holds just its index there. ParseValue hands out pointers into the library, so a stored
 * set must stay in place while one is in use.
 */
#include "platform/anim/clips.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/values.h"

namespace platform {
namespace {

// "time:value" or "time:value:Ease", separated by blanks.
std::vector<Key> ReadKeys(const Attribute& attribute, Ease ease) {
    // "0:0 0.5:1:Step" gives two keys, the second with an ease of its own. An ease shapes the way
    // from the previous key to its own, so that of the first key has no effect.
    std::vector<Key> keys;
    for (const std::string_view word : Words(attribute.value)) {
        const std::vector<std::string_view> fields = Split(word, ':');
        if (fields.size() < 2 || fields.size() > 3) throw ContentError(attribute.where, "a key is time:value");
        // Wrapping each field as an attribute keeps the name and place of the whole one for error
        // messages.
        const auto read = [&](std::string_view text, auto& value) {
            ReadAttribute(Attribute{attribute.name, std::string(text), attribute.where}, value);
        };
        Key key{.ease = ease};
        read(fields[0], key.time);
        read(fields[1], key.value);
        if (fields.size() == 3) read(fields[2], key.ease);
        // Strictly rising times also keep ValueAt from dividing by zero.
        if (!keys.empty() && key.time <= keys.back().time) throw ContentError(attribute.where, "keys are out of order");
        keys.push_back(key);
    }
    if (keys.empty()) throw ContentError(attribute.where, attribute.name + " has no keys");
    return keys;
}

// Each pair of node and property gets one channel for the whole set, so all its clips share one
// target and rest value in an Animator. The place is not compared; that of the first use is kept.
size_t ChannelIndex(ClipSet& set, const Channel& wanted) {
    for (size_t i = 0; i < set.channels.size(); ++i) {
        if (set.channels[i].node == wanted.node && set.channels[i].property == wanted.property) return i;
    }
    set.channels.push_back(wanted);
    return set.channels.size() - 1;
}

void ReadTracks(const Element& element, ClipSet& set, Clip& clip) {
    // Without a "node" attribute this stays empty, which Animator::Bind takes for its own node.
    std::string node;
    Ease ease = Ease::InOutSine;
    ReadAttribute(element.attributes, "node", node);
    ReadAttribute(element.attributes, "ease", ease);
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name == "node" || attribute.name == "ease") continue;
        const std::optional<Property> property = ParseEnum<Property>(attribute.name);
        if (!property) throw ContentError(attribute.where, "a clip cannot move " + attribute.name);
        // The element's ease does not reach an active track, whose keys use Step unless they name
        // another.
        clip.tracks.push_back({ChannelIndex(set, {node, *property, attribute.where}),
                               ReadKeys(attribute, *property == Property::active ? Ease::Step : ease)});
    }
}

ClipEvent ReadEvent(const Element& element, float clipLength) {
    ClipEvent event{.call = element.Require("call").value, .where = element.where};
    ReadAttribute(element.Require("at"), event.time);
    // An event exactly at the end is allowed: Animate fires events before it wraps the time or
    // goes on to the next clip.
    if (event.time > clipLength) throw ContentError(element.where, "the event lies beyond the clip's end");
    return event;
}

Clip ReadClip(const Element& element, ClipSet& set) {
    Clip clip{.name = element.Require("name").value};
    ReadAttribute(element.Require("length"), clip.length);
    // Animate divides by the length when a clip loops, so zero must not get through.
    if (clip.length <= 0) throw ContentError(element.where, "a clip needs a length");
    ReadAttribute(element.attributes, "loop", clip.loop);
    ReadAttribute(element.attributes, "next", clip.next);
    for (const Element& child : element.children) {
        if (child.name == "event") {
            clip.events.push_back(ReadEvent(child, clip.length));
        } else {
            // A child of any other name is read as tracks.
            ReadTracks(child, set, clip);
        }
    }
    // FireEvents stops at the first event that is not yet due, so they must be sorted by time. The
    // stable sort keeps document order among equal times.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// Holds the first value before the first key and the last one after the last. With keys 0:0, 1:10
// and 3:20, time 2 lies halfway from the second to the third; if the ease leaves 0.5 unchanged,
// the result is 10 + 10 * 0.5 = 15.
float Track::ValueAt(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (time >= to.time) continue;
        return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

// Of two clips with the same name, the first is found. The pointer leads into the vector, so it
// holds only while the clips are not moved or added to.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::find_if(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == name; });
    return found == clips.end() ? nullptr : &*found;
}

void ClipLibrary::Add(const Element& document) {
    for (const Element& element : document.children) {
        ClipSet set;
        for (const Element& clip : element.children) set.clips.push_back(ReadClip(clip, set));
        if (set.clips.empty()) throw ContentError(element.where, "the set has no clips");
        // Checked after all clips are read, so that `next` can name a later one.
        for (const Clip& clip : set.clips) {
            if (!clip.next.empty() && !set.Find(clip.next)) throw ContentError(element.where, "no clip " + clip.next);
        }
        const std::string& name = element.Require("name").value;
        if (!_sets.emplace(name, std::move(set)).second) throw ContentError(element.where, name + " is defined twice");
    }
}

// Finds only sets that Add has already stored, so the clips must be loaded before the markup that
// names them.
void ParseValue(std::string_view text, const ClipSet*& set) {
    const auto& sets = ClipLibrary::Instance().Sets();
    const auto found = sets.find(text);
    if (found == sets.end()) ThrowBadValue(text, "a set of clips");
    set = &found->second;
}

}  // namespace platform
