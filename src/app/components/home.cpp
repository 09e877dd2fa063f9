/*
 * Registers the components of the lobby's home and upgrade screens, the red dot checkers and the
 * time line dialog included.
 */
#include "app/components/components.h"
#include "lobby/home/lobby_menu_btn.h"
#include "lobby/home/main_scene_manager.h"
#include "lobby/home/red_dot_checkers.h"
#include "lobby/home/time_line_move_done_dialog.h"
#include "lobby/upgrade/age_line_scene_manager.h"
#include "lobby/upgrade/menu_upgrade_scene_manager.h"
#include "lobby/upgrade/move_time_line_scene_manager.h"

namespace app {

void AddHomeComponents(platform::ComponentTypes& types) {
    using namespace lobby;
    // Types go in as template arguments, so a renamed or removed one fails here at compile time.
    types.Add<MainSceneManager, LobbyMenuBtn, TimeLineMoveDoneDialog>();
    types.Add<Menu_Inventory_Chcker, Menu_Store_Checker, Menu_Upgrade_Chcker, RouletteChecker>();
    types.Add<Menu_UpgradeSceneManager, UnitUnLockCard, MoveTimeLineSceneManager, AgeLineSceneManager>();
}

}  // namespace app
