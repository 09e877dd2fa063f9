/*
 * Shows one dungeon at the level kept in the player's record, lets the player step through its
 * levels, and starts or auto-clears it. Start fills in what depends on the dungeon alone;
 * RefreshUI redraws what depends on the level and runs again after each SelectLevel. Entering
 * takes a ticket, or an ad that earns one, and both ways meet in EnterTheDungeon. There
 * IsAutoClear, which also words the button, decides between a battle and an immediate reward.
 */
#include "lobby/dungeon/dungeon_enter_dialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "lobby/dungeon/dungeon_entrance.h"
#include "model/record/user_manager.h"
#include "model/rules/draws.h"
#include "model/rules/dungeons.h"
#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/etc_manager.h"
#include "shell/items/boss_result_dialog.h"

namespace lobby {
namespace {

// The grant comes first, and the dialog is only told its outcome.
void DropBossEquipment() {
    const std::vector<int> pieces = Utils::GrantBossEquipment();
    auto& result = OpenDialog<BossResultDialog>("boss_result_dialog", DIALOG_TYPE::NOTICE);
    result.SetData(pieces);
    result.Show();
}

}  // namespace

void DungeonEnterDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(dungeonImg, dungeonName, dungeonDesc, dungeonLv, clearReward, prevBtn, nextBtn, priceBtnTitle, dungeonTicket);
    BIND(keyIcon, adIcon, enterBtn, disableBtn, dungeonSpirteList, dropRateDialog);
    BIND_HANDLERS(OnClickPrevLv, OnClickNextLv, OnClickEnter);
}

void DungeonEnterDialog::Start() {
    BaseDialog::Start();
    UserManager::Instance().RefreshResearchStat();

    // The enum's value doubles as the sprite's index, and one more than it numbers the terms:
    // value 0 takes sprite 0 and Name/dn_1.
    const int position = static_cast<int>(_dungeonType);
    dungeonImg->sprite = dungeonSpirteList.at(position);
    dungeonName->SetText(Localize(fmt::format("Name/dn_{}", position + 1)));
    dungeonDesc->SetText(Localize(fmt::format("Desc/dn_{}", position + 1)));
    ShowDungeonKeys(_dungeonType, *dungeonTicket, *keyIcon, *adIcon);

    const bool isBoss = _dungeonType == DUNGEON_TYPE::BOSS;
    clearReward->ShowInfoIcon(isBoss);
    // The odds dialog needs no level passed to it: it reads the one SelectLevel left in the
    // record.
    if (isBoss) clearReward->SetOnClickCallback([this] { OpenDialog(dropRateDialog, DIALOG_TYPE::DEFAULT); });
    RefreshUI();
}

void DungeonEnterDialog::RefreshUI() {
    const UserData& user = User();
    prevBtn->interactable = Level() > 1;
    nextBtn->interactable = Level() < MaxLevel();
    dungeonLv->SetText(
        fmt::format("{}-{}", user.GetMyDungeonTimeLine(_dungeonType) + 1, user.GetMyDungeonAge(_dungeonType) + 1));
    clearReward->SetReward(Utils::GetDungeonReward(_dungeonType, Level()));
    priceBtnTitle->SetText(Localize(IsAutoClear() ? "MainScene/dg_8" : "MainScene/dg_4"));

    // A story level below the highest can't be entered again, so the disabled button takes the
    // enter button's place.
    const bool isToldAlready = _dungeonType == DUNGEON_TYPE::STORY && Level() < MaxLevel();
    disableBtn->SetActive(isToldAlready);
    enterBtn->SetActive(!isToldAlready);
}

void DungeonEnterDialog::OnClickPrevLv() { SelectLevel(std::max(Level() - 1, 1)); }

void DungeonEnterDialog::OnClickNextLv() { SelectLevel(std::min(Level() + 1, MaxLevel())); }

// A ticket in hand is used before an ad is offered; with neither left, the player gets an alert.
void DungeonEnterDialog::OnClickEnter() {
    if (User().GetDungeonTicketCount(_dungeonType) > 0) return EnterTheDungeon();
    if (User().GetDungeonAdCount(_dungeonType) <= 0) {
        EtcManager::Instance().ShowAlertDialog(Localize("MainScene/dg_6"), true);
        return;
    }
    const std::string placement = fmt::format("던전 열쇠 - {}", EnumName(_dungeonType));
    // The answer may come after the dialog has closed, so the type is copied and the dialog is
    // held by a Ref that is tested before use.
    AdManager::Instance().ShowAd(placement, [dialog = Ref(this), type = _dungeonType](bool isEarned) {
        if (!isEarned) return;
        // The key is the player's even if the dialog has gone meanwhile.
        User().AddTicketByAd(type);
        if (dialog) dialog->EnterTheDungeon();
    });
}

void DungeonEnterDialog::EnterTheDungeon() {
    if (IsAutoClear()) {
        AutoClear();
    } else {
        EtcManager::Instance().MoveGameScene(_dungeonType);
    }
}

int DungeonEnterDialog::Level() const { return User().GetDungeonLevel(_dungeonType); }

int DungeonEnterDialog::MaxLevel() const { return User().GetDungeonMaxLevel(_dungeonType); }

void DungeonEnterDialog::SelectLevel(int level) {
    User().SetDungeonLevel(_dungeonType, level);
    RefreshUI();
}

// The highest level must be fought: with a maximum of 5, levels 1 to 4 can be auto-cleared and 5
// can't. Story never can, so past the first line anything but candy is the boss.
bool DungeonEnterDialog::IsAutoClear() const {
    if (Level() >= MaxLevel() || _dungeonType == DUNGEON_TYPE::STORY) return false;
    const bool isCandy = _dungeonType == DUNGEON_TYPE::CANDY;
    const STAT_TYPE bonus = isCandy ? STAT_TYPE::AUTO_CLEAR_CANDY : STAT_TYPE::AUTO_CLEAR_BOSS;
    // The cast drops the fraction, so 1.0 and 1.9 both count as 1, while 0.9 and 2.0 don't.
    return static_cast<int>(UserManager::Instance().GetStatMultiplier(bonus)) == 1;
}

void DungeonEnterDialog::AutoClear() {
    UserManager& manager = UserManager::Instance();
    // The reward is worked out for the selected level before ClearDungeon changes the record.
    manager.SaveReaward(Utils::GetDungeonReward(_dungeonType, Level()));
    User().ClearDungeon(_dungeonType);
    // Raised before the close, because the menu's on-close callback looks for this flag.
    if (_dungeonType == DUNGEON_TYPE::CANDY) manager.IsShowGemParticleDungeon = true;
    OnClickClose();
    if (_dungeonType == DUNGEON_TYPE::BOSS) DropBossEquipment();
}

}  // namespace lobby
