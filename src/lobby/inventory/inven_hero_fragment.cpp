/*
 * Builds the hero tab and keeps it in step with the record. The first RefreshUI creates the hero
 * and a cell for each owned piece; later calls redraw those cells, the slots and the hero. A tap
 * on a cell or a filled slot opens the piece's info, whose callback may equip it and then
 * refreshes the tab. Filtering only hides cells, so _equipmentList keeps those of the other kinds.
 */
#include "lobby/inventory/inven_hero_fragment.h"

#include "lobby/inventory/owned_items.h"
#include "model/record/user_manager.h"
#include "shell/dialogs/dialog_manager.h"
#include "shell/items/item_info_dialogs.h"
#include "shell/scene_utils.h"

namespace lobby {
namespace {

// A kind that is neither hat nor cat counts as a weapon.
HeroSlot SlotOf(EQUIPMENT_TYPE type) {
    if (type == EQUIPMENT_TYPE::HAT) return HAT_SLOT;
    return type == EQUIPMENT_TYPE::CAT ? CAT_SLOT : WEAPON_SLOT;
}

}  // namespace

void InvenHeroFragment::Bind(Binder& binder) {
    BIND(catContainer, scrollContent, equipmentSlotList, invenItemPrefab, noEquipment);
    BIND(typeHatIcon, typeCatIcon, typeWeaponIcon, tabList, tabIconList, heroInfoDialogPrefab);
    BIND_HANDLERS(OnClickTab, OnClickInfo);
}

void InvenHeroFragment::Start() {
    // Below the opening level the slots get no tap handler either. RefreshUI has no such check of
    // its own.
    if (UserManager::Instance().GetMyIndex() < Const::HERO_OPEN_LV) return;
    RefreshUI();
    for (const auto& slot : equipmentSlotList) {
        slot->SetOnClickSlot([this](EquipmentSlot& tapped) { OnClickSlot(tapped); });
    }
}

void InvenHeroFragment::RefreshUI() {
    // Must come first: InitHero sets _catForUI, which DressHero uses below.
    if (!_isInit) InitUI();
    // The hidden cells too: a slot opens its piece under any filter.
    for (const auto& cell : _equipmentList) {
        cell->RefreshEquipmentUI();
        cell->CheckEquipmentEquip();
    }
    for (const auto& slot : equipmentSlotList) slot->RefreshUI();
    DressHero();
}

void InvenHeroFragment::InitUI() {
    InitHero();
    InitEquipmentList();
    _isInit = true;
}

void InvenHeroFragment::InitHero() {
    Node& hero = Instantiate("cat_default", catContainer.Get());
    Utils::ChangeLayersRecursively(hero, "UI");
    // The group sorts the hero's parts as one, so they share a single place in the UI layer.
    SortingGroup& group = hero.Add<SortingGroup>();
    group.sortingLayer = SortingLayer::UI;
    group.order = 10;
    _catForUI = &hero.Add<CatForUI>();
    DressHero();
    hero.scale = Vec2(180);
    hero.position = {0, -55};
}

void InvenHeroFragment::DressHero() {
    _catForUI->SetCat(User().GetWornIndex(Const::HERO_CAT));
    _catForUI->SetHat(User().GetWornIndex(Const::HERO_HAT));
    _catForUI->SetWeapon(User().GetWornIndex(Const::HERO_WEAPON));
}

void InvenHeroFragment::InitEquipmentList() {
    for (const RowPtr<EquipmentData>& row : SortByRarity<EquipmentData>(User()._equipmentList)) {
        InvenItem& cell = Instantiate<InvenItem>(invenItemPrefab, scrollContent.Get());
        cell.SetEquipmentData(row, true);
        cell.ShowEquipmentTypeIcon(GetEquipmentTypIcon(row->equipment_type));
        cell.CheckEquipmentEquip();
        cell.ShowNewIcon(std::ranges::count(UserManager::Instance().NewEquipmentList, row->index) > 0);
        cell.SetOnClickCard([this](InvenItem& tapped) { OnClickCard(tapped); });
        _equipmentList.emplace_back(&cell);
    }
    // Filters once all cells exist; any earlier, noEquipment would be worked out from an
    // incomplete list.
    OnClickTab(WEAPON_SLOT);
}

const Sprite* InvenHeroFragment::GetEquipmentTypIcon(EQUIPMENT_TYPE equipmentType) const {
    // The array must follow the order of HeroSlot: weapon 0, cat 1, hat 2.
    return std::array{typeWeaponIcon, typeCatIcon, typeHatIcon}[SlotOf(equipmentType)];
}

void InvenHeroFragment::OnClickTab(int index) {
    _currentTabIndex = index;
    if (index >= WEAPON_SLOT && index <= HAT_SLOT) {
        for (const auto& cell : _equipmentList)
            cell->SetShown(SlotOf(cell->GetEquipmentData()->equipment_type) == index);
    }
    // For an empty list none_of is true, so a player who owns no equipment sees noEquipment too.
    noEquipment->SetActive(
        std::ranges::none_of(_equipmentList, [](auto& cell) { return cell->GetNode().IsActiveSelf(); }));
    for (int i = 0; i < std::ssize(tabList); ++i) {
        tabList[i]->color = i == index ? WHITE : CLEAR;
        // With index 1, icon 1 is drawn in full and icons 0 and 2 at 0.35 alpha. Each tab needs an
        // icon at the same position, or at() throws.
        tabIconList.at(i)->color = WHITE.WithAlpha(i == index ? 1 : 0.35f);
    }
}

void InvenHeroFragment::OnClickCard(InvenItem& cell) {
    if (cell.GetEquipmentData()) OpenPiece(cell.GetEquipmentData());
}

void InvenHeroFragment::OnClickSlot(EquipmentSlot& slot) {
    if (const RowPtr<EquipmentData> piece = WornPiece(slot.GetKey())) {
        OpenPiece(piece);
    } else if (slot.GetIndex() != _currentTabIndex) {
        // An empty slot works as a filter: a tap on the empty hat slot while weapons are listed
        // switches to tab 2, and a second tap does nothing.
        OnClickTab(slot.GetIndex());
    }
}

void InvenHeroFragment::OpenPiece(const RowPtr<EquipmentData>& piece) {
    const auto onChange = [this, piece](bool isEquip) {
        // Equips before the refresh, because RefreshUI reads the worn pieces back from the record.
        if (isEquip) User().EquipHeroCat(*piece);
        RefreshUI();
    };
    OpenInfoDialog(piece, WhileAlive(this, onChange));
}

void InvenHeroFragment::OnClickInfo() { OpenDialog(heroInfoDialogPrefab, DIALOG_TYPE::DEFAULT); }

}  // namespace lobby
