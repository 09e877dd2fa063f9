#include "battle/screen/ui_manager.h"
#include "battle/units/boss.h"

namespace battle {

Task<> UIManager::OnClickSkill(int /*slotIndex*/) { co_return; }

void Boss::EventSkill() {}

}  // namespace battle
