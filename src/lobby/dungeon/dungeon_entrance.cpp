/*
 * Draws a door of the dungeon menu as locked or open and, while it is open, keeps its ticket count
 * current. ShowDungeonKeys is a free function because the enter dialog shows the same count.
 */
#include "lobby/dungeon/dungeon_entrance.h"

#include <fmt/core.h>

#include "model/record/user_manager.h"

namespace lobby {

void ShowDungeonKeys(DUNGEON_TYPE type, Text& count, Node& keyIcon, Node& adIcon) {
    const int tickets = User().GetDungeonTicketCount(type);
    const bool hasTicket = tickets > 0;
    keyIcon.SetActive(hasTicket);
    adIcon.SetActive(!hasTicket);
    const int left = hasTicket ? tickets : User().GetDungeonAdCount(type);
    // Tickets and ad exchanges share one ceiling: with no ticket and one exchange left, it reads 1
    // over that ceiling, beside the ad icon.
    count.SetText(fmt::format("{}/{}", left, Const::DUNGEON_MAX_TICKET_COUNT));
}

void DungeonEntrance::Bind(Binder& binder) {
    BIND(index, bg, lockObj, title, leftKey, keyFrame, grayScaleMaterial, keyIcon, adIcon);
}

void DungeonEntrance::Start() {
    // Settled once, here; a later rise of the player's index doesn't open the door until the scene
    // starts again.
    _isUnLock = UserManager::Instance().GetMyIndex() >= GetCheckIndex();
    lockObj->SetActive(!_isUnLock);
    keyFrame->SetActive(_isUnLock);
    title->SetActive(_isUnLock);
    if (_isUnLock) {
        CheckKeyCount();
    } else {
        bg->material = grayScaleMaterial;
    }
}

int DungeonEntrance::GetCheckIndex() const { return Const::DUNGEON_OPEN_LVS.at(index); }

DUNGEON_TYPE DungeonEntrance::GetDungeonType() const {
    // The order must match the scene's indices: 0 is candy, 1 the boss, 2 the story.
    return std::array{DUNGEON_TYPE::CANDY, DUNGEON_TYPE::BOSS, DUNGEON_TYPE::STORY}.at(index);
}

Task<> DungeonEntrance::CheckKeyCount() {
    for (;;) {
        ShowDungeonKeys(GetDungeonType(), *leftKey, *keyIcon, *adIcon);
        co_await Delay(500ms);
    }
}

}  // namespace lobby
