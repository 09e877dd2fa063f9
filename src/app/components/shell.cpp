/*
 * Registers the components shared across the game: the start-up scene, common dialogs, widgets,
 * and the item views that more than one screen can use.
 */
#include "app/components/components.h"
#include "shell/ads/stand_ins.h"
#include "shell/dialogs/alert_dialog.h"
#include "shell/dialogs/offline_reward_dialog.h"
#include "shell/etc_manager.h"
#include "shell/items/boss_result_dialog.h"
#include "shell/items/item_info_dialogs.h"
#include "shell/items/reward_item.h"
#include "shell/items/skill_slot.h"
#include "shell/notice_room.h"
#include "shell/save_notice.h"
#include "shell/settings/cheat_dialog.h"
#include "shell/settings/setting_dialog.h"
#include "shell/startup/splash_scene.h"
#include "shell/widgets/age_icon.h"
#include "shell/widgets/anim_event.h"
#include "shell/widgets/back_btn.h"
#include "shell/widgets/boost_button.h"
#include "shell/widgets/purchase_button.h"
#include "shell/widgets/quest_banner.h"
#include "shell/widgets/switch_button.h"
#include "shell/widgets/tab.h"
#include "shell/widgets/text_fitter.h"
#include "shell/widgets/top_ui.h"
#include "shell/widgets/touch_effect.h"
#include "shell/widgets/tutorial.h"

namespace app {

void AddShellComponents(platform::ComponentTypes& types) {
    using namespace shell;
    // The Game constructor loads the splash scene right after registration, so SplashScene has to
    // be in by then. AdCard and PurchaseSheet also supply the presenters which that constructor
    // hands to the ad and purchase services.
    types.Add<SplashScene, EtcManager, SaveNotice, NoticeSpot, NoticeRoom, TouchEffect, AdCard, PurchaseSheet>();
    // BaseDialog is registered in its own right: the battle's fail dialog, for one, is handled
    // through that type alone.
    types.Add<BaseDialog, AlertDialog, ItemAlertDialog, OfflineRewardDialog, SettingDialog, CheatDialog>();
    types.Add<DefaultButton, SwitchButton, Tab, TabBtn, BackBtn, AgeIcon, AnimEvent, TextFitter, Tutorial>();
    types.Add<TopUI, QuestBanner, BoostButton, PurchaseButton>();
    types.Add<RewardItem, InvenItem, SkillSlot, BossResultDialog>();
    types.Add<InvenCardInfoDialog, InvenSkillInfoDialog, InvenEquipmentInfoDialog>();
}

}  // namespace app
