/*
 * Dims and locks a menu button until the player's index reaches its opening level, then lets it
 * load its scene.
 */
#include "lobby/home/lobby_menu_btn.h"

#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "platform/scene/stage.h"
#include "shell/etc_manager.h"
#include "shell/scene_stack.h"

namespace lobby {
namespace {

// In step with Const::MENU_OPEN_LVS: the same index picks a button's opening level and its scene,
// so reorder both together.
constexpr std::array MENU_SCENES{DUNGEON_SCENE, UPGRADE_SCENE, INVEN_SCENE, STORE_SCENE};

}  // namespace

void LobbyMenuBtn::Bind(Binder& binder) {
    BIND(index, icon, unlockIcon);
    BIND_HANDLERS(OnClickMenu);
}

void LobbyMenuBtn::Start() {
    const bool isLocked = UserManager::Instance().GetMyIndex() < GetCheckIndex();
    icon->color = WHITE.WithAlpha(isLocked ? 0.2f : 1);
    unlockIcon->SetActive(isLocked);
}

int LobbyMenuBtn::GetCheckIndex() const { return Const::MENU_OPEN_LVS.at(index); }

void LobbyMenuBtn::OnClickMenu() {
    // The lock icon is itself the lock state, so hiding it elsewhere would open the menu.
    if (unlockIcon->IsActiveSelf()) {
        EtcManager::Instance().ShowAlertDialog(Utils::GetUnLockDesc(GetCheckIndex()), true);
    } else {
        LoadScene(MENU_SCENES.at(index));
    }
}

}  // namespace lobby
