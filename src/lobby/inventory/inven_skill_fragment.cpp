/*
 * Lists the owned skills and opens their info from a cell or from a slot. Cells and slots both
 * show what is equipped, so the info's callback redraws the opened cell, then the slots and the
 * equip marks of all cells. A slot finds its cell through the record's list of equipped skills.
 */
#include "lobby/inventory/inven_skill_fragment.h"

#include "lobby/inventory/owned_items.h"
#include "model/text/item_text.h"
#include "shell/etc_manager.h"
#include "shell/items/item_info_dialogs.h"

namespace lobby {

void InvenSkillFragment::Bind(Binder& binder) {
    SummonFragment::Bind(binder);
    BIND(skillSlotList);
    BIND_HANDLERS(OnClickStatInfo);
}

void InvenSkillFragment::Start() {
    SummonFragment::Start();
    for (const auto& slot : skillSlotList) slot->SetOnClickSlot([this](int slotIndex) { OnClickSlot(slotIndex); });
}

void InvenSkillFragment::FillList() {
    size_t position = 0;
    for (const RowPtr<SkillData>& row : SortByRarity<SkillData>(User()._skillList)) {
        InvenItem& cell = CellAt(position++);
        cell.ShowNewIcon(std::ranges::count(UserManager::Instance().NewSkillList, row->index) > 0);
        cell.SetSkillData(row, true);
        cell.CheckSkillEquip();
        cell.SetOnClickCard([this](InvenItem& tapped) { OpenSkill(tapped); });
    }
}

void InvenSkillFragment::CheckEquip() {
    for (const auto& cell : _cells) cell->CheckSkillEquip();
}

void InvenSkillFragment::OpenSkill(InvenItem& cell) {
    const auto refresh = [this, &cell] {
        cell.RefreshSkillUI();
        // Equipping can affect more than the opened cell, so all slots and marks are brought up to
        // date.
        for (const auto& slot : skillSlotList) slot->RefreshUI();
        CheckEquip();
    };
    OpenInfoDialog(cell.GetSkillData(), WhileAlive(this, refresh));
}

void InvenSkillFragment::OnClickSlot(int slotIndex) {
    // Checked first, since the index goes unchecked into SKILL_SLOT_OPEN_LVS below.
    if (slotIndex < 0 || slotIndex >= std::ssize(Const::SKILL_SLOT_OPEN_LVS)) throw std::out_of_range("slotIndex");
    const std::vector<int>& equipped = User().GetEquipSkillList();
    const int openLevel = Const::SKILL_SLOT_OPEN_LVS[slotIndex];
    // The equipped skills fill the slots from the first on. With two equipped, slots 0 and 1 open
    // their skill; a tap on slot 2 tells its opening level if it is still locked, and does nothing
    // if it is merely empty.
    if (slotIndex < std::ssize(equipped)) {
        const auto cell =
            std::ranges::find(_cells, equipped[slotIndex], [](auto& c) { return c->GetSkillData()->index; });
        if (cell != _cells.end()) OpenSkill(**cell);
    } else if (UserManager::Instance().GetMyIndex() < openLevel) {
        EtcManager::Instance().ShowAlertDialog(Utils::GetUnLockDesc(openLevel), true);
    }
}

}  // namespace lobby
