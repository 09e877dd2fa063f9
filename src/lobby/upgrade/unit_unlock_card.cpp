/*
 * Shows one unit as either a price button or a check mark, and sells it for coins. A click charges
 * the price and unlocks the unit in the record first, then redraws from the record, plays the
 * effects and tells the owner through _refreshAction.
 */
#include "lobby/upgrade/unit_unlock_card.h"

#include "lobby/upgrade/price_tag.h"
#include "model/record/events.h"
#include "shell/sound/ts_manager.h"

namespace lobby {

void UnitUnLockCard::Bind(Binder& binder) {
    BIND(index, unitName, unitUnLockBtn, unitUnLockCheck, unitUpgradeCostText);
    BIND_HANDLERS(OnClickUnitUnlock);
}

LargeNumber UnitUnLockCard::Price() const {
    return Utils::GetUnitUnlockCost(index, User().GetTimeLine(), User().GetMyAge());
}

void UnitUnLockCard::RefreshUI() {
    const bool isUnlocked = UserManager::Instance().IsUnLockUnit(index);
    unitUnLockBtn->SetShown(!isUnlocked);
    unitUnLockCheck->SetActive(isUnlocked);
    if (!isUnlocked) ShowPrice(Price(), *unitUpgradeCostText, *unitUnLockBtn);
}

void UnitUnLockCard::OnClickUnitUnlock() {
    // One reading serves both the check and the charge, so the sum tested is the sum taken.
    const LargeNumber price = Price();
    if (!CanAfford(price)) return;
    UserData& user = User();
    user.GetQuest().CheckCount(index == 1 ? QUEST_TYPE::UNLOCK_UNIT_1 : QUEST_TYPE::UNLOCK_UNIT_2);
    user.AddCoin(-price);
    user.UnlockUnit(index);

    // This turns the check mark on, which ShowCheckAnim then scales.
    RefreshUI();
    ShowCheckAnim();
    if (_refreshAction) _refreshAction(index);
    TSManager::Instance().PlaySfx("sfx_cat");
    Utils::SendEventWithFirst("unlock_unit", {"unit_type", std::string(index == 1 ? "엘리트냥" : "보스냥")});
}

Task<> UnitUnLockCard::ShowCheckAnim() {
    co_await NextFrame();
    TweenPunchScale(*unitUnLockCheck, {0.25f, 0.25f}, 650ms, 2, 1).SetFrom().SetEase(Ease::OutBack);
}

}  // namespace lobby
