/*
 * Runs the upgrade rows of the menu, from the finger on a button to the coins spent and the texts
 * redrawn. A press stores its row in _upgradeType, and BuyHeldRow passes it to the purchase of
 * that row; the CPS and base HP rows go on buying while the press lasts. A cat row may offer an ad
 * in place of its price. Each purchase, paid or earned, changes the record before it calls
 * ShowPurchase.
 */
#include "lobby/progress.h"
#include "lobby/upgrade/menu_upgrade_scene_manager.h"
#include "model/record/events.h"
#include "model/rules/scaling.h"
#include "model/rules/summon_costs.h"
#include "model/text/alphabetic_notation.h"
#include "platform/core/number_format.h"
#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"
#include "shell/etc_manager.h"
#include "shell/sound/ts_manager.h"

namespace lobby {
namespace {

// The price follows the current level, so a purchase must read it before it raises the level.
LargeNumber CpsPrice() { return Utils::GetCostUpgradePrice(User().GetCostLevel()); }

LargeNumber BaseHpPrice() { return Utils::GetBaseUpgradePrice(User().GetBaseLevel(), User().GetMyAge()); }

}  // namespace

void Menu_UpgradeSceneManager::RefreshUpgrade() {
    RefreshCps();
    RefreshBaseHp();
    RefreshNormalCat();
    RefreshEliteCat();
}

void Menu_UpgradeSceneManager::RefreshCps() {
    const float costPerSec = Utils::GetCostPerSec(User().GetCostLevel());
    costPerSecText->SetText(Localize("MainScene/ug_5", {{"value", FormatTrimmed(AsWritten(costPerSec), 2)}}));
    ShowPrice(CpsPrice(), *costPerSecUpgradeText, *costPerSecUpgradeBtn);
}

void Menu_UpgradeSceneManager::RefreshBaseHp() {
    myBaseHpText->SetText(ToAlphabet(Utils::GetMyBaseHp(User().GetBaseLevel(), User().GetMyAge())));
    ShowPrice(BaseHpPrice(), *myBaseHpUpgradeText, *myBaseHpUpgradeBtn);
}

Task<> Menu_UpgradeSceneManager::OnPointerDown(int type) {
    _press.Restart();
    const LifeToken press = _press.Token();
    _upgradeType = static_cast<UPGRADE_TYPE>(type);
    BuyHeldRow();
    // Cat rows buy once for each press. The other two buy at once, again after 250 ms and then
    // every 100 ms, so a hold of 500 ms buys at about 0, 250, 350 and 450 ms.
    if (_upgradeType != UPGRADE_TYPE::CPS && _upgradeType != UPGRADE_TYPE::BASE_HP) co_return;
    co_await Delay(250ms);
    if (press.IsAlive()) CheckBtnPressed();
}

void Menu_UpgradeSceneManager::OnPointerUp() {
    // This ends the token that the delay and the loop of the last press hold, so neither buys
    // after the release.
    _press.Restart();
    _upgradeType = UPGRADE_TYPE::NONE;
}

Task<> Menu_UpgradeSceneManager::CheckBtnPressed() {
    const LifeToken press = _press.Token();
    while (press.IsAlive()) {
        BuyHeldRow();
        co_await Delay(100ms);
    }
}

void Menu_UpgradeSceneManager::BuyHeldRow() {
    switch (_upgradeType) {
        case UPGRADE_TYPE::CPS: return CpsUpgrade();
        case UPGRADE_TYPE::BASE_HP: return BaseHpUpgrade();
        case UPGRADE_TYPE::NORMAL_CAT: return NormalCatUpgrade();
        case UPGRADE_TYPE::ELITE_CAT: return EliteCatUpgrade();
        case UPGRADE_TYPE::NONE: return;
    }
}

void Menu_UpgradeSceneManager::CpsUpgrade() {
    if (const LargeNumber price = CpsPrice(); CanAfford(price)) {
        UserData& user = User();
        const int level = user.GetCostLevel() + 1;
        user.GetQuest().CheckCount(QUEST_TYPE::UPGRADE_CPS);
        user.AddCoin(-price);
        user.SetCostLevel(level);
        ShowPurchase();
        Utils::SendEventWithFirst("upgrade_cps", {"lv", std::to_string(level)});
    }
    // The tutorial goes away on a press of this row even when the coins are too few.
    tutorial->SetActive(false);
}

void Menu_UpgradeSceneManager::BaseHpUpgrade() {
    const LargeNumber price = BaseHpPrice();
    if (!CanAfford(price)) return;
    User().AddCoin(-price);
    User().SetBaseLevel(User().GetBaseLevel() + 1);
    ShowPurchase();
}

void Menu_UpgradeSceneManager::CatUpgrade(const CatUpgradeRow& row) {
    const CatUpgradeKind& kind = row.Kind();
    if (kind.IsMaxed()) return;
    // The ad is tried before the coins are, so a player who cannot pay may still get the level.
    if (row.IsAdAvailable()) return OfferCatLevelForAd(row);
    const LargeNumber price = kind.Price();
    if (!CanAfford(price)) return;
    User().AddCoin(-price);
    GrantCatLevel(kind, kind.Level() + 1);
}

void Menu_UpgradeSceneManager::OfferCatLevelForAd(const CatUpgradeRow& row) {
    _upgradeType = UPGRADE_TYPE::NONE;
    const CatUpgradeKind& kind = row.Kind();
    // The level is fixed when the ad is offered, so the callback sets that level and does not add
    // to a later one. It holds a copy of the kind, not a reference into the row.
    const auto onAdEnded = WhileAlive(this, [this, kind, level = kind.Level() + 1](bool isRewardEarned) {
        if (isRewardEarned) GrantCatLevel(kind, level);
    });
    EtcManager::Instance().ShowAlertDialog(
        Localize("MainScene/ug_30", {{"count", ToAlphabet(kind.Price())}}), false,
        [kind, onAdEnded] { AdManager::Instance().ShowAd(kind.adLabel, onAdEnded); });
}

void Menu_UpgradeSceneManager::GrantCatLevel(const CatUpgradeKind& kind, int level) {
    User().GetQuest().CheckCount(kind.quest);
    (User().*kind.setLevel)(level);
    ShowPurchase();
    Utils::SendEventWithFirst(kind.event, {"lv", std::to_string(level)});
}

void Menu_UpgradeSceneManager::ShowPurchase() {
    // Spent coins change what is affordable elsewhere, so every row and unlock card is redrawn,
    // not just the one bought.
    RefreshUpgrade();
    for (const auto& card : unitUnLockCardList) card->RefreshUI();
    TSManager::Instance().PlayOneTime("sfx_upgrade");
}

}  // namespace lobby
