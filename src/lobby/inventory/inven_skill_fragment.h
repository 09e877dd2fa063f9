#pragma once

#include "lobby/inventory/summon_fragment.h"
#include "shell/items/skill_slot.h"

namespace lobby {

// The skill tab, which also holds the slots of the skills taken into battle.
class InvenSkillFragment : public SummonFragment {
public:
    InvenSkillFragment() : SummonFragment(SKILL_SUMMON) {}

    void CheckEquip();
    void OnClickStatInfo() { OnClickStat(); }

protected:
    void Bind(Binder& binder) override;
    void Start() override;
    void FillList() override;
    size_t TableSize() const override { return SkillData::List().size(); }

private:
    void OpenSkill(InvenItem& cell);
    // Throws std::out_of_range for a slot that does not exist.
    void OnClickSlot(int slotIndex);

    std::vector<Ref<SkillSlot>> skillSlotList;
};

}  // namespace lobby
