/*
 * Moves nodes along keyed clips. Bind resolves each channel of the set to a target and notes its
 * rest value, so _targets has the order of clips->channels and a track's channel number fits both.
 * Play starts a clip and poses it at once; Animate then advances the time, fires the events that
 * are due and poses again. Track values are relative to rest, added for position and rotation and
 * multiplied for scale and alpha, but absolute for active.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/core/log.h"

namespace platform {
namespace {

Vec2 RestOf(const Node& node, Property property) {
    switch (property) {
        case Property::x:
        case Property::y: return node.position;
        case Property::rotate: return Vec2(node.rotation);
        case Property::alpha: return Vec2(node.alpha);
        case Property::active: return Vec2(node.IsActiveSelf() ? 1.0f : 0.0f);
        default: return node.scale;
    }
}

// The value that leaves a property at rest.
float NeutralOf(Property property, Vec2 rest) {
    // Set writes active as it stands, so only the rest value itself restores it. Elsewhere 0 is
    // added or 1 multiplied.
    if (property == Property::active) return rest.x;
    return property == Property::x || property == Property::y || property == Property::rotate ? 0 : 1;
}

}  // namespace

void Animator::Bind(Binder& binder) {
    BIND(clips, speed, unscaled);
    if (!clips) throw std::invalid_argument("the Animator of \"" + GetNode().name + "\" names no clips");
    for (const Channel& channel : clips->channels) {
        Node* node = channel.node.empty() ? &GetNode() : GetNode().Find(channel.node);
        if (!node) throw ContentError(channel.where, "\"" + GetNode().name + "\" has no node \"" + channel.node + "\"");
        _targets.push_back({node, channel.property, RestOf(*node, channel.property)});
    }
    // Gives CurrentClip and the first Play a valid clip before the node is enabled.
    _clip = &clips->clips.front();
}

void Animator::OnEnable() { Play(clips->clips.front()); }

void Animator::Play(std::string_view clipName) {
    const Clip* clip = clips->Find(clipName);
    if (!clip) throw std::out_of_range(fmt::format("\"{}\" has no clip {}", GetNode().name, clipName));
    Play(*clip);
}

void Animator::Play(const Clip& clip) {
    // The new clip may not move the same channels, so those of the old one go back to rest first.
    // A restarted clip needs no reset, as Pose overwrites all its tracks.
    if (_clip != &clip) {
        for (const Track& track : _clip->tracks) {
            const Target& target = _targets[track.channel];
            Set(target, NeutralOf(target.property, target.rest));
        }
    }
    _clip = &clip;
    _time = 0;
    _nextEvent = 0;
    // Tells FireEvents of a restart even when the clip is the same.
    ++_plays;
    Pose();
}

void Animator::Animate() {
    const float step = speed * (unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime());
    if (step <= 0 || _time >= _clip->length) return;
    _time += step;
    if (!FireEvents()) return;
    if (_time >= _clip->length && _clip->loop) {
        // Keeps the overshoot, so the rhythm holds: at length 2, a time of 2.3 goes on at 0.3.
        // Events within that 0.3 fire on the next step.
        _time = std::fmod(_time, _clip->length);
        _nextEvent = 0;
    }
    // A looping clip has just been wrapped below its length, so its `next` is not followed.
    if (_time >= _clip->length && !_clip->next.empty()) return Play(_clip->next);
    Pose();
}

// False when a handler stopped the clip or started another.
bool Animator::FireEvents() {
    const unsigned plays = _plays;
    while (_nextEvent < _clip->events.size() && _clip->events[_nextEvent].time <= _time) {
        // The index moves on before the call, because a handler may call Play, which sets it to 0
        // for the new clip.
        const ClipEvent& event = _clip->events[_nextEvent++];
        RunGuarded([&] { Action(GetNode(), event.call)(); });
        if (plays != _plays || !IsRunning()) return false;
    }
    return true;
}

void Animator::Pose() {
    for (const Track& track : _clip->tracks) Set(_targets[track.channel], track.ValueAt(_time));
}

void Animator::Set(const Target& target, float value) {
    Node* node = target.node.Get();
    if (!node) return;
    switch (target.property) {
        case Property::x: node->position.x = target.rest.x + value; break;
        case Property::y: node->position.y = target.rest.y + value; break;
        case Property::rotate: node->rotation = target.rest.x + value; break;
        case Property::scale: node->scale = target.rest * value; break;
        case Property::scaleX: node->scale.x = target.rest.x * value; break;
        case Property::scaleY: node->scale.y = target.rest.y * value; break;
        case Property::alpha: node->alpha = target.rest.x * value; break;
        case Property::active: node->SetActive(value >= 0.5f); break;
    }
}

}  // namespace platform
