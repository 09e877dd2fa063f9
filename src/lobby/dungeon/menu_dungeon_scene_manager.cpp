/*
 * Opens the enter dialog for the door the player taps, and flies the gems of an auto-cleared candy
 * level once that dialog has closed. The dialog leaves word in a flag on UserManager, which
 * CheckGemParticle looks at both on start and after each close.
 */
#include "lobby/dungeon/menu_dungeon_scene_manager.h"

#include "lobby/dungeon/dungeon_enter_dialog.h"
#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/sound/ts_manager.h"

namespace lobby {

void Menu_DungeonSceneManager::Bind(Binder& binder) {
    BaseManager::Bind(binder);
    BIND(dungeonEntranceList, gemParticle, gemParticleTarget, dungeonEnterDialogPrefab);
    BIND_HANDLERS(OnClickDungeonEnterance, AddGem, FinishParticle);
}

void Menu_DungeonSceneManager::Start() {
    TSManager::Instance().PlayBgm("bgm_lobby");
    CheckGemParticle();
}

Task<> Menu_DungeonSceneManager::CheckGemParticle() {
    co_await Frames(4);
    // Reading the flag also clears it, so one clear is celebrated once, however many checks
    // follow.
    if (std::exchange(UserManager::Instance().IsShowGemParticleDungeon, false)) {
        _gemFlight.Launch(*gemParticle, *gemParticleTarget);
    }
}

void Menu_DungeonSceneManager::OnClickDungeonEnterance(int index) {
    TSManager::Instance().PlaySfx("sfx_tap");
    const DungeonEntrance& door = *dungeonEntranceList.at(index);
    if (!door.IsUnLock()) {
        EtcManager::Instance().ShowAlertDialog(Utils::GetUnLockDesc(door.GetCheckIndex()), true);
        return;
    }
    auto& dialog = OpenDialog<DungeonEnterDialog>(dungeonEnterDialogPrefab, DIALOG_TYPE::NOTICE, GetNode().Parent());
    // Must come right after opening, since the dialog's Start picks its texts, picture and keys by
    // this type.
    dialog.SetDungeon(index);
    // The callback is tied to this manager, which may go before the dialog does.
    dialog.SetOnClose(WhileAlive(this, [this] { CheckGemParticle(); }));
}

}  // namespace lobby
