/*
 * Feeds the shared rate dialog the boss level held in the record and words that level as lap and
 * step.
 */
#include "lobby/dungeon/boss_drop_rate_dialog.h"

#include <fmt/core.h>

#include "model/record/user_manager.h"

namespace lobby {

void BossDropRateDialog::Start() {
    RateDialog::Start();
    _summonLv = User().GetDungeonLevel(DUNGEON_TYPE::BOSS);
    Refresh();
}

std::string BossDropRateDialog::LevelText() const {
    // Levels count from 1, hence the -1 before dividing: were LAP 10, level 10 would read 1-10 and
    // level 11 would read 2-1.
    constexpr int LAP = Const::DUNGEON_BOSS_MAX_COUNT;
    return fmt::format("{}-{}", (_summonLv - 1) / LAP + 1, (_summonLv - 1) % LAP + 1);
}

}  // namespace lobby
