#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/singleton.h"
#include "platform/scene/component.h"
#include "shell/prelude.h"

namespace shell {

class NoticeSpot;

// The NoticeSpots that are shown, in the order in which they were shown. Owned by the app, which must keep it until
// its scenes are gone.
class NoticeSpots : public Singleton<NoticeSpots> {
public:
    // The one shown last that still runs; null when none does.
    NoticeSpot* Last();
    void Add(NoticeSpot& spot);
    void Remove(const NoticeSpot& spot);

private:
    std::vector<Ref<NoticeSpot>> _shown;
};

// Where a scene puts the save notice: over the middle of this node, which is as large as the notice. The spot that was
// shown last is taken; with none shown, the notice keeps its own place, just below the top bar.
class NoticeSpot : public Component {
public:
    // Null when no spot is shown.
    static NoticeSpot* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Makes room for the save notice while it shows, so that the notice covers nothing that the player reads or presses:
// the top edge of this node comes down by `top` and its bottom edge up by `bottom`. A node that its anchors stretch
// upright gets shorter; any other scales down about its pivot's place between the edges, so it needs a size. Nothing
// else may move, scale or size this node.
class NoticeRoom : public Component {
public:
    float top = 0;
    float bottom = 0;

protected:
    void Bind(Binder& binder) override;
    void Update() override;

private:
    void MakeRoom(bool isMade);

    bool _isMade = false;
    Vec2 _position{};
    Vec2 _scale{1};
    Vec2 _sizeDelta{};
};

}  // namespace shell
