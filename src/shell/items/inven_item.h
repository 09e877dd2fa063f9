/*
 * Declares the cell that inventory grids and dialogs fill with one row of any of three types. A
 * data setter must come first, since the refreshes, the equip checks and the reveal all work from
 * the type, index and rarity that it stores.
 */
#pragma once

#include "platform/ui/button.h"
#include "shell/items/item_look.h"

namespace shell {

enum class INVEN_TYPE { CARD, SKILL, EQUIPMENT };

// The cell of one card, skill or piece of equipment.
class InvenItem : public Component {
public:
    void SetCardData(RowPtr<CardData> data, bool showProgress);
    void SetSkillData(RowPtr<SkillData> data, bool showProgress);
    void SetEquipmentData(RowPtr<EquipmentData> data, bool showProgress);
    // The three refreshes do the same: each reads level and copies again for whatever type the
    // cell holds.
    void RefreshCardUI() { Refresh(); }
    void RefreshSkillUI() { Refresh(); }
    void RefreshEquipmentUI() { Refresh(); }
    // Shows the given numbers without storing them, so the next refresh puts the player's own
    // back.
    void SetUI(int level, int count);

    // Shows the cell with a flourish, and calls back when the next one may start; never, if it is destroyed first.
    Task<> ShowPull(std::function<void()> callback = {});
    void ShowNewIcon(bool isShown) { newIcon->SetActive(isShown); }
    void ShowEquipmentTypeIcon(const Sprite* sprite);
    void CheckSkillEquip();
    void CheckEquipmentEquip();

    void SetOnClickCard(std::function<void(InvenItem&)> action);
    void OnClickCard();

    INVEN_TYPE GetInvenType() const { return _invenType; }
    // Check GetInvenType first: only the row of that type is the one shown. A cell used again for
    // another type still holds its earlier row.
    const RowPtr<CardData>& GetCardData() const { return _cardData; }
    const RowPtr<SkillData>& GetSkillData() const { return _skillData; }
    const RowPtr<EquipmentData>& GetEquipmentData() const { return _equipmentData; }
    // Of the row that it shows.
    std::optional<int> Index() const override { return _index; }
    ItemProgress Progress() const;

protected:
    void Bind(Binder& binder) override;

private:
    void Show(INVEN_TYPE type, int index, RARITY rarity, bool showProgress);
    void Refresh();
    bool IsNewInThisPull() const;

    Ref<Button> frame;
    Ref<Image> typeFrame;
    Ref<Image> typeIcon;
    Ref<Image> pattern;
    Ref<Image> backIcon;
    Ref<Image> icon;
    Ref<Text> lvText;
    Ref<Text> countText;
    Ref<Node> progressBarObj;
    Ref<Image> progress;
    Ref<Node> newIcon;
    Ref<Node> upIcon;
    Ref<Node> shineObj;
    Ref<Image> whiteCurtain;
    Ref<Node> equipFrame;

    INVEN_TYPE _invenType = INVEN_TYPE::CARD;
    RowPtr<CardData> _cardData;
    RowPtr<SkillData> _skillData;
    RowPtr<EquipmentData> _equipmentData;
    // Stays 0 until a data setter runs, and Index() then gives 0 rather than an empty optional.
    int _index = 0;
    RARITY _rarity = RARITY::NONE;
    std::function<void(InvenItem&)> _onClickCard;
};

}  // namespace shell
