/*
 * Drives the two cat upgrade rows with one class, whose differences sit in two constant
 * descriptions holding price index, needed unit, texts and pointers to the level's getter and
 * setter. Refresh reads the level through them and picks one of four looks: locked, maxed, for an
 * ad or for coins.
 */
#include "lobby/upgrade/cat_upgrade_row.h"

#include "platform/core/terms.h"
#include "shell/ads/ad_manager.h"

namespace lobby {

// The member pointers let shared code read and write this level without knowing which one it is.
const CatUpgradeKind CAT_HP_UPGRADE{
    .priceIndex = 0,
    .neededUnit = 1,
    .getLevel = &UserData::GetHpLevel,
    .setLevel = &UserData::SetHpLevel,
    .quest = QUEST_TYPE::UPGRADE_HP,
    .valueTerm = "MainScene/ug_25",
    .adLabel = "생명력 업그레이드",
    .event = "upgrade_hp",
};

const CatUpgradeKind CAT_ATK_UPGRADE{
    .priceIndex = 1,
    .neededUnit = 2,
    .getLevel = &UserData::GetAtkLevel,
    .setLevel = &UserData::SetAtkLevel,
    .quest = QUEST_TYPE::UPGRADE_ATK,
    .valueTerm = "MainScene/ug_27",
    .adLabel = "공격력 업그레이드",
    .event = "upgrade_atk",
};

LargeNumber CatUpgradeKind::Price() const {
    return Utils::GetCatUpgradePrice(priceIndex, User().GetTimeLine(), User().GetMyAge(), Level());
}

void CatUpgradeRow::Bind(Binder& binder, const std::string& prefix) {
    // The names are joined at run time because two rows bind through the same code: "normalCat"
    // looks for "normalCatLock".
    binder.Field(prefix + "Lock", _lock);
    binder.Field(prefix + "Text", _text);
    binder.Field(prefix + "UpgradeText", _upgradeText);
    binder.Field(prefix + "UpgradeIcon", _upgradeIcon);
    binder.Field(prefix + "UpgradeBtn", _upgradeBtn);
}

void CatUpgradeRow::Refresh(const Sprite* coinIcon, const Sprite* adIcon) {
    const bool isLocked = !UserManager::Instance().IsUnLockUnit(_kind.neededUnit);
    _lock->SetActive(isLocked);
    // A locked row leaves its texts, button and ad flag as they were.
    if (isLocked) return;

    _text->SetText(Localize(_kind.valueTerm, {{"value", std::to_string(_kind.Level() * 10)}}));
    // Only level 1 qualifies, and only if an ad is loaded at this moment; one that loads later is
    // offered at the next refresh.
    _isAdAvailable = _kind.Level() == 1 && AdManager::Instance().IsAdLoaded();
    // Tested before the ad, so a maxed row is never offered one. The icon keeps its last picture.
    if (_kind.IsMaxed()) {
        _upgradeText->SetText("MAX");
        _upgradeBtn->SetEnable(false);
    } else if (_isAdAvailable) {
        _upgradeIcon->sprite = adIcon;
        _upgradeText->SetText("AD");
        _upgradeBtn->SetEnable(true);
    } else {
        _upgradeIcon->sprite = coinIcon;
        ShowPrice(_kind.Price(), *_upgradeText, *_upgradeBtn);
    }
}

}  // namespace lobby
