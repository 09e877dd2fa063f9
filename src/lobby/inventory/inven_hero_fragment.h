#pragma once

#include "battle/screen/cat_for_ui.h"
#include "lobby/inventory/equipment_slot.h"
#include "shell/items/inven_item.h"

namespace lobby {

// The hero tab: the dressed hero, its three slots, and the owned equipment of one kind at a time. It is built when it
// is first shown, and not at all while it is locked.
class InvenHeroFragment : public Component {
public:
    void RefreshUI();
    void InitUI();
    void InitHero();
    void InitEquipmentList();
    void OnClickTab(int index);
    void OnClickCard(InvenItem& cell);
    void OnClickInfo();
    const Sprite* GetEquipmentTypIcon(EQUIPMENT_TYPE equipmentType) const;

protected:
    void Bind(Binder& binder) override;
    void Start() override;

private:
    void OnClickSlot(EquipmentSlot& slot);
    void OpenPiece(const RowPtr<EquipmentData>& piece);
    void DressHero();

    Ref<Node> catContainer;
    Ref<Node> scrollContent;
    std::vector<Ref<EquipmentSlot>> equipmentSlotList;
    TemplateKey invenItemPrefab;
    Ref<Node> noEquipment;
    const Sprite* typeHatIcon = nullptr;
    const Sprite* typeCatIcon = nullptr;
    const Sprite* typeWeaponIcon = nullptr;
    std::vector<Ref<Image>> tabList;
    std::vector<Ref<Image>> tabIconList;
    TemplateKey heroInfoDialogPrefab;

    bool _isInit = false;
    int _currentTabIndex = WEAPON_SLOT;
    Ref<CatForUI> _catForUI;
    std::vector<Ref<InvenItem>> _equipmentList;
};

}  // namespace lobby
