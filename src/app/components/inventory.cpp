/*
 * Registers the lobby's inventory components: its scene manager, the card, skill, hero and
 * research fragments, and their dialogs.
 */
#include "app/components/components.h"
#include "lobby/inventory/card_pull_rate_dialog.h"
#include "lobby/inventory/inven_hero_fragment.h"
#include "lobby/inventory/inven_research_fragment.h"
#include "lobby/inventory/menu_inven_scene_manager.h"
#include "lobby/inventory/research_info_dialog.h"
#include "lobby/inventory/stat_dialogs.h"

namespace app {

void AddInventoryComponents(platform::ComponentTypes& types) {
    using namespace lobby;
    types.Add<Menu_InvenSceneManager, InvenCardFragment, InvenSkillFragment, PullResult>();
    types.Add<CardPullRateDialog, StatInfoDialog>();
    types.Add<InvenHeroFragment, EquipmentSlot, HeroInfoDialog>();
    // ResearchStatInfoDialog is a type of its own, not the StatInfoDialog registered above, so
    // both need their entry.
    types.Add<InvenResearchFragment, ResearchItem, ResearchStamp, ResearchInfoDialog, ResearchStatInfoDialog>();
}

}  // namespace app
