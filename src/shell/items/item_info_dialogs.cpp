/*
 * Opens and runs the information dialogs of cards, skills and equipment. OpenInfoDialog creates
 * the dialog and passes it the row and the opener's callback; the setter stores both and draws
 * everything through RefreshUI. There the inner cell must get its row before ShowHeading, which
 * takes the copies and the state of the upgrade button from that cell. A level-up goes through the
 * base class: the derived LevelUp changes the player's record, the dialog redraws, and then the
 * opener is told.
 */
#include "shell/items/item_info_dialogs.h"

#include <fmt/core.h>

#include "model/record/user_manager.h"
#include "model/text/item_text.h"
#include "platform/core/terms.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/sound/ts_manager.h"

namespace shell {
namespace {

constexpr float BUTTON_ROW_HEIGHT = 110;

std::string EquipCaption(bool isEquipped) { return Localize(isEquipped ? "MainScene/cd_10" : "MainScene/cd_9"); }

}  // namespace

void ItemInfoDialog::Bind(Binder& binder) {
    BaseDialog::Bind(binder);
    BIND(item, upgradeBtn, dialogFrame, btnFrame, countText, progress);
    BIND_HANDLERS(OnClickUpgrade);
}

void ItemInfoDialog::ShowHeading(Text& nameText, const std::string& nameTerm, Text& rarityText, RARITY rarity) {
    nameText.SetText(Localize(nameTerm));
    rarityText.SetText(Utils::GetRarityString(rarity));
    rarityText.color = Utils::GetRarityColor(rarity);
    item->Progress().ShowCopies(*countText, *progress);
    upgradeBtn->SetEnable(item->Progress().CanLevelUp());
}

// The callback is optional; a dialog opened without one has nobody to tell.
void ItemInfoDialog::TellOpener() {
    if (_refreshCallback) _refreshCallback();
}

void ItemInfoDialog::HideButtons() {
    btnFrame->SetActive(false);
    // Closes the gap that the hidden row leaves. Each call takes off another 110, so call it once
    // per dialog.
    dialogFrame->sizeDelta.y -= BUTTON_ROW_HEIGHT;
}

void ItemInfoDialog::OnClickUpgrade() {
    // ShowHeading already disables the button, but its state dates from the last redraw; this asks
    // the records again.
    if (!item->Progress().CanLevelUp()) return;
    LevelUp();
    // Redraws after the record has changed, which also decides anew whether the button stays
    // enabled. The opener comes after, so it too reads the new level.
    RefreshUI();
    TellOpener();
    TSManager::Instance().PlaySfx("sfx_inventory_upgrade");
}

void InvenCardInfoDialog::Bind(Binder& binder) {
    ItemInfoDialog::Bind(binder);
    BIND(cardNameText, cardRarityText, optionTextList, optionBg2, optionBg3, optionIcon2, optionIcon3, disableSprite);
}

void InvenCardInfoDialog::SetCardData(RowPtr<CardData> data, Callback refreshCallback) {
    _cardData = std::move(data);
    _refreshCallback = std::move(refreshCallback);
    // Marks a stat slot that the card leaves at NONE. This depends on the row and not on the
    // level, so it is done here and not on each redraw. Nothing takes a mark away again, so a
    // dialog serves one card.
    const auto markIfUnused = [this](STAT_TYPE stat, Image& background, Node& mark) {
        if (stat != STAT_TYPE::NONE) return;
        background.sprite = disableSprite;
        mark.SetActive(true);
    };
    markIfUnused(_cardData->stat_2, *optionBg2, *optionIcon2);
    markIfUnused(_cardData->stat_3, *optionBg3, *optionIcon3);
    RefreshUI();
}

void InvenCardInfoDialog::RefreshUI() {
    // False hides the cell's own bar, as the dialog has a count and a bar of its own.
    item->SetCardData(_cardData, false);
    ShowHeading(*cardNameText, fmt::format("Name/cd_{}", _cardData->index), *cardRarityText, _cardData->rarity);
    const std::vector<std::string> lines = Utils::GetCardOptionDesc(*_cardData, true);
    // The dialog needs at least as many text fields as there are lines: at() throws
    // std::out_of_range for a line too many. With fewer lines the remaining fields keep their
    // text.
    for (size_t i = 0; i < lines.size(); ++i) optionTextList.at(i)->SetText(lines[i]);
}

void InvenCardInfoDialog::LevelUp() { User().CardLvUp(_cardData->index); }

void InvenSkillInfoDialog::Bind(Binder& binder) {
    ItemInfoDialog::Bind(binder);
    BIND(skillNameText, skillRarityText, equipBtnText, skillOptionText, statOptionText);
    BIND_HANDLERS(OnClickEquip);
}

void InvenSkillInfoDialog::SetSkillData(RowPtr<SkillData> data, Callback refreshCallback) {
    _skillData = std::move(data);
    _refreshCallback = std::move(refreshCallback);
    RefreshUI();
}

void InvenSkillInfoDialog::RefreshUI() {
    item->SetSkillData(_skillData, false);
    ShowHeading(*skillNameText, fmt::format("Name/sk_{}", _skillData->index), *skillRarityText, _skillData->rarity);
    skillOptionText->SetText(Utils::GetSkillOptionDesc(*_skillData));
    statOptionText->SetText(Utils::GetSkillStatDesc(*_skillData, true));
    equipBtnText->SetText(EquipCaption(User().IsEquipSkill(_skillData->index)));
}

// One button both equips and takes off, depending on what the record says at the click. The record
// changes first, so that the redraw and the opener both see the new state.
void InvenSkillInfoDialog::OnClickEquip() {
    const int index = _skillData->index;
    User().IsEquipSkill(index) ? User().UnEquipSkill(index) : User().EquipSkill(index);
    RefreshUI();
    TellOpener();
    // Closing comes last, so no member is used after it.
    OnClickClose();
}

void InvenSkillInfoDialog::LevelUp() { User().SkillLvUp(_skillData->index); }

void InvenEquipmentInfoDialog::Bind(Binder& binder) {
    ItemInfoDialog::Bind(binder);
    BIND(equipmentNameText, equipmentRarityText, equipBtnText, equipOptionText, statOptionText);
    BIND_HANDLERS(OnClickEquip);
}

void InvenEquipmentInfoDialog::SetEquipmentData(RowPtr<EquipmentData> data, std::function<void(bool)> refreshCallback) {
    _equipmentData = std::move(data);
    // Splits the one callback in two, with false bound for the level-up and true for the equip
    // button. The test for an empty one matters: binding it anyway would give a callback that
    // looks set and throws std::bad_function_call when called.
    _refreshCallback = refreshCallback ? std::bind_front(refreshCallback, false) : Callback();
    _equipCallback = refreshCallback ? std::bind_front(refreshCallback, true) : Callback();
    RefreshUI();
}

void InvenEquipmentInfoDialog::RefreshUI() {
    const EquipmentData& data = *_equipmentData;
    item->SetEquipmentData(_equipmentData, false);
    // The heading names the type and not the piece, so a HAT looks up "Common/hat" and all hats
    // share that name.
    ShowHeading(*equipmentNameText, "Common/" + ToLower(EnumName(data.equipment_type)), *equipmentRarityText,
                data.rarity);
    equipOptionText->SetText(Utils::GetEquipOptionDesc(data, true, true));
    statOptionText->SetText(Utils::GetEquipOptionDesc(data, false, true));
    equipBtnText->SetText(EquipCaption(User().IsEquipEquipment(data.index)));
}

// Unlike the skill dialog, changes no record itself, so without a callback the button only closes
// the dialog.
void InvenEquipmentInfoDialog::OnClickEquip() {
    if (_equipCallback) _equipCallback();
    OnClickClose();
}

void InvenEquipmentInfoDialog::LevelUp() { User().EquipmentLvUp(_equipmentData->index); }

// The row's type picks the overload. The dialog comes back already filled, so a caller can go on
// to hide its buttons for a preview.
ItemInfoDialog& OpenInfoDialog(RowPtr<CardData> data, Callback refreshCallback) {
    auto& dialog = OpenDialog<InvenCardInfoDialog>("card_info_dialog", DIALOG_TYPE::DEFAULT);
    dialog.SetCardData(std::move(data), std::move(refreshCallback));
    return dialog;
}

ItemInfoDialog& OpenInfoDialog(RowPtr<SkillData> data, Callback refreshCallback) {
    auto& dialog = OpenDialog<InvenSkillInfoDialog>("skill_info_dialog", DIALOG_TYPE::DEFAULT);
    dialog.SetSkillData(std::move(data), std::move(refreshCallback));
    return dialog;
}

ItemInfoDialog& OpenInfoDialog(RowPtr<EquipmentData> data, std::function<void(bool)> refreshCallback) {
    auto& dialog = OpenDialog<InvenEquipmentInfoDialog>("equipment_info_dialog", DIALOG_TYPE::DEFAULT);
    dialog.SetEquipmentData(std::move(data), std::move(refreshCallback));
    return dialog;
}

}  // namespace shell
