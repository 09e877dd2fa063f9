#pragma once

#include "shell/dialogs/base_dialog.h"
#include "shell/items/inven_item.h"
#include "shell/widgets/default_button.h"

namespace shell {

// The body of the three information dialogs: an item with its name, rarity and copies, and the level-up.
class ItemInfoDialog : public BaseDialog {
public:
    virtual void RefreshUI() = 0;
    // For a preview: nothing can be changed.
    void HideButtons();
    void OnClickUpgrade();

protected:
    void Bind(Binder& binder) override;
    // Call it once `item` shows the item.
    void ShowHeading(Text& nameText, const std::string& nameTerm, Text& rarityText, RARITY rarity);
    virtual void LevelUp() = 0;
    void TellOpener();

    Ref<InvenItem> item;
    Callback _refreshCallback;

private:
    Ref<DefaultButton> upgradeBtn;
    Ref<Node> dialogFrame;
    Ref<Node> btnFrame;
    Ref<Text> countText;
    Ref<Image> progress;
};

class InvenCardInfoDialog : public ItemInfoDialog {
public:
    void SetCardData(RowPtr<CardData> data, Callback refreshCallback = {});
    void RefreshUI() override;

protected:
    void Bind(Binder& binder) override;
    void LevelUp() override;

private:
    Ref<Text> cardNameText;
    Ref<Text> cardRarityText;
    std::vector<Ref<Text>> optionTextList;
    Ref<Image> optionBg2;
    Ref<Image> optionBg3;
    Ref<Node> optionIcon2;
    Ref<Node> optionIcon3;
    const Sprite* disableSprite = nullptr;

    RowPtr<CardData> _cardData;
};

class InvenSkillInfoDialog : public ItemInfoDialog {
public:
    void SetSkillData(RowPtr<SkillData> data, Callback refreshCallback = {});
    void RefreshUI() override;
    void OnClickEquip();

protected:
    void Bind(Binder& binder) override;
    void LevelUp() override;

private:
    Ref<Text> skillNameText;
    Ref<Text> skillRarityText;
    Ref<Text> equipBtnText;
    Ref<Text> skillOptionText;
    Ref<Text> statOptionText;

    RowPtr<SkillData> _skillData;
};

class InvenEquipmentInfoDialog : public ItemInfoDialog {
public:
    // The callback gets false after a level-up, and true for the equip button: it is the opener that dresses the hero.
    void SetEquipmentData(RowPtr<EquipmentData> data, std::function<void(bool)> refreshCallback = {});
    void RefreshUI() override;
    void OnClickEquip();

protected:
    void Bind(Binder& binder) override;
    void LevelUp() override;

private:
    Ref<Text> equipmentNameText;
    Ref<Text> equipmentRarityText;
    Ref<Text> equipBtnText;
    Ref<Text> equipOptionText;
    Ref<Text> statOptionText;

    RowPtr<EquipmentData> _equipmentData;
    Callback _equipCallback;
};

// Each opens and fills the dialog for a row.
ItemInfoDialog& OpenInfoDialog(RowPtr<CardData> data, Callback refreshCallback = {});
ItemInfoDialog& OpenInfoDialog(RowPtr<SkillData> data, Callback refreshCallback = {});
ItemInfoDialog& OpenInfoDialog(RowPtr<EquipmentData> data, std::function<void(bool)> refreshCallback = {});

}  // namespace shell
