#include "shell/items/skill_slot.h"

#include "model/record/user_manager.h"
#include "model/rules/skills.h"
#include "platform/core/terms.h"
#include "shell/sp_manager.h"

namespace shell {

void SkillSlot::Bind(Binder& binder) {
    BIND(index, btn, slotTitle, lockIcon, skillIcon, isInGame, activeSprite);
    BIND_HANDLERS(OnClickSlot);
}

void SkillSlot::Start() {
    _defaultSprite = Face().sprite;
    RefreshUI();
}

void SkillSlot::RefreshUI() {
    const bool isOpen = index < User().GetSkillSlotCount();
    const RowPtr<SkillData> skill = isOpen ? Utils::GetEquippedSkill(index) : nullptr;
    const bool hasSkill = skill != nullptr;
    lockIcon->SetActive(!isOpen);
    skillIcon->SetShown(hasSkill);
    if (hasSkill) skillIcon->sprite = SpManager::Instance().GetSkillIcon(skill->index);
    if (hasSkill && isInGame) Face().sprite = activeSprite;
    slotTitle->SetShown(isOpen && !hasSkill);
    slotTitle->SetText(Localize("MainScene/cd_8", {{"index", std::to_string(index + 1)}}));
}

void SkillSlot::OnClickSlot() {
    if (_onClickSlot) _onClickSlot(index);
    if (!isInGame) return;
    btn->interactable = false;
    Face().sprite = _defaultSprite;
    skillIcon->material = Material::Grey;
}

}  // namespace shell
