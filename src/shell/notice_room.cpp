#include "shell/notice_room.h"

#include "platform/scene/binder.h"
#include "shell/save_notice.h"

namespace shell {
namespace {

// In the order in which they were shown.
std::vector<Ref<NoticeSpot>>& ShownSpots() {
    static std::vector<Ref<NoticeSpot>> spots;
    return spots;
}

}  // namespace

NoticeSpot* NoticeSpot::Current() {
    std::erase_if(ShownSpots(), [](const Ref<NoticeSpot>& spot) { return !spot || !spot->IsRunning(); });
    return ShownSpots().empty() ? nullptr : ShownSpots().back().Get();
}

void NoticeSpot::OnEnable() { ShownSpots().emplace_back(this); }

void NoticeSpot::OnDisable() {
    std::erase_if(ShownSpots(), [this](const Ref<NoticeSpot>& spot) { return spot.Get() == this; });
}

void NoticeRoom::Bind(Binder& binder) { BIND(top, bottom); }

void NoticeRoom::Update() {
    const bool isShown = SaveNotice::HasInstance() && SaveNotice::Instance().IsNoticeShown();
    if (isShown != _isMade) MakeRoom(isShown);
}

void NoticeRoom::MakeRoom(bool isMade) {
    Node& node = GetNode();
    _isMade = isMade;
    if (!isMade) {
        node.position = _position;
        node.scale = _scale;
        node.sizeDelta = _sizeDelta;
        return;
    }
    _position = node.position;
    _scale = node.scale;
    _sizeDelta = node.sizeDelta;
    const float room = top + bottom;
    const float height = node.Size().y * node.scale.y;
    if (height <= room) throw std::logic_error("a node too short to make room for the save notice: " + node.name);
    // The edges move in, and the pivot keeps its share of the way between them.
    node.position.y += bottom - node.pivot.y * room;
    if (node.anchorMin.y != node.anchorMax.y) {
        node.sizeDelta.y -= room / node.scale.y;
    } else {
        node.scale *= (height - room) / height;
    }
}

}  // namespace shell
