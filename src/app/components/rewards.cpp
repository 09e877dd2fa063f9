/*
 * Registers the lobby's dungeon, store and roulette components together, under one function,
 * although their headers come from three separate folders.
 */
#include "app/components/components.h"
#include "lobby/dungeon/boss_drop_rate_dialog.h"
#include "lobby/dungeon/dungeon_enter_dialog.h"
#include "lobby/dungeon/menu_dungeon_scene_manager.h"
#include "lobby/roulette/roulette_dialog.h"
#include "lobby/store/menu_store_scene.h"

namespace app {

void AddRewardComponents(platform::ComponentTypes& types) {
    using namespace lobby;
    types.Add<Menu_DungeonSceneManager, DungeonEntrance, DungeonEnterDialog, BossDropRateDialog>();
    types.Add<Menu_StoreScene, Package_Normal, Package_Gem>();
    types.Add<RouletteDialog, Roulette, RoulettePiece>();
}

}  // namespace app
