/*
 * Fills a cell with a reward and opens a preview of it on a click. SetReward remembers the reward
 * and passes its index or amount to the setter of its type. Cards, skills and equipment get a
 * rarity frame and an info icon. The click works from the remembered reward, so a cell filled only
 * through one of the single setters here does not react.
 */
#include "shell/items/reward_item.h"

#include "model/rules/rewards.h"
#include "model/text/alphabetic_notation.h"
#include "platform/core/number_format.h"
#include "shell/items/item_info_dialogs.h"
#include "shell/sp_manager.h"

namespace shell {

void RewardItem::Bind(Binder& binder) {
    BIND(bg, backIcon, icon, infoIcon, countText);
    BIND_HANDLERS(OnClick);
}

void RewardItem::SetReward(int rewardIndex) {
    // Forgets the old reward first, so that a lookup that throws does not leave it clickable.
    _data.reset();
    SetReward(*RewardData::Get(rewardIndex));
}

void RewardItem::SetReward(const RewardData& data) {
    _data = data;
    switch (data.item_type) {
        case ITEM_TYPE::COIN: return SetCoin(data.amount);
        case ITEM_TYPE::GEM: return SetGem(data.amount);
        case ITEM_TYPE::CARD: return SetCard(Utils::ItemIndexOf(data), data.amount);
        case ITEM_TYPE::SKILL: return SetSkill(Utils::ItemIndexOf(data), data.amount);
        case ITEM_TYPE::EQUIPMENT: return SetEquipment(Utils::ItemIndexOf(data), data.amount);
        case ITEM_TYPE::MILK: return SetMilk(data.amount);
        case ITEM_TYPE::OTHER: return SetOther(data.item_id, data.amount);
        // Leaves the picture as it was, though the reward is remembered.
        case ITEM_TYPE::NONE: return;
    }
}

void RewardItem::SetCoin(LargeNumber amount) {
    // The literal 0 selects the int overload, so this does not call itself. The count it writes is
    // replaced on the next line by the short form for large amounts.
    SetCoin(0);
    countText->SetText(ToAlphabet(amount));
}

void RewardItem::SetCard(int index, int amount) {
    ShowFramed(CardData::Get(index)->rarity, amount);
    icon->sprite = SpManager::Instance().GetCardIcon(index);
}

void RewardItem::SetSkill(int index, int amount) {
    ShowFramed(SkillData::Get(index)->rarity, amount);
    icon->sprite = SpManager::Instance().GetSkillIcon(index);
}

void RewardItem::SetEquipment(int index, int amount) {
    // The row gives both the frame's rarity and the picture, which may need the back image as
    // well.
    const RowPtr<EquipmentData> piece = EquipmentData::Get(index);
    ShowFramed(piece->rarity, amount);
    ShowEquipmentPicture(*piece, *icon, *backIcon);
}

// Leaves the background and the info icon alone, unlike ShowFramed.
void RewardItem::ShowPlain(const Sprite* sprite, int amount) {
    icon->sprite = sprite;
    countText->SetText(FormatGroupedOrEmpty(amount));
}

// For the three types that OnClick can open a dialog for, hence the info icon.
void RewardItem::ShowFramed(RARITY rarity, int amount) {
    bg->sprite = RarityFrame(rarity);
    countText->SetText(FormatGroupedOrEmpty(amount));
    ShowInfoIcon(true);
}

void RewardItem::OnClick() {
    if (!_data) return;
    // A callback replaces the preview, but it too needs a remembered reward.
    if (_onClickCallback) return _onClickCallback();
    switch (_data->item_type) {
        // No refresh callback is passed, as a dialog without buttons changes nothing.
        case ITEM_TYPE::CARD: return OpenInfoDialog(CardData::Get(Utils::ItemIndexOf(*_data))).HideButtons();
        case ITEM_TYPE::SKILL: return OpenInfoDialog(SkillData::Get(Utils::ItemIndexOf(*_data))).HideButtons();
        case ITEM_TYPE::EQUIPMENT: return OpenInfoDialog(EquipmentData::Get(Utils::ItemIndexOf(*_data))).HideButtons();
        default: return;
    }
}

}  // namespace shell
