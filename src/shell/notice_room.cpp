#include "shell/notice_room.h"

#include "platform/scene/binder.h"
#include "shell/save_notice.h"

namespace shell {

NoticeSpot* NoticeSpots::Last() {
    std::erase_if(_shown, [](const Ref<NoticeSpot>& spot) { return !spot || !spot->IsRunning(); });
    return _shown.empty() ? nullptr : _shown.back().Get();
}

void NoticeSpots::Add(NoticeSpot& spot) { _shown.emplace_back(&spot); }

void NoticeSpots::Remove(const NoticeSpot& spot) {
    std::erase_if(_shown, [&spot](const Ref<NoticeSpot>& shown) { return shown.Get() == &spot; });
}

NoticeSpot* NoticeSpot::Current() { return NoticeSpots::Instance().Last(); }

void NoticeSpot::OnEnable() { NoticeSpots::Instance().Add(*this); }

void NoticeSpot::OnDisable() { NoticeSpots::Instance().Remove(*this); }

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
